/*
 * Checks the fields that day-list answers share and reports problems as warnings on the record
 * passed in. readDays runs the announced count through checkDayCount, then hands out the day
 * tokens through a callback, so the caller decides how a day is decoded. No state is kept here.
 */
#include "daylistanswer.h"

#include "vyrpacket.h"

#include <QDebug>

namespace DayListAnswer {

void checkBlockSizeEcho(VyrPacket *record, const QString &echo,
                        const std::function<void(int echoed, int configured)> &reportMismatch)
{
    bool ok = false;
    const int echoed = echo.toInt(&ok, 10);
    const int configured = record->getFlowControlBlockSize();
    if (!ok)
        record->addWarning(3, QStringLiteral("Incorrect field format=%1").arg(echo));
    else if (echoed != configured)
        reportMismatch(echoed, configured);
    else
        return;
    bool hexadecimal = false;
    // toInt gives 0 on failure, so without the flag an unreadable echo would match a configured
    // size of 0.
    if (echo.toInt(&hexadecimal, 16) == configured && hexadecimal)
        qWarning().noquote() << "Block size echo" << echo << "matches the configured size" << configured
                             << "only when read in hexadecimal";
}

bool checkDayCount(VyrPacket *record, int count)
{
    if (count >= 0 && count <= kMaximumDayCount)
        return true;
    record->addWarning(7, QStringLiteral("Incorrect field value=%1").arg(count));
    return false;
}

void readDays(VyrPacket *record, const QVariantList &rgData, int *dayCount,
              const std::function<void(const QString &day)> &readDay)
{
    // A list without token 4 gives empty text, hence a code-3 warning.
    const QString text = rgData.value(4).toString();
    bool ok = false;
    int count = text.toInt(&ok, 10);
    if (!ok) {
        record->addWarning(3, QStringLiteral("Incorrect field format=%1").arg(text));
        count = 0;
    } else if (checkDayCount(record, count)) {
        *dayCount = count;
    }
    // An out-of-range count still sets the expected size: 1000 needs 1005 tokens, though *dayCount
    // stays unchanged.
    if (rgData.size() != count + kFixedTokens) {
        record->addWarning(2, QStringLiteral("Field size %1 (%2 expected)").arg(rgData.size()).arg(count + kFixedTokens));
        return;
    }
    for (int i = kFixedTokens; i < rgData.size(); ++i)
        readDay(rgData.at(i).toString());
}

} // namespace DayListAnswer
