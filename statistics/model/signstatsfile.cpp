/*
 * Settles in the constructor whether a sign's statistics database can be used, and keeps the open
 * layer only when it can. unconfirmedErase() answers from that outcome before it touches a table.
 */
#include "signstatsfile.h"

#include <QDebug>
#include <QFile>

SignStatsFile::SignStatsFile(const QString &path, Opening opening) : m_path(path)
{
    open(opening);
}

SignStatsFile::~SignStatsFile() = default;

void SignStatsFile::open(Opening opening)
{
    const bool exists = !m_path.isEmpty() && QFile::exists(m_path);
    // Comes before the test for an empty path, so that an empty path is Missing for a caller that
    // only looks and Refused for one that wants the file made.
    if (!exists && opening == Opening::Existing) {
        m_outcome = Outcome::Missing;
        return;
    }
    if (m_path.isEmpty()) {
        qCritical() << "No statistics database can be made for this sign's name [Failed]";
        m_outcome = Outcome::Refused;
        return;
    }
    m_layer.reset(new StatsDaoLayer(m_path, QStringLiteral("QSQLITE"), QString(), QString()));
    if (m_layer->isValid()) {
        m_outcome = Outcome::Open;
        return;
    }
    // The reason and the problem come from the layer, so they are read before the reset that
    // leaves layer() null.
    m_reason = m_layer->refusal();
    switch (m_layer->problem()) {
    case StatsFileProblem::InUse:
        m_outcome = Outcome::Busy;
        break;
    case StatsFileProblem::Damaged:
        m_outcome = Outcome::Damaged;
        break;
    case StatsFileProblem::NotStatistics:
    case StatsFileProblem::None:
        m_outcome = Outcome::Refused;
        break;
    }
    m_layer.reset();
    qWarning().noquote() << "Statistics database" << m_path << "unavailable [Failed]";
}

SignStatsFile::EraseNote SignStatsFile::unconfirmedErase(SignEraseDao::Unconfirmed *request) const
{
    if (isMissing())
        return EraseNote::None;
    if (!isOpen())
        return EraseNote::Unknown;
    SignEraseDao::Unconfirmed read;
    // A note that cannot be read is taken as standing.
    if (!SignEraseDao(m_layer->database()).unconfirmed(&read))
        return EraseNote::Waiting;
    // Written only after a sound read: on a Waiting that comes from a failed read, the caller's
    // request is unchanged.
    if (request)
        *request = read;
    return read.requestedAt.isValid() ? EraseNote::Waiting : EraseNote::None;
}
