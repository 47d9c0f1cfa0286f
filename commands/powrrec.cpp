/*
 * Writes the three battery thresholds into a set request and reads them back from the sign's
 * answer. Parsing starts from the defaults, lets readThreshold overwrite one member for each
 * number it can read, and puts all three back together if errors were recorded.
 */
#include "powrrec.h"

namespace {
// V5 firmware takes the power thresholds without the administrator prefix.
const QString kAdminPrefix = QStringLiteral("ADMIN$");
} // namespace

QString PowrRec::setRequest()
{
    QString request = getSetWord() + QLatin1Char('-') + decimalField(goodThreshold, 3) + QLatin1Char('-')
                      + decimalField(lowThreshold, 3) + QLatin1Char('-') + decimalField(shutdownThreshold, 3);
    // The prefix is cut before the request is stored: "ADMIN$SPOWR-..." becomes "SPOWR-...", while
    // a set word without it is left alone.
    if (isV5Firmware() && request.startsWith(kAdminPrefix))
        request.remove(0, kAdminPrefix.size());
    return storeRequest(request);
}

void PowrRec::setDefaults()
{
    goodThreshold = kDefaultGood;
    lowThreshold = kDefaultLow;
    shutdownThreshold = kDefaultShutdown;
}

void PowrRec::readThreshold(const QVariantList &rgData, int index, const char *message, ushort *member)
{
    bool ok = false;
    const QString text = token(rgData, index);
    const int value = text.toInt(&ok, 10);
    // Text that is not a decimal number leaves the default set by parse in place.
    if (ok)
        *member = ushort(value);
    else
        addWarning(3, QString::fromLatin1(message).arg(text));
}

bool PowrRec::parse(const QVariantList &rgData)
{
    setDefaults();
    beginParse(rgData, 0);
    readThreshold(rgData, 2, "Incorrect good battery threshold encoding %1 [Continue]", &goodThreshold);
    readThreshold(rgData, 3, "Incorrect low battery threshold encoding %1 [Continue]", &lowThreshold);
    readThreshold(rgData, 4, "Incorrect shutdown battery threshold encoding %1 [Continue]", &shutdownThreshold);
    if (!getErrors().isEmpty())
        setDefaults();
    return endParse();
}
