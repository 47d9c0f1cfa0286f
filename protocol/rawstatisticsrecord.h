#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The fields of a raw statistics day file in the order the file holds them, with the
// capture time its name gives. The device model loads a file through it; a check that needs
// only the sign's identity reads one alone.
struct RawStatisticsRecord
{
    QDateTime capture; // the file name, "yyyyMMddhhmmss"
    qint32 revision = 0;
    qint8 frameType = 0; // 0 until read
    QString firmware;
    QString deviceName;
    QString unid;
    QString radarModel; // "RM12", "AGD…", or "inconnu" in older files
    QString origin;
    QString software;
    qint8 storage = 0;
    qint8 direction = 0;
    qint8 unit = 0;
    QString answerText;
    QByteArray answerBytes; // from revision 11 on; may be empty
};

// The fields of the raw statistics day file at `path`, read without a device model: a check
// of the file's sign costs no copy of a model. False, logged, for a file that would not load
// whatever its kind; `record` then holds the fields read before the failure.
bool readRawStatisticsRecord(const QString &path, RawStatisticsRecord *record);
