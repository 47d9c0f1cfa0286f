/*
 * Drives a stop-and-wait transfer: each frame is written, then waitAnswer() runs the event loop
 * until receiveData() has seen a line end or the time is up. Those two share m_answer and
 * m_answerComplete, so both must be cleared before a frame is written, or an old reply would pass
 * for the new one. loadFirmwareFile() has to come first, because it fills the packets and the size
 * that initTransfer() announces. sendFirmware() then runs announcement, packets and status polling
 * in that order.
 */
#include "vyrfleet.h"

#include "clock.h"
#include "console.h"
#include "portmanager.h"
#include "qorvframe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace {

const char AcknowledgeAnswer[] = "OK";

// Sleeps without running the event loop, so receiveData() cannot be called from the queue
// meanwhile.
void pause(int productionMs)
{
    QThread::msleep(ulong(VyrClock::delay(productionMs)));
}

} // namespace

// The three records receive the address of m_revision, which the class declares before them, so it
// is constructed first and destroyed last. Keep that member order.
VyrFleet::VyrFleet(PortManager *port, QString *firmwareName, Console *console)
    : m_port(port),
      m_firmwareName(firmwareName),
      m_console(console),
      m_announcement(&m_revision, QorvFrame::commandWord(QorvFrame::PFWUI), QorvFrame::commandWord(QorvFrame::PFWUI),
                     QorvFrame::expectedTokenCount(QorvFrame::PFWUI)),
      m_packets(&m_revision, QorvFrame::commandWord(QorvFrame::PFWUD), QorvFrame::commandWord(QorvFrame::PFWUD),
                QorvFrame::expectedTokenCount(QorvFrame::PFWUD)),
      m_status(&m_revision, QorvFrame::commandWord(QorvFrame::PFWUS), QorvFrame::commandWord(QorvFrame::PFWUS),
               QorvFrame::expectedTokenCount(QorvFrame::PFWUS))
{
    if (m_port)
        m_receiveConnection = connect(m_port, &PortManager::readyRead, this, &VyrFleet::receiveData);
    // A null port leaves the connection default-constructed, which tests false, so a missing port
    // is reported here too.
    if (!m_receiveConnection)
        qCritical() << "Receive signal connection failure";
}

VyrFleet::~VyrFleet()
{
    qDebug() << "Releasing vyrFleet object";
    disconnect(m_receiveConnection);
}

int VyrFleet::loadFirmwareFile(const QString &path)
{
    m_packets.loadFirmwareFile(path, PacketLength);
    int characters = 0;
    const QList<QString> packets = m_packets.getPacketList();
    for (const QString &packet : packets)
        characters += packet.size();
    // Two hexadecimal characters make one byte: packets of 512 and 100 characters give 612 / 2 =
    // 306 bytes.
    m_fileSize = characters / 2;
    return m_packets.getPacketCount();
}

int VyrFleet::packetCount() const
{
    return m_packets.getPacketCount();
}

void VyrFleet::dumpPacketList()
{
    qDebug() << "Packet list";
    const QList<QString> packets = m_packets.getPacketList();
    for (int i = 0; i < packets.size(); ++i)
        qDebug().noquote() << QStringLiteral("%1 :").arg(i, 4, 10, QLatin1Char('0')) << packets.at(i);
}

// Leaves m_answerComplete as it is; a caller that goes on to wait for an answer must clear the
// flag itself.
void VyrFleet::resetReception()
{
    m_answer.clear();
    if (m_port)
        m_port->flush();
}

void VyrFleet::clearAnswer()
{
    m_answer.clear();
    m_answerComplete = false;
}

// Collects an answer that may come in pieces: "O" and then "K\r" give "OK". Only a line end as the
// last byte of a chunk completes the answer, and that one byte is dropped.
void VyrFleet::receiveData()
{
    QByteArray chunk = m_port->readAll();
    qDebug() << "Receive=[" << chunk << "]";
    if (chunk.endsWith('\r') || chunk.endsWith('\n')) {
        m_answerComplete = true;
        chunk.chop(1);
    }
    m_answer.append(chunk);
}

// After a timeout this returns whatever has arrived, possibly nothing. The caller is not told
// about the timeout and judges by the text alone.
QString VyrFleet::waitAnswer()
{
    if (!m_answerComplete) {
        QElapsedTimer elapsed;
        elapsed.start();
        const int limit = VyrClock::delay(AnswerWaitMs);
        for (;;) {
            // Lets the queued readyRead() reach receiveData(). The limit caps the time spent on
            // pending events and does not wait for new ones, hence the pause below.
            QCoreApplication::processEvents(QEventLoop::AllEvents, limit);
            if (m_answerComplete)
                break;
            pause(AnswerPollMs);
            if (elapsed.elapsed() > limit - 1 && !m_answerComplete) {
                qDebug() << "Timeout : Receive=[" << m_answer << "]" << m_answer.size();
                break;
            }
        }
    }
    echo(m_answer);
    // The text stops at the first NUL, so "OK" followed by a NUL and further bytes still compares
    // equal to "OK".
    const int nul = m_answer.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? m_answer : m_answer.left(nul));
}

// Without a port the result is -1, which no frame size equals, so callers take their write error
// path. The echo comes first, so the console also shows frames whose write fails.
int VyrFleet::writeFrame(const QByteArray &frame)
{
    echo(frame);
    return m_port ? m_port->write(frame) : -1;
}

void VyrFleet::echo(const QByteArray &bytes)
{
    if (m_console)
        m_console->appendData(bytes);
}

// Announces the size of the whole loaded file, even when sendFirmware() starts beyond packet 0.
// The first "OK" ends the attempts.
bool VyrFleet::initTransfer()
{
    m_announcement.reset();
    m_announcement.setFirmwareName(m_firmwareName ? *m_firmwareName : QString());
    m_announcement.setFirmwareSize(m_fileSize);
    const QByteArray frame = m_announcement.setRequest().toLocal8Bit() + '\r';
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Each attempt starts empty, so the remains of a refused or late answer are not joined to
        // the next one.
        resetReception();
        m_answerComplete = false;
        qDebug() << "Send=[" << frame << "]";
        if (writeFrame(frame) == frame.size()) {
            const QString answer = waitAnswer();
            qDebug() << "Receive=[" << answer << "]";
            if (answer == QLatin1String(AcknowledgeAnswer))
                return true;
            qCritical() << "Ack receive error" << answer;
        } else {
            qCritical() << "write error";
            pause(WriteErrorPauseMs);
        }
    }
    return false;
}

bool VyrFleet::sendFirmware(int first, int end)
{
    const int count = packetCount();
    // An end of 0 passes only together with a first of 0. A first equal to count is accepted: no
    // packet is sent then, but the announcement and the status polling still take place.
    if (first < 0 || first > count || first > end) {
        qCritical() << "Start/end parameters inconsistancy" << "size=" << count << "start=" << first << "End=" << end;
        return false;
    }
    // Announcing an update of 0 bytes would leave the sign waiting for it.
    if (count == 0) {
        qWarning() << "Nothing to do ?";
        return false;
    }
    if (!initTransfer()) {
        qCritical() << "Error while initializing transfert - [Abort]";
        return false;
    }

    auto progress = std::make_unique<QProgressDialog>(tr("Téléchargement du logiciel..."), tr("Abandonner"), 0, count);
    progress->setWindowTitle(tr("Envoi du logiciel %1").arg(m_firmwareName ? *m_firmwareName : QString()));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(0);
    progress->setValue(first);
    progress->show();

    // With 10 packets, an end of 0 or 12 becomes 10.
    if (end == 0 || end > count)
        end = count;
    // The port cannot be null here: initTransfer() succeeds only after a complete write, which
    // needs one.
    m_port->setReceiveBufferSize(TransferReceiveBufferSize);
    resetReception();

    qDebug() << "Start sending" << end << "packet from" << first;
    m_currentPacket = first;
    bool acknowledged = true;
    while (m_currentPacket < end && acknowledged && !progress->wasCanceled()) {
        progress->setLabelText(tr("Paquet %1/%2 (total=%3)").arg(m_currentPacket).arg(end).arg(count));
        m_packets.setPacketNumber(m_currentPacket);
        const QByteArray frame = m_packets.setRequest().toLatin1() + '\r';
        // Stays false when all attempts fail, which also ends the outer loop.
        acknowledged = false;
        for (int left = Attempts; left > 0 && !acknowledged; --left) {
            // The outer loop has just checked for a cancel before the first attempt; later ones
            // check again, since waitAnswer() processes events and may have delivered the click.
            if (left < Attempts && progress->wasCanceled())
                break;
            qDebug() << QStringLiteral("packet #%1").arg(m_currentPacket, 4, 10, QLatin1Char('0')) << "Send=[" << frame
                     << "]" << frame.size() << left;
            clearAnswer();
            if (writeFrame(frame) == frame.size()) {
                const QString answer = waitAnswer();
                if (answer == QLatin1String(AcknowledgeAnswer)) {
                    // Advances only on an acknowledgement, so the final comparison with end proves
                    // that no packet was skipped.
                    ++m_currentPacket;
                    acknowledged = true;
                } else {
                    qCritical() << "Ack receive error" << answer;
                }
            } else {
                qCritical() << "write error";
                resetReception();
                pause(WriteErrorPauseMs);
            }
        }
        progress->setValue(m_currentPacket);
    }

    // Must be read before setValue(count): reaching the maximum resets the dialog, and a reset
    // clears its cancelled flag.
    const bool cancelled = progress->wasCanceled();
    progress->setValue(count);
    bool statusRead = false;
    // The status is polled even when a packet was not acknowledged, but the result is false in
    // that case.
    if (!cancelled)
        statusRead = waitFinalStatus(StatusSeconds);
    progress->close();
    return !cancelled && acknowledged && m_currentPacket == end && statusRead;
}

// Polls at least once and goes on for the full time even after an answer. The status text is
// logged, not interpreted. A poll that times out with nothing replaces an earlier answer by an
// empty one, while a failed write keeps it.
bool VyrFleet::waitFinalStatus(int seconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    const QByteArray request = m_status.getRequest().toLatin1() + '\r';
    QString status;
    do {
        resetReception();
        m_answerComplete = false;
        qInfo() << "Checking for final status";
        if (writeFrame(request) == request.size()) {
            status = waitAnswer();
            pause(StatusPauseMs);
        } else {
            qCritical() << "Cannot ask for final status\u2665 ?";
        }
        qDebug() << "Status=" << status;
    } while (elapsed.elapsed() < VyrClock::delay(seconds * 1000));
    return !status.isEmpty();
}
