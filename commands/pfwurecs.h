#pragma once

#include "vyrpacket.h"

#include <QList>

// Firmware transfer over the text protocol (V5 firmware): announcement (PFWUI), data
// packets (PFWUD, and PFWUE for the optimised transfer) and status (PFWUS).

// PFWUI: name (sent as a 31-character field), size and digest of the firmware.
class PFwuIRec : public VyrPacket
{
public:
    static constexpr int kNameFieldLength = 31;
    static constexpr int kDigestLength = 84;

    PFwuIRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    // Token 2 is the sign's verdict: "OK" accepts the announcement.
    bool parse(const QVariantList &rgData) override;

    void reset();
    QString getFirmwareName() const { return m_name; }
    void setFirmwareName(const QString &name) { m_name = name; }
    qint32 getFirmwareSize() const { return m_size; }
    void setFirmwareSize(qint32 size) { m_size = size; }
    QString getDigest() const { return m_digest; }
    void setDigest(const QString &digest) { m_digest = digest; }

private:
    QString m_name;
    qint32 m_size = 0;
    QString m_digest;
};

// PFWUD and PFWUE share one layout: the packet list (upper-case hexadecimal texts, in
// sending order) and the number of the packet to send.
class FirmwarePacketRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    // Empty (with a code-6 warning) when the packet number indexes no packet of the list.
    QString setRequest() override;
    // The sign's answer carries nothing the record keeps; it clears the error list.
    bool parse(const QVariantList &rgData) override;

    void reset();
    qint32 getPacketNumber() const { return m_packetNumber; }
    void setPacketNumber(qint32 number) { m_packetNumber = number; }
    QList<QString> getPacketList() const { return m_packets; }
    void setPacketList(const QList<QString> &packets) { m_packets = packets; }
    int getPacketCount() const { return m_packets.size(); }

    // Fills the packet list from a file, packetLength hexadecimal digits a packet (rounded
    // up to whole bytes); true when the list holds a packet.
    bool loadFirmwareFile(const QString &path, int packetLength);
    void dumpPacketList() const;

private:
    qint32 m_packetNumber = 0;
    QList<QString> m_packets;
};

class PFwuDRec : public FirmwarePacketRec
{
public:
    using FirmwarePacketRec::FirmwarePacketRec;
};

class PFwuERec : public FirmwarePacketRec
{
public:
    using FirmwarePacketRec::FirmwarePacketRec;
};

// PFWUS: the sign's state of the transfer, seven "|"-separated fields in token 2.
class PFwuSRec : public VyrPacket
{
public:
    static constexpr qint32 kUnknownStatus = 99;
    static constexpr qint32 kUnknownSecondMemoryStatus = 255;
    static constexpr qint32 kMaximumPacketNumber = 65535;

    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    QString getField0() const { return m_field0; }
    void setField0(const QString &text) { m_field0 = text; }
    QString getField2() const { return m_field2; }
    void setField2(const QString &text) { m_field2 = text; }
    QString getField6() const { return m_field6; }
    void setField6(const QString &text) { m_field6 = text; }
    qint32 getUpdateStatus() const { return m_updateStatus; }
    qint32 getLastPacket() const { return m_lastPacket; }
    qint32 getMemoryStatus() const { return m_memoryStatus; }
    qint32 getSecondMemoryStatus() const { return m_secondMemoryStatus; }
    // Values outside their sets become the unknown value (0 for the packet number) with a
    // code-4 warning.
    void setUpdateStatus(qint32 status);
    void setLastPacket(qint32 number);
    void setMemoryStatus(qint32 status);
    void setSecondMemoryStatus(qint32 status);

    static bool isKnownSecondMemoryStatus(qint32 status);

private:
    bool readNumber(const QString &part, int base, qint32 *value);

    QString m_field0;
    qint32 m_updateStatus = 0;
    QString m_field2;
    qint32 m_lastPacket = 0;
    qint32 m_memoryStatus = 0;
    qint32 m_secondMemoryStatus = 0;
    QString m_field6;
};
