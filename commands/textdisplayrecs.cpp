/*
 * Reads stored message matrices and text areas back from the sign, one entry per request. Each
 * record remembers which entry it asked for, and its parse compares the echoed number with that
 * before storing the hexadecimal content under the remembered number. The table is filled with
 * zeros at construction, so an entry that was not read yet still has the full length. The
 * selection must therefore stay unchanged between building a request and parsing its answer.
 */
#include "textdisplayrecs.h"

#include <QDebug>

#include <algorithm>

namespace {
// `length` hexadecimal digits, checked in groups of 4 (16-bit values) from the start.
bool isHexMatrix(const QString &text, int length)
{
    // With the length settled first, the loop below sees only full groups: the callers pass 256
    // and 64, both multiples of 4.
    if (text.size() != length) {
        qCritical() << "Matrix length" << text.size() << "expected=" << length;
        return false;
    }
    for (int i = 0; i < length; i += 4) {
        const QString group = text.mid(i, 4);
        // Digits only: the number conversion would also take blanks and signs.
        const bool hex = std::all_of(group.cbegin(), group.cend(), [](QChar c) {
            // Lower-casing first lets both "AF" and "af" pass.
            const ushort u = c.toLower().unicode();
            return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
        });
        if (!hex) {
            qCritical().noquote() << "Matrix content [" << group << "] incorrect";
            return false;
        }
    }
    return true;
}

// A number token that differs from the value asked for; a token that is no number is not
// compared.
bool differs(const QString &text, ushort expected)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // An unreadable number counts as no difference, so the parse methods go on and store the
    // content under the number they asked for.
    return ok && ushort(value) != expected;
}
} // namespace


AftmRec::AftmRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    initMessageTable();
}

QString AftmRec::request(const QString &word)
{
    // The two-string arg() fills %1 and %2 together; each later call takes the lowest marker left,
    // so the display lands in %3 and the option in %4.
    return storeRequest(QStringLiteral("%1-%2-%3-%4").arg(word, decimalField(wMessageNumber)).arg(wDisplay).arg(wOption));
}

QString AftmRec::getRequest()
{
    return request(getGetWord());
}

QString AftmRec::setRequest()
{
    return request(getSetWord());
}

bool AftmRec::setMessageNumber(ushort number)
{
    // 50 itself is accepted. After a refusal the earlier number stays selected, and the next
    // request asks for that message again.
    if (number > kMaxMessageNumber) {
        addWarning(7, QStringLiteral("Message ID=%1 out-of-bound").arg(number));
        return false;
    }
    wMessageNumber = number;
    return true;
}

QString AftmRec::getMessageText(int number) const
{
    // A negative number passes the first test but has no entry in the table, so it gives an empty
    // text too.
    if (number > kMaxMessageNumber || !rgMessages.contains(number)) {
        qDebug() << "Message table initialization failure" << number;
        return QString();
    }
    return rgMessages.value(number);
}

bool AftmRec::setMessageText(ushort number, const QString &text)
{
    if (number > kMaxMessageNumber) {
        qDebug().noquote() << "Cannot insert message [" << text << "]";
        return false;
    }
    rgMessages.insert(number, text);
    return true;
}

bool AftmRec::isMatrixContentValid(const QString &text)
{
    return isHexMatrix(text, kMatrixLength);
}

void AftmRec::initMessageTable()
{
    // Both ends count, which makes 51 entries. Calling this again overwrites the matrices read so
    // far with zeros.
    for (int number = 0; number <= kMaxMessageNumber; ++number)
        rgMessages.insert(number, QString(kMatrixLength, QLatin1Char('0')));
}

bool AftmRec::parse(const QVariantList &rgData)
{
    // The device model passes only answers of the expected length.
    beginParse(rgData, 0);
    const QString number = token(rgData, 2);
    // Only a wrong message number aborts, because the matrix would otherwise be filed under
    // another message. A different display or option is just reported.
    if (differs(number, wMessageNumber)) {
        addWarning(8, QStringLiteral("Message number=%1 expected %2 - [Abort]").arg(number.toInt()).arg(wMessageNumber));
        return false;
    }
    const QString display = token(rgData, 3);
    if (differs(display, wDisplay))
        addWarning(8, QStringLiteral("Display number=%1 expected %2 - [Continue]").arg(display.toInt()).arg(wDisplay));
    const QString option = token(rgData, 4);
    if (differs(option, wOption))
        addWarning(8, QStringLiteral("Option number=%1 expected %2 - [Continue]").arg(option.toInt()).arg(wOption));

    const QString matrix = token(rgData, 5);
    // A malformed matrix leaves the earlier entry as it was.
    if (isMatrixContentValid(matrix))
        rgMessages.insert(wMessageNumber, matrix);
    else
        addWarning(3, QStringLiteral("Message encoding malformed [%1]").arg(matrix));
    return endParse();
}


AftsRec::AftsRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    initTextAreas();
}

QString AftsRec::getRequest()
{
    return storeRequest(QStringLiteral("%1-%2").arg(getGetWord()).arg(wSource));
}

QString AftsRec::setRequest()
{
    return storeRequest(getSetWord());
}

void AftsRec::setSource(ushort source)
{
    // Falls back to source 0 instead of keeping the earlier choice, unlike setMessageNumber().
    wSource = isSourceValid(source) ? source : 0;
}

bool AftsRec::isSourceValid(ushort source)
{
    if (source < kSourceCount)
        return true;
    qDebug() << "Source" << source << "out-of-bound";
    return false;
}

QString AftsRec::getTextArea(ushort source) const
{
    return isSourceValid(source) ? rgTextAreas.value(source) : QString();
}

bool AftsRec::isTextAreaValid(const QString &text)
{
    return isHexMatrix(text, kTextAreaLength);
}

void AftsRec::initTextAreas()
{
    for (ushort source = 0; source < kSourceCount; ++source)
        rgTextAreas.insert(source, QString(kTextAreaLength, QLatin1Char('0')));
}

bool AftsRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    const QString source = token(rgData, 2);
    // Stops before the table is touched, so the area of one source cannot replace that of the
    // other.
    if (differs(source, wSource)) {
        addWarning(8, QStringLiteral("Source number=%1 expected %2 - [Abort]").arg(source.toInt()).arg(wSource));
        return false;
    }
    const QString area = token(rgData, 3);
    if (isTextAreaValid(area))
        rgTextAreas.insert(wSource, area);
    else
        addWarning(3, QStringLiteral("Text area malformed"));
    return endParse();
}
