/*
 * Sets up the two records and gives them the JSON interface of their base class without any JSON
 * content. fromJson parses the text and hands the object to read, which only clears jsonValid. The
 * file name test at the end needs no record.
 */
#include "campaignrec.h"

#include "app/core/clock.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

// Both records read their JSON the same way; their read fills nothing, so the result is false.
bool readJsonText(const QByteArray &text, JsonSerializable &record)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull()) {
        qWarning() << "Incorrect JSON structure";
        record.jsonValid = false;
        return false;
    }
    record.read(document.object());
    return record.jsonValid;
}

} // namespace

// The three dates start at the current time, whereas those of a CampaignDetailsRec start invalid.
CampaignRec::CampaignRec(int id)
    : m_id(id)
    , m_dateBegin(VyrClock::now())
    , m_dateEnd(VyrClock::now())
    , m_created(VyrClock::now())
{
    jsonValid = false;
}

void CampaignRec::read(const QJsonObject &)
{
    jsonValid = false;
}

void CampaignRec::write(QJsonObject &) const {}

bool CampaignRec::fromJson(const QByteArray &text)
{
    return readJsonText(text, *this);
}

CampaignDetailsRec::CampaignDetailsRec(int id)
    : m_id(id)
{
    jsonValid = false;
}

void CampaignDetailsRec::read(const QJsonObject &)
{
    jsonValid = false;
}

void CampaignDetailsRec::write(QJsonObject &) const {}

bool CampaignDetailsRec::fromJson(const QByteArray &text)
{
    return readJsonText(text, *this);
}

bool CampaignDetailsRec::isDayCacheFile(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    name.remove(QStringLiteral(".bin"), Qt::CaseSensitive);
    // "20240131235959.bin" leaves 14 characters ending in 235959 and passes; "20240131120000.bin"
    // fails on its ending. The first eight characters are not checked to be digits.
    return name.size() == 14 && name.endsWith(QLatin1String("235959"), Qt::CaseSensitive);
}
