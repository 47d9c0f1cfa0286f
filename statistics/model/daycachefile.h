#pragma once

#include "measuredao.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class QorvFrame;

// Day cache files of a statistics download: one raw statistics file per day read, in the
// sign's folder "<statistics directory><UNID>/". A day that is still running (today) is
// written under its capture time "yyyyMMddhhmmss"; a complete day under "yyyyMMdd235959",
// and writing it removes the day's earlier partial files, so that a partial day is never
// taken for a complete one; those captured up to the sign's last erase stay, as the
// complete file holds only what the sign kept after it.
namespace DayCacheFile {

// The sign's cache folder; empty, with a critical log line, when the UNID would leave the
// statistics directory.
QString folder(const QString &unid);
// "yyyyMMddhhmmss.bin": the capture time of a running day, 23:59:59 of a complete one; a
// running day's start when the sign's clock was set back since, the capture being before
// the day began or not after `lastErase`, the sign's last erase by its clock.
QString fileName(const QDate &day, const QDateTime &capture, bool complete, const QDateTime &lastErase = QDateTime());
// The stored rows of the day a file of this name is compared with on import: a complete
// day's file, named by the day's end, with what the sign held at that time or any time
// after; a running day's file named by the day's start (read before the day began, or
// before the sign's last erase, by a sign clock set back since) with what it held at any
// time, as its name hides when it was read; any other with what it held at its capture.
MeasureDao::Scope importScope(const QDate &day, const QDateTime &capture, bool complete);
// Writes the model's received answer as the day's cache file, the frame type being the low
// byte of the command that read it; the day is complete when it is before the sign's
// today (QorvFrame::signDate), and a running day is named after a stamp of the sign's
// clock (QorvFrame::signStamp), later than `lastErase`, the sign's last erase by its
// clock. The origin and version texts go into the file. False, with a log line, when nothing could be written (unsafe UNID, folder or
// file error).
bool write(QorvFrame *frame, qint8 frameType, const QDate &day, const QString &origin, const QString &version,
           const QDateTime &lastErase = QDateTime());

} // namespace DayCacheFile
