/*
 * Builds the read and write requests for one two-digit period and decodes the answer. The stored
 * period links both directions: what parse accepts is what setRequest sends next.
 */
#include "defprec.h"

namespace {
constexpr int kAnswerTokens = 3;
constexpr int kMinPeriod = 1;
constexpr int kMaxPeriod = 99;
} // namespace


QString DefpRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString DefpRec::setRequest()
{
    return storeRequest(getSetWord() + QLatin1Char('-') + decimalField(m_period, 2));
}

bool DefpRec::parse(const QVariantList &rgData)
{
    // The device model checks the count; a shorter list is refused here without reading.
    beginParse(rgData, 0);
    if (rgData.size() < kAnswerTokens) {
        addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(rgData.size()).arg(kAnswerTokens));
        return endParse();
    }
    const QString text = token(rgData, 2);
    bool ok = false;
    // Only 1..99 reaches the cast. With 0, 100 or unreadable text the earlier period stays, so
    // setRequest never sends a rejected value.
    const int period = text.toInt(&ok, 10);
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect Default period encoding %1 [Continue]").arg(text));
    else if (period < kMinPeriod || period > kMaxPeriod)
        addWarning(4, QStringLiteral("Incorrect Default period value %1 [Continue]").arg(period));
    else
        m_period = ushort(period);
    return endParse();
}
