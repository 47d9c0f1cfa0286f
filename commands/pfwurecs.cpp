/*
 * Carries a firmware transfer in three steps: announce the firmware, send it packet by packet, and
 * read back the sign's state. The packet record loads a file as hexadecimal texts and builds the
 * request for the packet number the caller has set; it does not advance that number itself. The
 * status record splits one token into fields and passes the numeric ones through setters that
 * replace values outside their sets. Each record works alone, so the caller keeps the order of the
 * steps.
 */
#include "pfwurecs.h"

#include <QDebug>
#include <QFile>

namespace {
constexpr int kStatusFields = 7;
} // namespace


PFwuIRec::PFwuIRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    reset();
}

// The filler digest has the full field length, so a request built before setDigest keeps its
// layout.
void PFwuIRec::reset()
{
    m_name.clear();
    m_size = 0;
    m_digest = QString(kDigestLength, QLatin1Char('0'));
}

QString PFwuIRec::getRequest()
{
    return storeRequest(getGetWord());
}

// A name of 40 characters is sent as its first 30 and a blank; one of exactly 31 goes out whole.
QString PFwuIRec::setRequest()
{
    // A longer name keeps one blank before the separator.
    m_name = m_name.size() > kNameFieldLength ? m_name.left(kNameFieldLength - 1) + QLatin1Char(' ')
                                              : m_name.leftJustified(kNameFieldLength, QLatin1Char(' '));
    // m_name now holds the padded text, which getFirmwareName returns from here on. Building the
    // request again gives the same field.
    return storeRequest(getSetWord() + QLatin1Char('-') + m_name + QLatin1Char('|') + decimalField(m_size, 7)
                        + QLatin1Char('|') + m_digest);
}

bool PFwuIRec::parse(const QVariantList &rgData)
{
    // Reading any answer, even "OK", drops the name, size and digest, so they must be set again
    // before another announcement.
    reset();
    beginParse(rgData, 0);
    const QString verdict = token(rgData, 2);
    if (verdict != QLatin1String("OK"))
        addWarning(0, QStringLiteral("Firmware initialization rejected %1").arg(verdict));
    if (!getErrors().isEmpty())
        reset();
    return endParse();
}


void FirmwarePacketRec::reset()
{
    m_packetNumber = 0;
    m_packets.clear();
}

QString FirmwarePacketRec::setRequest()
{
    // Only the last request's refusal is listed; a refusal leaves the packet list alone.
    clearRequestRefusals();
    if (m_packetNumber < 0 || m_packetNumber >= m_packets.size()) {
        addWarning(6, QStringLiteral("Packet number %1 out of range (%2 packets) - [Abort]")
                          .arg(m_packetNumber)
                          .arg(m_packets.size()));
        return storeRequest(QString());
    }
    const QString &packet = m_packets.at(m_packetNumber);
    // Of three packets, numbers 0 and 1 carry the flag "0" and number 2 carries "1".
    const bool last = m_packetNumber + 1 >= m_packets.size();
    // The length field counts hexadecimal digits, not bytes: the packet "0AFF" counts as 4.
    return storeRequest(getSetWord() + QLatin1Char('-') + decimalField(m_packetNumber, 4) + QLatin1Char('-')
                        + (last ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('-')
                        + decimalField(packet.size(), 4) + QLatin1Char('-') + packet);
}

bool FirmwarePacketRec::parse(const QVariantList &)
{
    // The answer carries nothing to check, so it finds no fault of its own; a refused request
    // before it must not cost the firmware being sent.
    clearErrors();
    setValid(true);
    return true;
}

bool FirmwarePacketRec::loadFirmwareFile(const QString &path, int packetLength)
{
    // Clearing first means a missing or unreadable file leaves an empty list, not the packets of
    // the file before it. The packet number stays as it was, so the caller sets it for the new
    // list.
    m_packets.clear();
    if (!QFile::exists(path))
        return false;
    qDebug().noquote() << "Loading" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Cannot open" << path << file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    qDebug().noquote() << bytes.size() << "Bytes read from" << path;
    QString current;
    for (char byte : bytes) {
        // The size is tested before a byte is added, so an odd length rounds up: with packetLength
        // 5 a packet grows through 2 and 4 to 6 digits. The isEmpty test prevents empty packets
        // when packetLength is zero or less; each byte then makes its own packet.
        if (!current.isEmpty() && current.size() >= packetLength) {
            m_packets.append(current);
            current.clear();
        }
        // Where char is signed, the byte 0xFF would count as -1 without the cast to quint8. The
        // width of 2 keeps a leading zero, so 0x0A gives "0A".
        current += QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    // The last packet may be shorter than the others.
    if (!current.isEmpty())
        m_packets.append(current);
    file.close();
    // A file without bytes counts as a failure too.
    return !m_packets.isEmpty();
}

void FirmwarePacketRec::dumpPacketList() const
{
    qDebug().noquote() << "Packet list";
    for (int i = 0; i < m_packets.size(); ++i)
        qDebug().noquote() << decimalField(i, 4) << m_packets.at(i);
}


QString PFwuSRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString PFwuSRec::setRequest()
{
    return storeRequest(getSetWord());
}

// The accepted codes form no continuous range, so they are listed one by one; a new code has to be
// added here or it is stored as unknown.
bool PFwuSRec::isKnownSecondMemoryStatus(qint32 status)
{
    switch (status) {
    case 0x00: case 0x13: case 0x14: case 0x35: case 0x37: case 0x3A:
        return true;
    default:
        return false;
    }
}

void PFwuSRec::setUpdateStatus(qint32 status)
{
    m_updateStatus = status;
    if (status < 0 || status > 3) {
        m_updateStatus = kUnknownStatus;
        addWarning(4, QStringLiteral("Incorrect status value %1 [replaced by unknown [Ignored]").arg(status));
    }
}

void PFwuSRec::setLastPacket(qint32 number)
{
    m_lastPacket = number;
    if (number > kMaximumPacketNumber) {
        m_lastPacket = 0;
        addWarning(4, QStringLiteral("Incorrect last packet number %1 [replaced by unknown [Ignored]").arg(number));
    }
}

void PFwuSRec::setMemoryStatus(qint32 status)
{
    m_memoryStatus = status;
    if (status < 0 || status > 2) {
        m_memoryStatus = kUnknownStatus;
        addWarning(4, QStringLiteral("Incorrect memory status value %1 [replaced by unknown [Ignored]").arg(status));
    }
}

void PFwuSRec::setSecondMemoryStatus(qint32 status)
{
    m_secondMemoryStatus = status;
    if (!isKnownSecondMemoryStatus(status)) {
        m_secondMemoryStatus = kUnknownSecondMemoryStatus;
        addWarning(4, QStringLiteral("Incorrect memory status value %1 [replaced by unknown [Ignored]").arg(status));
    }
}

// A failed conversion writes 0 to *value, so callers must test the result before using it.
bool PFwuSRec::readNumber(const QString &part, int base, qint32 *value)
{
    bool ok = false;
    *value = part.toInt(&ok, base);
    if (!ok)
        addWarning(5, QStringLiteral("Incorrect field %1").arg(part));
    return ok;
}

bool PFwuSRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    const QStringList parts = token(rgData, 2).split(QLatin1Char('|'));
    // Seven fields need exactly six "|"; an empty token splits into one part and fails here,
    // before any member has changed.
    if (parts.size() != kStatusFields) {
        addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(parts.size()).arg(kStatusFields));
        return false;
    }
    // The text fields are kept as they come, even when one of the numbers below turns out to be
    // unreadable.
    m_field0 = parts.at(0);
    m_field2 = parts.at(2);
    m_field6 = parts.at(6);
    qint32 value = 0;
    // The setter runs only for a readable number, so a bad part keeps the earlier status and adds
    // one warning, not two.
    if (readNumber(parts.at(1), 10, &value))
        setUpdateStatus(value);
    if (readNumber(parts.at(3), 10, &value))
        setLastPacket(value);
    if (readNumber(parts.at(4), 10, &value))
        setMemoryStatus(value);
    // This field alone is hexadecimal: "3A" is read as 58 and matches the case 0x3A.
    if (readNumber(parts.at(5), 16, &value))
        setSecondMemoryStatus(value);
    return endParse();
}
