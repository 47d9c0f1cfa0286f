/*
 * Finds the password command word in written bytes, then masks or cuts out what belongs to the
 * request.
 */
#include "sessionpasswordmask.h"

namespace {
const QByteArray PasswordWord = QByteArrayLiteral("SBTPW");
} // namespace

QString SessionPasswordMask::writeText(const QByteArray &bytes)
{
    // The tail reveals a word cut between two writes: after "xxSB", the write "TPW1" is masked.
    const bool masked = m_inRequest || (m_tail + bytes).contains(PasswordWord);
    if (masked)
        m_inRequest = !bytes.endsWith('\r');
    // One byte less than the word, so a word already handled cannot match again from the tail
    // alone.
    m_tail = bytes.right(PasswordWord.size() - 1);
    return masked ? maskedText(bytes.size()) : QString::fromLatin1(bytes.toHex());
}

QString SessionPasswordMask::blockText(const QByteArray &block)
{
    return block.contains(PasswordWord) ? maskedText(block.size()) : QString::fromLatin1(block.toHex());
}

bool SessionPasswordMask::carriesRequest(const QByteArray &bytes)
{
    return bytes.contains(PasswordWord);
}

QByteArray SessionPasswordMask::withoutRequests(const QByteArray &bytes)
{
    QByteArray kept = bytes;
    // The search resumes at the cut, where the following bytes have moved up: "aSBTPW1\r" followed
    // by "b" leaves "ab".
    for (int at = kept.indexOf(PasswordWord); at >= 0; at = kept.indexOf(PasswordWord, at)) {
        const int end = kept.indexOf('\r', at);
        kept.remove(at, end < 0 ? kept.size() - at : end - at + 1);
    }
    return kept;
}

QString SessionPasswordMask::maskedText(int length)
{
    return QStringLiteral("SBTPW length=%1").arg(length);
}
