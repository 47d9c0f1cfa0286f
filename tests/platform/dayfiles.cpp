/*
 * Builds a frame holding a statistics answer, has the day cache write it, and then works out the
 * file's path from the day and the clock.
 */
#include "dayfiles.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "statistics/model/daycachefile.h"

#include <QFileInfo>

QString DayFiles::write(const QString &unid, const QDate &day, const Recording &recording)
{
    QorvFrame frame;
    frame.setUnid(unid);
    frame.setFirmwareRevision(recording.firmware);
    frame.setDeviceName(recording.deviceName);
    frame.setRadarModel(recording.radarModel);
    const QByteArray answer = QByteArray("OK-STATS-GET-00000006-") + QByteArray("\x8A\x85\x4A\x52\x4B\x53", 6);
    frame.setAnswerText(QString::fromLatin1(answer));
    frame.setAnswerBytes(answer);
    const qint8 frameType = qint8(recording.command & 0xff);
    if (!DayCacheFile::write(&frame, frameType, day, QStringLiteral("Q_OS_WIN32"), QStringLiteral("5.58")))
        return QString();
    // For today the name holds the clock's time, read again after the write: the clock must stand
    // still for the path to match.
    const bool complete = day < VyrClock::today();
    return DayCacheFile::folder(unid) + DayCacheFile::fileName(day, VyrClock::now(), complete);
}
