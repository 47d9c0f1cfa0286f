#include "daycachefile.h"

#include "app/core/apppaths.h"
#include "commands/signfilepath.h"
#include "protocol/qorvframe.h"

#include <QDebug>
#include <QDir>
#include <QFile>


namespace {

const char kFileFormat[] = "yyyyMMddhhmmss";
const char kSuffix[] = ".bin";

// Removes the day's partial files, those of any capture time but 23:59:59, except those
// captured up to the sign's last erase: they hold what the complete file no longer does.
void removePartialFiles(const QString &folder, const QDate &day, const QString &complete, const QDateTime &lastErase)
{
    const QString pattern = day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("??????") + kSuffix;
    const QStringList names = QDir(folder).entryList({pattern}, QDir::Files);
    for (const QString &name : names) {
        if (name == complete)
            continue;
        const QDateTime captured = QDateTime::fromString(name.left(14), QLatin1String(kFileFormat));
        if (lastErase.isValid() && (!captured.isValid() || captured <= lastErase)) {
            qDebug().noquote() << "Day file captured before the sign's last erase kept" << folder + name;
            continue;
        }
        if (!QFile::remove(folder + name))
            qWarning().noquote() << "Cannot remove partial day file" << folder + name;
        else
            qDebug().noquote() << "Partial day file removed" << folder + name;
    }
}

} // namespace

QString DayCacheFile::folder(const QString &unid)
{
    return SignFilePath::build(QORV_STATSDIR(), unid, QStringLiteral("/"));
}

QString DayCacheFile::fileName(const QDate &day, const QDateTime &capture, bool complete, const QDateTime &lastErase)
{
    // A running day read once the sign's clock went back before the day began (a day the
    // sign still holds from before) or before its last erase (the read follows that erase,
    // its time does not) is named by the day's start: an older sign's file is dated by its
    // name alone, and such a name says that its read may lie in any period of the sign's
    // recording.
    const QDateTime start(day, QTime(0, 0));
    const bool setBack = capture < start || (lastErase.isValid() && capture <= lastErase);
    const QDateTime stamp = complete ? QDateTime(day, QTime(23, 59, 59)) : setBack ? start : capture;
    return stamp.toString(QLatin1String(kFileFormat)) + kSuffix;
}

MeasureDao::Scope DayCacheFile::importScope(const QDate &day, const QDateTime &capture, bool complete)
{
    if (complete)
        return MeasureDao::Scope::AtOrAfterCapture;
    return capture == QDateTime(day, QTime(0, 0)) ? MeasureDao::Scope::AnyPeriod : MeasureDao::Scope::AtCapture;
}

bool DayCacheFile::write(QorvFrame *frame, qint8 frameType, const QDate &day, const QString &origin,
                         const QString &version, const QDateTime &lastErase)
{
    const QString dir = folder(frame->getUnid());
    if (dir.isEmpty()) {
        qCritical().noquote() << "No day cache file for" << day.toString(Qt::ISODate) << "- sign identifier refused";
        return false;
    }
    if (!QDir(dir).exists()) {
        qDebug().noquote() << "Creating folder" << dir;
        if (!QDir().mkpath(dir)) {
            qCritical().noquote() << "Cannot create folder" << dir;
            return false;
        }
    }
    // The sign's clock decides, not the computer's: a sign a few minutes behind at midnight
    // still records the day the computer has left.
    const bool complete = day < frame->signDate();
    const QString name = fileName(day, frame->signStamp(lastErase), complete, lastErase);
    if (!frame->saveRawStatistics(frameType, frame->answerText(), dir + name, origin, version))
        return false;
    if (complete)
        removePartialFiles(dir, day, name, lastErase);
    return true;
}
