#pragma once

#include "devicerevision.h"
#include "pfwurecs.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>

class Console;
class PortManager;

// Sends a firmware image to a sign over its own text protocol on the port manager's current
// port: an announcement (PFWUI), numbered 256-byte packets in hexadecimal (PFWUD), each of
// which the sign must acknowledge with "OK", then the update status (PFWUS) polled for a
// fixed time. Runs on the GUI thread; its waits process events so that the port manager's
// queued readyRead() reaches receiveData().
class VyrFleet : public QObject
{
    Q_OBJECT

public:
    static constexpr int PacketLength = 512; // hexadecimal characters: 256 bytes
    static constexpr int Attempts = 3;
    static constexpr int AnswerWaitMs = 2000;
    static constexpr int AnswerPollMs = 10;
    static constexpr int WriteErrorPauseMs = 30;
    static constexpr int StatusPauseMs = 500;
    static constexpr int StatusSeconds = 15;
    static constexpr int TransferReceiveBufferSize = 1024;

    VyrFleet(PortManager *port, QString *firmwareName, Console *console);
    ~VyrFleet() override;

    int loadFirmwareFile(const QString &path);
    int packetCount() const;
    void dumpPacketList();
    void resetReception();
    // Sends packets first to end - 1 (an end of 0 or beyond the list: to the last one).
    // True when every frame was acknowledged and the final status was read; an empty list
    // sends nothing.
    bool sendFirmware(int first, int end);

private slots:
    void receiveData();

private:
    bool initTransfer();
    QString waitAnswer();
    // True when the last poll got an answer.
    bool waitFinalStatus(int seconds);
    int writeFrame(const QByteArray &frame);
    void echo(const QByteArray &bytes);
    void clearAnswer();

    PortManager *m_port;
    QString *m_firmwareName;
    Console *m_console;
    QMetaObject::Connection m_receiveConnection;
    DeviceRevision m_revision;
    PFwuIRec m_announcement;
    PFwuDRec m_packets;
    PFwuSRec m_status;
    int m_fileSize = 0;
    QByteArray m_answer;
    bool m_answerComplete = false;
    int m_currentPacket = 0;
};
