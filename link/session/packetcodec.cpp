/*
 * Turns payloads into frames and a byte stream back into packets. A frame is a start byte, three
 * hex digits of length, two of sequence, one type digit, the payload, two hex digits of checksum
 * and an end byte. feed() collects bytes in m_stream, cuts out each complete frame and has
 * parsePacket() check and unpack it. m_valid carries the verdict back, since an empty payload is
 * also a good result. After a bad frame the search resumes one byte further on.
 */
#include "packetcodec.h"

#include "logmask.h"

#include <QDebug>

namespace {
bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The sequence behind the length field (two hex digits), as far as it has arrived: a frame
// start that fails it is noise, not a frame to wait for. (Any type byte is a frame's: one
// that is not a digit reads as data.)
bool plausibleHeader(const QByteArray &stream)
{
    // Offsets 4 and 5 follow the start byte and three length digits. With five bytes received only
    // offset 4 is tested; what is still to come passes for now.
    for (int i = 4; i < qMin(stream.size(), 6); ++i)
        if (!isHexDigit(stream.at(i)))
            return false;
    return true;
}

// Reads a length field the way a receiver must: exactly three hex digits.
int lengthField(const QByteArray &digits, bool *ok)
{
    *ok = digits.size() == 3 && isHexDigit(digits[0]) && isHexDigit(digits[1]) && isHexDigit(digits[2]);
    // toInt alone would also accept a sign, as in "+1f", so the digits are checked first.
    return *ok ? digits.toInt(nullptr, 16) : 0;
}
} // namespace

bool PacketCodec::carriesSessionPassword(const QByteArray &bytes)
{
    return bytes.contains("SBTPW");
}

QString PacketCodec::logText(const QByteArray &bytes)
{
    // Bytes that LogMask flags go through its masking; others are shown as hex, so "AB" reads "41
    // 42".
    if (LogMask::carriesSecret(bytes))
        return QString::fromLatin1(LogMask::loggable(bytes));
    return QString::fromLatin1(bytes.toHex(' '));
}

quint8 PacketCodec::sumFromSecond(const QByteArray &bytes)
{
    quint8 sum = 0;
    // Starts at index 1 to leave out the start byte. The sum wraps at 256: ff plus 02 gives 01.
    for (int i = 1; i < bytes.size(); ++i)
        sum = quint8(sum + quint8(bytes[i]));
    return sum;
}

quint8 PacketCodec::sumOfFirst(const QByteArray &bytes, int n)
{
    quint8 sum = 0;
    for (int i = 0; i < n && i < bytes.size(); ++i)
        sum = quint8(sum + quint8(bytes[i]));
    return sum;
}

QByteArray PacketCodec::build(const QByteArray &payload, int type)
{
    m_frame.clear();
    m_frame.append(StartOfBlock);
    // Counts sequence, type, payload and checksum: 2 + 1 + payload + 2. Three digits hold at most
    // fff, so a payload may have up to 4090 bytes; the caller must keep to that, as nothing here
    // checks it.
    m_frame.append(QByteArray::number(payload.size() + 5, 16).rightJustified(3, '0'));
    m_frame.append(QByteArray::number(m_sequence, 16).rightJustified(2, '0'));
    // Must be a single digit, because the receiver reads exactly one byte as the type.
    m_frame.append(QByteArray::number(type));
    m_frame.append(payload);
    // Taken before the checksum itself is added. With sequence 0, type 1 and no payload the digits
    // are 005, 00 and 1; they add up to 126 hex, written as 26.
    m_frame.append(QByteArray::number(sumFromSecond(m_frame), 16).rightJustified(2, '0'));
    m_frame.append(EndOfBlock);
    return m_frame;
}

bool PacketCodec::checkSequence(int received) const
{
    if (received == m_sequence)
        return true;
    qDebug() << m_name << "incorrect sequence number expected=" << m_sequence << "received=" << received;
    return false;
}

bool PacketCodec::checkCrc(const QByteArray &checksum, int sum)
{
    bool ok = false;
    const int value = checksum.toInt(&ok, 16);
    // A malformed field is refused even when verification is off.
    if (!ok || checksum.size() != 2) {
        // Dropped: a sender of this protocol never writes such a field.
        qWarning() << m_name << "[checkCrc] : CRC received=" << checksum.toHex(' ') << "incorrect format [Failed]";
        return false;
    }
    // A field of 00 is accepted without comparison, as is any well-formed one while m_verifyCrc is
    // off.
    if (!m_verifyCrc || value == 0)
        return true;
    if ((value & 0xff) == (sum & 0xff))
        return true;
    qWarning() << m_name << "[checkCrc] : CRC received=" << value << " expected=" << sum << " [Failed]";
    return false;
}

QByteArray PacketCodec::parsePacket(const QByteArray &bytes, int *type)
{
    *type = 0;
    // Cleared first, so that every early return below leaves the frame marked as refused.
    m_valid = false;
    QByteArray frame = bytes;
    // The last end byte counts, as the payload may contain the same value.
    const int end = frame.lastIndexOf(EndOfBlock);
    if (end < 0) {
        qCritical() << "End of block marker missing Receive=[" << logText(bytes) << "] [Abort]";
        return {};
    }
    frame.truncate(end);
    const int start = frame.indexOf(StartOfBlock);
    if (start < 0) {
        qCritical() << m_name << "[parsePacket] : Missing start of block character";
        return {};
    }
    frame.remove(0, start + 1);
    // The smallest frame has 3 length, 2 sequence, 1 type and 2 checksum characters. This also
    // guarantees that a type byte is left at the end of the cutting below.
    if (frame.size() < 8) {
        qCritical() << m_name << "[parsePacket] : Packet incomplete";
        return {};
    }
    bool lengthOk = false;
    const int length = lengthField(frame.left(3), &lengthOk);
    frame.remove(0, 3);
    // A malformed length field reads as 0, and at least five characters remain here, so it is
    // refused by this test too.
    if (length != frame.size()) {
        qCritical() << m_name << "[parsePacket] : Packet size mismatch : length=" << length
                    << "Overall length=" << frame.size();
        return {};
    }
    const QByteArray checksum = frame.right(2);
    frame.chop(2);
    if (!checkCrc(checksum, sumOfFirst(frame, frame.size()))) {
        qCritical() << m_name << "[parsePacket] : Packet CRC corrupted : cannot decode" << checksum.toHex().toUpper();
        return {};
    }
    // Only the form of the sequence number is tested; its value does not decide whether the frame
    // is accepted.
    if (!isHexDigit(frame[0]) || !isHexDigit(frame[1])) {
        qCritical() << m_name << "[parsePacket] : Packet frame number corrupted : cannot decode"
                    << frame.left(2).toHex().toUpper();
        return {};
    }
    frame.remove(0, 2);
    const char digit = frame[0];
    *type = (digit >= '0' && digit <= '9') ? digit - '0' : 0;
    frame.remove(0, 1);
    m_valid = true;
    return frame;
}

QList<PacketCodec::Packet> PacketCodec::feed(const QByteArray &bytes)
{
    QList<Packet> packets;
    m_stream.append(bytes);
    for (;;) {
        const int start = m_stream.indexOf(StartOfBlock);
        if (start < 0) {
            if (!m_stream.isEmpty())
                qCritical() << m_name << "Dropped" << m_stream.size() << "bytes outside any frame";
            m_stream.clear();
            break;
        }
        if (start > 0) {
            qCritical() << m_name << "Dropped" << start << "bytes outside any frame";
            m_stream.remove(0, start);
        }
        // The length can't be read before the start byte and three digits are there.
        if (m_stream.size() < 4)
            break;
        bool lengthOk = false;
        const int length = lengthField(m_stream.mid(1, 3), &lengthOk);
        // Below 5 there is no room for sequence, type and checksum.
        if (!lengthOk || length < 5) {
            qCritical() << m_name << "Malformed frame length" << m_stream.mid(1, 3).toHex(' ') << "- resynchronising";
            // Only the start byte goes, not the announced length, because a real frame may begin
            // inside these bytes. Each retry shortens the stream, so the loop ends.
            m_stream.remove(0, 1);
            continue;
        }
        // Tested before waiting for the whole frame; otherwise noise with a large length could
        // hold back good frames behind it.
        if (!plausibleHeader(m_stream)) {
            qCritical() << m_name << "Malformed frame sequence" << m_stream.mid(4, 2).toHex(' ') << "- resynchronising";
            m_stream.remove(0, 1);
            continue;
        }
        // Adds the start byte, three length digits and the end byte: a payload of 2 has length 7
        // and takes 12 bytes in all.
        const int total = length + 5;
        // The partial frame stays in m_stream and is tried again when feed() gets more bytes.
        if (m_stream.size() < total)
            break;
        // The end byte is looked for where the length puts it, so the same value inside a payload
        // does not cut the frame short.
        if (m_stream.at(total - 1) != EndOfBlock) {
            qCritical() << m_name << "End of block marker missing at length" << length << "- resynchronising";
            m_stream.remove(0, 1);
            continue;
        }
        Packet packet;
        packet.payload = parsePacket(m_stream.left(total), &packet.type);
        if (!m_valid) {
            m_stream.remove(0, 1);
            continue;
        }
        m_stream.remove(0, total);
        packets << packet;
    }
    return packets;
}
