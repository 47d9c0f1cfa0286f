#include "qtablewidgetitemdate.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <optional>

namespace {

// Minutes since the start of the proleptic calendar of a "dd/MM/yyyy hh:mm" text, or nothing.
// Date and time are read apart so that a wall-clock time in a daylight-saving gap still sorts.
std::optional<qint64> minutesOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return std::nullopt;
    const QDate date = QDate::fromString(parts.at(0), QStringLiteral("dd/MM/yyyy"));
    const QTime time = QTime::fromString(parts.at(1), QStringLiteral("hh:mm"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return date.toJulianDay() * 1440 + time.hour() * 60 + time.minute();
}

} // namespace

QTableWidgetItemDate::QTableWidgetItemDate(const QString &text)
    : QTableWidgetItem(text)
{
}

bool QTableWidgetItemDate::operator<(const QTableWidgetItem &other) const
{
    const QString otherText = other.data(Qt::DisplayRole).toString();
    const QString ownText = data(Qt::DisplayRole).toString();
    const std::optional<qint64> otherMinutes = minutesOf(otherText);
    const std::optional<qint64> ownMinutes = minutesOf(ownText);
    if (ownMinutes && otherMinutes)
        return *ownMinutes < *otherMinutes;
    if (ownMinutes || otherMinutes)
        return otherMinutes.has_value();
    return ownText < otherText;
}
