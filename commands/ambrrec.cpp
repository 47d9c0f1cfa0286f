/*
 * Turns the amber flag into a "-1" or "-0" request suffix and reads it back from token 2 of the
 * answer.
 */
#include "ambrrec.h"

QString AmbrRec::setRequest()
{
    return storeRequest(getSetWord() + (fAmberMode ? QStringLiteral("-1") : QStringLiteral("-0")));
}

bool AmbrRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    const QString text = token(rgData, 2);
    bool ok = false;
    // Code 3 stands for text that is no number, code 4 for a number other than 0 and 1: "x" gives
    // 3, "2" gives 4.
    const int mode = text.toInt(&ok, 10);
    // A bad mode never leaves the previous one standing.
    if (!ok) {
        fAmberMode = false;
        addWarning(3, QStringLiteral("Incorrect Amber format value=%1").arg(text));
    } else if (mode == 0 || mode == 1) {
        fAmberMode = mode == 1;
    } else {
        fAmberMode = false;
        addWarning(4, QStringLiteral("Incorrect Amber mode value=%1").arg(text));
    }
    return endParse();
}
