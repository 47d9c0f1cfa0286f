#include "erasesettlement.h"

#include <QStringList>

namespace {

const QChar kListed = QLatin1Char('L');
const QChar kRange = QLatin1Char('R');

bool listedDaysErased(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay)
{
    const auto keeps = [&now](const QDate &day, int blocks) {
        return now.listsDays && now.days.contains(day) && now.days.value(day) >= blocks;
    };
    bool heldPast = false;
    bool heldLater = false;
    bool keptPast = false;
    bool keptLater = false;
    for (auto it = before.days.cbegin(); it != before.days.cend(); ++it) {
        if (it.value() < 1)
            continue;
        if (it.key() < requestDay) {
            heldPast = true;
            keptPast = keptPast || keeps(it.key(), it.value());
        } else {
            heldLater = true;
            keptLater = keptLater || keeps(it.key(), it.value());
        }
    }
    if (heldPast)
        return !keptPast;
    return !heldLater || !keptLater;
}

bool rangeErased(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay)
{
    if (before.count < 1 || !before.first.isValid())
        return true;
    if (now.count < 1 || !now.first.isValid())
        return true;
    if (before.first < requestDay)
        return now.first >= requestDay;
    return now.count < before.count;
}

} // namespace

QString SignHoldings::toText() const
{
    QStringList fields;
    if (listsDays) {
        fields << kListed;
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            fields << QStringLiteral("%1=%2").arg(it.key().toString(Qt::ISODate)).arg(it.value());
    } else {
        fields << kRange << first.toString(Qt::ISODate) << last.toString(Qt::ISODate) << QString::number(count);
    }
    return fields.join(QLatin1Char(';'));
}

bool SignHoldings::fromText(const QString &text, SignHoldings *holdings)
{
    const QStringList fields = text.split(QLatin1Char(';'));
    SignHoldings read;
    if (fields.value(0) == kListed) {
        read.listsDays = true;
        for (int i = 1; i < fields.size(); ++i) {
            const QStringList entry = fields.at(i).split(QLatin1Char('='));
            const QDate day = QDate::fromString(entry.value(0), Qt::ISODate);
            bool number = false;
            const int blocks = entry.value(1).toInt(&number);
            if (entry.size() != 2 || !day.isValid() || !number || blocks < 0)
                return false;
            read.days.insert(day, blocks);
        }
    } else if (fields.value(0) == kRange && fields.size() == 4) {
        bool number = false;
        read.first = QDate::fromString(fields.at(1), Qt::ISODate);
        read.last = QDate::fromString(fields.at(2), Qt::ISODate);
        read.count = fields.at(3).toInt(&number);
        if (!number)
            return false;
    } else {
        return false;
    }
    *holdings = read;
    return true;
}

bool EraseSettlement::wasErased(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay)
{
    return before.listsDays ? listedDaysErased(before, now, requestDay) : rangeErased(before, now, requestDay);
}

bool EraseSettlement::needsDayCompare(const SignHoldings &before, const SignHoldings &now, const QDate &requestDay)
{
    if (wasErased(before, now, requestDay))
        return false;
    if (!before.listsDays)
        return before.first >= requestDay;
    for (auto it = before.days.cbegin(); it != before.days.cend(); ++it) {
        if (it.value() > 0 && it.key() < requestDay)
            return false;
    }
    return true;
}

bool EraseSettlement::dayShrank(const QHash<quint64, int> &stored, const QHash<quint64, int> &onSign)
{
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (it.value() > onSign.value(it.key()))
            return true;
    }
    return false;
}
