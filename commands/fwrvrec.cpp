/*
 * Requests the firmware revision of one indice and decodes the answer into numbers plus the raw
 * revision text. parse clears everything first, then stops at a bad token count or indice; later
 * fields only add warnings and keep their reset values. The indice is shared by both directions,
 * so an answer also changes what setRequest sends next.
 */
#include "fwrvrec.h"

#include "idenrec.h"

#include <QDebug>

namespace {
constexpr int kProfileTokens = 6;
} // namespace


QString FwrvRec::setRequest()
{
    return storeRequest(getSetWord() + QLatin1Char('-') + QString::number(nIndice));
}

void FwrvRec::reset()
{
    nIndice = 0;
    nMajor = 0;
    nMinor = 0;
    nBetaMark = 1;
    nGprsProfile = 0;
    szFirmwareRevision.clear();
}

bool FwrvRec::parseRevision(const QString &revision)
{
    // Without a separator the whole text is the major number and the minor is 0. Parts "12" and
    // "1A" give 12 and 26.
    const int separator = IdenRec::revisionSeparator(revision);
    const QString major = separator >= 0 ? revision.left(separator) : revision;
    const QString minor = separator >= 0 ? revision.mid(separator + 1) : QStringLiteral("0");
    bool ok = false;
    const int majorNumber = major.toInt(&ok, 10);
    if (!ok) {
        qCritical().noquote() << "Invalid major firmware revision" << major << "(" + revision + ")";
        return false;
    }
    // Stored before the minor part is decoded, so a bad minor leaves the new major in place while
    // the revision text stays as it was.
    nMajor = majorNumber;
    const int minorNumber = minor.toInt(&ok, 16);
    if (!ok) {
        qCritical().noquote() << "Invalid minor firmware revision" << minor << "(" + revision + ")";
        return false;
    }
    nMinor = minorNumber;
    szFirmwareRevision = revision;
    return true;
}

bool FwrvRec::parse(const QVariantList &rgData)
{
    // Clearing first keeps a refused answer from showing the previous revision.
    reset();
    if (!beginParseNamingAlternative(rgData, kProfileTokens))
        return false;

    bool ok = false;
    const int indice = token(rgData, 2).toInt(&ok, 10);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect indice encoding %1 [continue]").arg(token(rgData, 2)));
        return false;
    }
    nIndice = indice;
    if (indice != 0)
        qWarning() << "Indice command" << indice << "possibly corrupted - [Ignore]";

    if (!parseRevision(token(rgData, 3)))
        addWarning(3, QStringLiteral("Incorrect revision encoding %1 - [Continue]").arg(token(rgData, 3)));
    const int beta = token(rgData, 4).toInt(&ok, 10);
    if (ok)
        nBetaMark = beta;
    else
        addWarning(3, QStringLiteral("Incorrect beta mark encoding %1 - [Continue]").arg(token(rgData, 4)));
    // The profile token is optional; without it the profile stays 0.
    if (rgData.size() == kProfileTokens) {
        const int profile = token(rgData, 5).toInt(&ok, 10);
        if (ok)
            nGprsProfile = profile;
        else
            addWarning(3, QStringLiteral("Incorrect gprs profil encoding %1 - [Continue]").arg(token(rgData, 5)));
    }
    // Field warnings are reported only: the revision details stay usable.
    setValid(true);
    return true;
}
