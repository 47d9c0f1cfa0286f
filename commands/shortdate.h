#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates and times of the statistics and clock answers: "ddMMyy" and "hhmmddMMyy", the
// two-digit year meaning 2000 to 2099. Anything else (wrong length, a non-digit, no such
// day) gives an invalid value. A local time that the clock skips reads as the instant the
// same time after local midnight.
namespace ShortDate {

QDate fromDdMMyy(const QString &text);
QDateTime fromHhmmDdMMyy(const QString &text);
// The day as "ddMMyy".
QString toDdMMyy(const QDate &date);

} // namespace ShortDate
