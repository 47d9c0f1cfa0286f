/*
 * Decodes the selector wheel position and device status from the sign's answer. parse marks the
 * record invalid, checks the token count, then passes numeric tokens to the setters, which replace
 * out-of-range values by defaults. Only a token that is not a number adds a warning to the error
 * list.
 */
#include "moltrec.h"

#include <QDebug>

namespace {
constexpr int kFullTokens = 4;
} // namespace

MoltRec::MoltRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    setKnurlPosition(kDefaultKnurlPosition);
}

QString MoltRec::setRequest()
{
    return storeRequest(getSetWord());
}

bool MoltRec::setKnurlPosition(ushort position)
{
    if (position >= 1 && position <= 6) {
        wKnurlPosition = position;
        return true;
    }
    qWarning() << "Molt : Knurl position" << position << "out-of-bound : default value inserted";
    wKnurlPosition = kDefaultKnurlPosition;
    return false;
}

bool MoltRec::setDeviceStatus(ushort status)
{
    // The type is unsigned, so an upper bound is enough.
    if (status <= 3) {
        wDeviceStatus = status;
        return true;
    }
    qWarning() << "Molt : incorrect device status value" << status << "using default value" << kDefaultDeviceStatus;
    wDeviceStatus = kDefaultDeviceStatus;
    return false;
}

bool MoltRec::parse(const QVariantList &rgData)
{
    // Doing this before the count check leaves the record invalid, without old errors, on the
    // early return.
    setValid(false);
    clearErrors();
    // A wrong count fails silently: the device model has already logged it.
    if (!isTokenCountValid(rgData, kFullTokens))
        return false;

    bool ok = false;
    const QString positionText = token(rgData, 2);
    const uint position = positionText.toUInt(&ok, 10);
    if (ok) {
        // A bare cast to ushort would turn 65540 into 4, a legal position.
        setKnurlPosition(saturatedUShort(position));
    } else {
        qWarning().noquote() << "Molt : incorrect knurl value" << positionText << "using default value"
                             << kDefaultKnurlPosition;
        addWarning(5, QStringLiteral("Incorrect knurl position field content=%1").arg(positionText));
        wKnurlPosition = kDefaultKnurlPosition;
    }

    if (rgData.size() >= kFullTokens) {
        const QString statusText = token(rgData, 3);
        // Text that is no number keeps the earlier status, whereas a bad position is replaced by
        // its default.
        const uint status = statusText.toUInt(&ok, 10);
        if (ok)
            setDeviceStatus(saturatedUShort(status));
        else
            addWarning(5, QStringLiteral("Incorrect product status field content=%1").arg(statusText));
    } else {
        // A short answer has no status token, so a status from an earlier answer must not survive
        // it.
        wDeviceStatus = kDefaultDeviceStatus;
    }
    return endParse();
}
