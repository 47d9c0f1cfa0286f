/*
 * Builds the requests that read or write two numeric settings and parses the answer back into
 * them. Parsing runs between beginParse() and endParse(); a field that is no number adds a warning
 * and keeps its earlier value.
 */
#include "afdlrec.h"

#include <QDebug>

namespace {
constexpr int kShortAnswerTokens = 3;
} // namespace


QString AfdlRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString AfdlRec::setRequest()
{
    // With the defaults 1 and 8, both values follow the set word; for V5 firmware only the 1 does.
    QString request = getSetWord() + QLatin1Char('-') + decimalField(wAutoShutdown);
    if (!isV5Firmware())
        request += QLatin1Char('-') + decimalField(wAutoTest);
    return storeRequest(request);
}

bool AfdlRec::parse(const QVariantList &rgData)
{
    qDebug() << "rgData size" << rgData.size();
    // The sign may leave the auto-test field out (V5 firmware always does).
    if (!beginParse(rgData, kShortAnswerTokens))
        return false;

    bool ok = false;
    const int shutdown = token(rgData, 2).toInt(&ok);
    if (ok)
        wAutoShutdown = ushort(shutdown);
    else
        addWarning(5, QStringLiteral("Incorrect auto shutdown format=%1").arg(token(rgData, 2)));

    if (rgData.size() > 3) {
        const int test = token(rgData, 3).toInt(&ok);
        if (ok)
            wAutoTest = ushort(test);
        else
            addWarning(5, QStringLiteral("Incorrect auto test format=%1").arg(token(rgData, 3)));
    } else if (!isV5Firmware()) {
        addWarning(1, QStringLiteral("Missing auto test field"));
    }
    return endParse();
}
