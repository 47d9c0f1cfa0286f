/*
 * Converts the connection time between a QTime and minutes since midnight, the form used in the
 * request and in token 2 of the answer.
 */
#include "conhrec.h"

namespace {
constexpr int kMinutesPerDay = 24 * 60;
} // namespace

QString ConhRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString ConhRec::setRequest()
{
    // Emptied first, so that a refused time does not leave an earlier request standing as the last
    // one.
    storeRequest(QString());
    if (!connectionTime.isValid()) {
        setValid(false);
        addWarning(6, QStringLiteral("Incorrect Time value - packet creation [Blocked]"));
        return getLastRequest();
    }
    // 13:45 becomes 13 * 60 + 45 = 825.
    const int minutes = connectionTime.hour() * 60 + connectionTime.minute();
    return storeRequest(QStringLiteral("%1-%2").arg(getSetWord(), decimalField(minutes, 4)));
}

bool ConhRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    bool ok = false;
    const QString text = token(rgData, 2);
    const int minutes = text.toInt(&ok, 10);
    // Text that is no number keeps the current time. A number outside 0 to 1439 clears it, and
    // setRequest() then refuses until a valid time is set.
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect Time connect encoding %1 [Continue]").arg(text));
    else if (minutes < 0 || minutes >= kMinutesPerDay)
        connectionTime = QTime();
    else
        connectionTime = QTime(minutes / 60, minutes % 60);
    return endParse();
}
