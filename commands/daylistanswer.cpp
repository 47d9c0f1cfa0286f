#include "daylistanswer.h"

#include "vyrpacket.h"

#include <QDebug>

namespace DayListAnswer {

void warnIfOnlyHexadecimalMatch(const QString &echo, int configured)
{
    bool decimal = false;
    bool hexadecimal = false;
    const int asDecimal = echo.toInt(&decimal, 10);
    const int asHexadecimal = echo.toInt(&hexadecimal, 16);
    if (hexadecimal && asHexadecimal == configured && !(decimal && asDecimal == configured))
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

int readDayCount(VyrPacket *record, const QVariantList &rgData, bool *storable)
{
    const QString text = rgData.value(4).toString();
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    if (!ok) {
        record->addWarning(3, QStringLiteral("Incorrect field format=%1").arg(text));
        *storable = false;
        return 0;
    }
    *storable = checkDayCount(record, count);
    return count;
}

bool hasDayTokens(VyrPacket *record, const QVariantList &rgData, int count)
{
    if (rgData.size() == count + kFixedTokens)
        return true;
    record->addWarning(2, QStringLiteral("Field size %1 (%2 expected)").arg(rgData.size()).arg(count + kFixedTokens));
    return false;
}

} // namespace DayListAnswer
