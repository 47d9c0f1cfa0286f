#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Frames of the local-socket session between vyrcom and its bridge:
//   0x02, length (3 lower-case hex digits = payload + 5), sequence (2 hex digits),
//   type (1 decimal digit), payload, checksum (2 hex digits, byte sum of length..payload), CR.
// Frames are delimited by their length field, so a stream may split them across reads or
// carry several in one read, and payloads may hold any byte.
class PacketCodec
{
public:
    struct Packet
    {
        int type = 0;
        QByteArray payload;
    };

    static constexpr char StartOfBlock = 0x02;
    static constexpr char EndOfBlock = 0x0D;
    static constexpr int MaxPayload = 0xfff - 5; // room of the three-digit length field

    QByteArray build(const QByteArray &payload, int type);

    // Decodes one complete frame (bytes before its 0x02 and after its CR are ignored).
    // Returns the payload and stores the type; an empty payload with type 0 when the frame
    // is malformed.
    QByteArray parsePacket(const QByteArray &bytes, int *type);
    bool checkCrc(const QByteArray &checksum, int sum);

    // Appends stream bytes and returns every frame completed by them, in order. Malformed
    // frames are dropped with a log line; decoding resumes at the next start of block.
    QList<Packet> feed(const QByteArray &bytes);
    int pendingBytes() const { return m_stream.size(); }

    quint16 sequence() const { return m_sequence; }
    void setSequence(quint16 sequence) { m_sequence = sequence; }
    bool checkSequence(int received) const;
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    bool crcVerification() const { return m_verifyCrc; }
    void setCrcVerification(bool on) { m_verifyCrc = on; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // 8-bit sums: from the second byte to the end, and over the first n bytes.
    static quint8 sumFromSecond(const QByteArray &bytes);
    static quint8 sumOfFirst(const QByteArray &bytes, int n);

    // A frame or payload as the logs show it: hex pairs, or the command word alone for a
    // frame that carries a session password.
    static QString logText(const QByteArray &bytes);
    // Whether bytes hold a session-password request: logs and the console show only its word.
    static bool carriesSessionPassword(const QByteArray &bytes);

private:
    QByteArray m_frame;
    quint16 m_sequence = 0;
    bool m_valid = false;
    bool m_verifyCrc = false;
    QString m_name;
    QByteArray m_stream;
};
