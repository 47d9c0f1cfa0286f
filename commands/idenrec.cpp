/*
 * Builds the request that writes a sign's identification and reads the answer that carries its
 * revision and identification. The constructor, outside callers and parse go through the same two
 * setters, so the stored texts are normalised wherever they came from. The static revision helpers
 * apply the same split to a text without touching a record.
 */
#include "idenrec.h"

#include <QDebug>

namespace {
constexpr int kAnswerTokens = 4;
constexpr int kRadarIdentificationWidth = 16;
constexpr int kDisplayIdentificationWidth = 32;
} // namespace


IdenRec::IdenRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    setRevision(QString());
    setIdentification(QString());
}

QString IdenRec::setRequest()
{
    const QString request = getSetWord() + QLatin1Char('-') + szIdentification;
    qDebug().noquote() << "Packet=[" + request + "]";
    return storeRequest(request);
}

bool IdenRec::parse(const QVariantList &rgData)
{
    // The device model checks the count; a shorter list is read only as far as it goes.
    beginParse(rgData, 0);
    if (rgData.size() > 2)
        setRevision(token(rgData, 2));
    // A list of three tokens still updates the revision, keeps the earlier identification and
    // raises the warning.
    if (rgData.size() > 3)
        setIdentification(token(rgData, 3));
    else
        addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(rgData.size()).arg(kAnswerTokens));
    return endParse();
}

void IdenRec::setIdentification(const QString &identification)
{
    const int width = isRadarDevice() ? kRadarIdentificationWidth : kDisplayIdentificationWidth;
    // Trimming comes before padding, so a name that arrives already padded does not keep its old
    // blanks as content.
    QString text = identification.trimmed();
    // "A-12" becomes "A_12"; a "-" left in the name would read as one more field in the request.
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    szIdentification = text.leftJustified(width, QLatin1Char(' '), true);
}

int IdenRec::revisionSeparator(const QString &revision)
{
    // A comma wins even after a dot: "3.1,7" splits into "3.1" and "7".
    const int comma = revision.indexOf(QLatin1Char(','));
    return comma >= 0 ? comma : revision.indexOf(QLatin1Char('.'));
}

QString IdenRec::majorRevision(const QString &revision)
{
    const int separator = revisionSeparator(revision);
    QString major = separator >= 0 ? revision.left(separator) : revision;
    // Signs report V5 firmware with a leading "0" ("012" is revision 512).
    if (major.startsWith(QLatin1Char('0'))) {
        // "012,3" gives major "512" and minor "3". An empty text fails the test above, so index 0
        // exists here.
        major[0] = QLatin1Char('5');
        qDebug() << "Major revision corrected" << major;
    }
    return major;
}

void IdenRec::setRevision(const QString &revision)
{
    const int separator = revisionSeparator(revision);
    szRevision = majorRevision(revision);
    szMinorRevision = separator >= 0 ? revision.mid(separator + 1) : QStringLiteral("0");
}
