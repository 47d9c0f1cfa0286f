/*
 * Turns byte blocks into hex text, or just their length where a session-password request is found
 * or still running.
 */
#include "sessionpasswordmask.h"

namespace {
const QByteArray PasswordWord = QByteArrayLiteral("SBTPW");
} // namespace

QString SessionPasswordMask::writeText(const QByteArray &bytes)
{
    const bool masked = m_inRequest || (m_tail + bytes).contains(PasswordWord);
    if (masked)
        m_inRequest = !bytes.endsWith('\r');
    // Keeping four bytes lets "SBT" followed by "PW" match, yet is too short to match an old word
    // again.
    m_tail = bytes.right(PasswordWord.size() - 1);
    return masked ? maskedText(bytes.size()) : QString::fromLatin1(bytes.toHex());
}

QString SessionPasswordMask::blockText(const QByteArray &block)
{
    return block.contains(PasswordWord) ? maskedText(block.size()) : QString::fromLatin1(block.toHex());
}

QString SessionPasswordMask::maskedText(int length)
{
    return QStringLiteral("SBTPW length=%1").arg(length);
}
