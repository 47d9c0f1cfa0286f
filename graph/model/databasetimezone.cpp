#include "databasetimezone.h"

#include "databasemanager.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <ctime>
#include <functional>

namespace vyrgraph {

namespace {

// Day rows compared, spread over the database so that summer and winter both count.
const int kSamples = 6;
// Every zone's offset from UTC lies within this many seconds.
const qint64 kWidestOffset = 15 * 3600;

struct Sample
{
    QDate date;
    QTime time;
    QSet<qint64> measures; // the measure times within a day of the text read as UTC
};

struct Machine
{
    bool saved = false;
    bool hadZone = false;
    QByteArray zone; // TZ as the program found it
    QByteArray applied;
};

Machine &machine()
{
    static Machine m;
    return m;
}

QList<Sample> samples(DatabaseManager &db)
{
    QList<Sample> result;
    if (!db.tableExists(QStringLiteral("campaign_details")) || !db.tableExists(QStringLiteral("measure")))
        return result;
    // The column default, the marker of a day never read and the midnight of a day found
    // empty are no measure's time.
    QSqlQuery rows = db.getRecord(QStringLiteral(
        "SELECT strftime('%Y-%m-%d %H:%M:%S', cpd_max_time) AS max_time FROM campaign_details "
        "WHERE cpd_max_time >= '1971' AND strftime('%H:%M:%S', cpd_max_time) <> '00:00:00' ORDER BY cpd_date;"));
    QStringList texts;
    if (rows.isValid()) {
        do {
            if (!rows.value(0).isNull())
                texts << rows.value(0).toString();
        } while (rows.next());
    }
    rows.finish();
    const int count = std::min<int>(kSamples, texts.size());
    for (int i = 0; i < count; ++i) {
        const QString text = texts.at(count == 1 ? 0 : i * (texts.size() - 1) / (count - 1));
        const QDateTime wall = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (!wall.isValid())
            continue;
        Sample sample{wall.date(), wall.time(), {}};
        const qint64 asUtc = QDateTime(sample.date, sample.time, Qt::UTC).toSecsSinceEpoch();
        QSqlQuery near = db.getRecord(QStringLiteral("SELECT meas_date FROM measure WHERE meas_date >= ? AND "
                                                     "meas_date <= ?;"),
                                      {asUtc - kWidestOffset, asUtc + kWidestOffset});
        if (near.isValid()) {
            do {
                bool number = false;
                const qint64 seconds = near.value(0).toLongLong(&number);
                if (number)
                    sample.measures.insert(seconds);
            } while (near.next());
        }
        near.finish();
        result << sample;
    }
    return result;
}

using Seconds = std::function<qint64(const QDate &, const QTime &)>;

int fits(const QList<Sample> &samples, const Seconds &seconds)
{
    int count = 0;
    for (const Sample &sample : samples)
        count += sample.measures.contains(seconds(sample.date, sample.time)) ? 1 : 0;
    return count;
}

// Zones the C library can take as TZ: those of the system's time-zone database, the user's
// country first, then the whole-hour offsets.
QList<QByteArray> candidateZones()
{
    const QByteArray folder = qEnvironmentVariableIsEmpty("TZDIR") ? QByteArray("/usr/share/zoneinfo") : qgetenv("TZDIR");
    QList<QByteArray> zones = QTimeZone::availableTimeZoneIds(QLocale::system().country());
    const QList<QByteArray> all = QTimeZone::availableTimeZoneIds();
    for (const QByteArray &id : all)
        if (!zones.contains(id))
            zones << id;
    for (int hours = -14; hours <= 12; ++hours)
        zones << (hours == 0 ? QByteArray("Etc/GMT") : QByteArray("Etc/GMT") + (hours > 0 ? "+" : "") + QByteArray::number(hours));
    QList<QByteArray> readable;
    for (const QByteArray &id : qAsConst(zones))
        if (QFileInfo(QString::fromLatin1(folder + '/' + id)).isFile())
            readable << id;
    return readable;
}

void setZone(const QByteArray &zone)
{
    Machine &m = machine();
    if (!m.saved) {
        m.hadZone = qEnvironmentVariableIsSet("TZ");
        m.zone = qgetenv("TZ");
        m.saved = true;
    }
    if (!zone.isEmpty())
        qputenv("TZ", zone);
    else if (m.hadZone)
        qputenv("TZ", m.zone);
    else
        qunsetenv("TZ");
    tzset();
    m.applied = zone;
}

} // namespace

QByteArray DatabaseTimeZone::find(DatabaseManager &db)
{
    const QList<Sample> days = samples(db);
    if (days.isEmpty())
        return QByteArray();
    // The computer's zone as the program found it, whatever database was shown before.
    const QByteArray shown = current();
    setZone(QByteArray());
    const int own = fits(days, [](const QDate &date, const QTime &time) {
        return QDateTime(date, time, Qt::LocalTime).toSecsSinceEpoch();
    });
    setZone(shown);
    qDebug() << "Database time zone : the computer's fits" << own << "of" << days.size() << "day rows";
    if (own == days.size())
        return QByteArray();

    QByteArray best;
    int bestFits = own;
    for (const QByteArray &id : candidateZones()) {
        const QTimeZone zone(id);
        if (!zone.isValid())
            continue;
        const int count = fits(days, [&zone](const QDate &date, const QTime &time) {
            return QDateTime(date, time, zone).toSecsSinceEpoch();
        });
        if (count > bestFits) {
            best = id;
            bestFits = count;
            if (count == days.size())
                break;
        }
    }
    // The texts of one zone all fall on a measure; a zone that fits only some of them met
    // a measure by chance (day rows left by measures deleted since, for instance).
    if (!best.isEmpty() && bestFits * 2 <= days.size())
        best.clear();
    if (best.isEmpty())
        qDebug() << "Database time zone : none fits most day rows better - the computer's";
    else
        qInfo() << "Database time zone :" << best << "fits" << bestFits << "of" << days.size()
                << "day rows; its times are shown in it";
    return best;
}

void DatabaseTimeZone::apply(const QByteArray &zone)
{
    if (zone == current())
        return;
    setZone(zone);
}

QByteArray DatabaseTimeZone::current()
{
    return machine().applied;
}

} // namespace vyrgraph
