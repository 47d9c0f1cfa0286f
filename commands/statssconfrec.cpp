/*
 * Converts the recording settings to and from fields joined by "-". parse() takes mode, period and
 * flags independently, and a bad field leaves its stored value alone and adds a warning. When
 * errors were recorded, the flags and spare fields return to their defaults, while mode and period
 * keep what they hold.
 */
#include "statssconfrec.h"

namespace {
// Applied to the period in the sign's answer; setPeriod() stores its argument unchecked.
bool isAllowedPeriod(int period)
{
    return period == 5 || period == 15 || period == 30;
}

QChar flagDigit(bool flag)
{
    return flag ? QLatin1Char('1') : QLatin1Char('0');
}
} // namespace


QString StatsSconfRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString StatsSconfRec::setRequest()
{
    QString request = getSetWord() + QLatin1Char('-');
    request += m_recordingMode ? QLatin1Char('D') : QLatin1Char('C');
    request += QLatin1Char('-') + decimalField(m_period) + QLatin1Char('-');
    // The flags form one field without separators, in the order readFlags() expects: traffic on,
    // way off and extended recording on give "101".
    request += flagDigit(m_traffic);
    request += flagDigit(m_way);
    request += flagDigit(m_extendedRecording);
    request += QLatin1Char('-') + decimalField(m_spare1) + QLatin1Char('-') + decimalField(m_spare2);
    return storeRequest(request);
}

void StatsSconfRec::resetFlags()
{
    m_traffic = true;
    m_way = true;
    m_extendedRecording = true;
    m_spare1 = 0;
    m_spare2 = 0;
}

bool StatsSconfRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    const QString mode = token(rgData, 3);
    if (mode == QLatin1String("C"))
        m_recordingMode = false;
    else if (mode == QLatin1String("D"))
        m_recordingMode = true;
    else
        addWarning(4, QStringLiteral("Incorrect field value=%1").arg(mode));

    bool ok = false;
    // "abc" is a format warning and "10" a value warning; in both cases the earlier period stays.
    const int period = token(rgData, 4).toInt(&ok, 10);
    if (!ok)
        addWarning(5, QStringLiteral("Incorrect field format=%1").arg(token(rgData, 4)));
    else if (isAllowedPeriod(period))
        m_period = ushort(period);
    else
        addWarning(4, QStringLiteral("Incorrect field value=%1").arg(period));

    readFlags(token(rgData, 5));
    if (!getErrors().isEmpty())
        resetFlags();
    return endParse();
}

void StatsSconfRec::readFlags(const QString &flags)
{
    // at() needs an index inside the text, so another length is refused before any flag is
    // touched.
    if (flags.size() != 3) {
        addWarning(5, QStringLiteral("Incorrect field format=%1").arg(flags));
        return;
    }
    readFlag(flags.at(0), QStringLiteral("Incorrect Traffic field value=%1"),
             QStringLiteral("Incorrect Traffic field value=%1"), &m_traffic);
    readFlag(flags.at(1), QStringLiteral("Incorrect Way field value=%1"), QStringLiteral("Incorrect Way field value=%1"),
             &m_way);
    readFlag(flags.at(2), QStringLiteral("Incorrect Trafic extended recording value=%1"),
             QStringLiteral("Incorrect Trafic extended recording field value=%1"), &m_extendedRecording);
}

// A bad digit leaves its flag unchanged and the next digits are still read: "120" turns traffic
// on, warns about way and turns extended recording off, before parse() decides on a reset.
void StatsSconfRec::readFlag(QChar digit, const QString &rangeText, const QString &formatText, bool *flag)
{
    // The explicit range accepts ASCII digits only; QChar::isDigit() would also let digits of
    // other scripts through.
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) {
        addWarning(3, formatText.arg(digit));
        return;
    }
    if (digit > QLatin1Char('1')) {
        addWarning(4, rangeText.arg(digit));
        return;
    }
    *flag = digit == QLatin1Char('1');
}
