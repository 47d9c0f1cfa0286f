/*
 * Asks the sign which days hold power-monitoring records and collects them in a map, and builds
 * the request that erases those records. For the list, DayListAnswer walks through the answer and
 * hands each day text to readDay, which checks it and adds it to the map. The erase record only
 * has its range to send and takes any answer as valid.
 */
#include "pstatslistrecs.h"

#include "daylistanswer.h"
#include "shortdate.h"

namespace {
constexpr int kDayLength = 6;
const QDate kFirstListedDay(2022, 1, 1);
} // namespace


QString PstatsListRec::getRequest()
{
    return storeRequest(getGetWord() + QLatin1Char('-') + getFlowControlField());
}

QString PstatsListRec::setRequest()
{
    return storeRequest(getSetWord());
}

void PstatsListRec::setDayCount(int count)
{
    if (DayListAnswer::checkDayCount(this, count))
        m_dayCount = count;
}

bool PstatsListRec::parse(const QVariantList &rgData)
{
    // The device model has checked that tokens 0 to 4 are present.
    beginParse(rgData, 0);
    DayListAnswer::checkBlockSizeEcho(this, token(rgData, 3), [this](int echoed, int configured) {
        addWarning(8, QStringLiteral("Flow control value=%1 suspicious (expected %2)").arg(echoed).arg(configured));
    });
    DayListAnswer::readDays(this, rgData, &m_dayCount, [this](const QString &day) { readDay(day); });
    return endParse();
}

void PstatsListRec::readDay(const QString &text)
{
    // The length is tested before the conversion, and a bad entry is skipped with a warning, so it
    // adds nothing to the map.
    if (text.size() != kDayLength) {
        addWarning(5, QStringLiteral("Incorrect field size %1 (6 chars. expected)").arg(text));
        return;
    }
    const QDate day = ShortDate::fromDdMMyy(text);
    if (!day.isValid()) {
        addWarning(6, QStringLiteral("Incorrect field format=%1 (%2)").arg(text, text));
        return;
    }
    // An earlier day, such as 31 December 2021, is dropped without a warning; a day listed twice
    // still has one entry.
    if (day >= kFirstListedDay)
        m_dayMap.insert(day, 1);
}


QString PstatsClearRec::getRequest()
{
    return storeRequest(getGetWord() + QLatin1Char('-') + QString::number(m_range));
}

QString PstatsClearRec::setRequest()
{
    return storeRequest(getSetWord());
}

void PstatsClearRec::setRange(ushort range)
{
    if (range > 1) {
        addError(0, QStringLiteral("Incorrect range error %1 - [Ignored]").arg(range));
        return;
    }
    m_range = range;
}

bool PstatsClearRec::parse(const QVariantList &)
{
    // The tokens are not looked at, so errors left by setRange are cleared here too.
    clearErrors();
    setValid(true);
    return true;
}
