// The request and answer engine: one command, its answer gathered by receiveData(), the
// sign's flow-control pauses answered, up to three attempts. An answer given up before its
// end is drained from the line before the next request, so that it is never taken for the
// answer of another; a line that drops ends the exchange at once.
#include "mainwindow.h"

#include "apppaths.h"
#include "audit.h"
#include "clock.h"
#include "console.h"
#include "modeflags.h"
#include "packetcodec.h"
#include "portmanager.h"
#include "qtprogress.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

namespace {

constexpr int Attempts = 3;
constexpr int TickMs = 100;
constexpr int WriteErrorPauseMs = 500;
constexpr int DecodeErrorPauseMs = 20;
constexpr int XonWrites = 3;
constexpr int LongTimeoutSeconds = 6;
const char EndOfDiagnostic[] = "ENDED";
// Draining the line after an abandoned answer: the line is quiet once no byte came for
// DrainQuietMs. An answer that had not begun when it was given up may still come from a
// sign that answers slowly: it is waited for LateAnswerMs from the abandon. No drain lasts
// longer than DrainLimitMs.
constexpr int DrainQuietMs = 300;
constexpr int LateAnswerMs = 3000;
constexpr int DrainLimitMs = 30000;
constexpr int LateAnswerShown = 80;

bool isStatisticsTransfer(QorvFrame::FunctionCode code)
{
    return code == QorvFrame::STATS_GET || code == QorvFrame::STATS_GPS || code == QorvFrame::STATS_READ
           || code == QorvFrame::STATS_FLOW;
}

// Binary answers may be long: their time-out counts the silence of the line, not the time
// since the request.
bool measuresSilence(QorvFrame::FunctionCode code)
{
    return isStatisticsTransfer(code);
}

// The event loop of a wait for the line, run until `done` says so: woken by received data
// (through `wake`, set while it runs), by the 100 ms tick, which calls `onTick` first, and
// by the caller's cancel.
void waitOnLine(QEventLoop *&wake, QProgressDialog *progress, const std::function<void()> &onTick,
                const std::function<bool()> &done)
{
    QEventLoop wait;
    QTimer tick;
    if (onTick)
        QObject::connect(&tick, &QTimer::timeout, &wait, onTick);
    QObject::connect(&tick, &QTimer::timeout, &wait, &QEventLoop::quit);
    if (progress)
        QObject::connect(progress, &QProgressDialog::canceled, &wait, &QEventLoop::quit);
    tick.start(VyrClock::delay(TickMs));
    wake = &wait;
    while (!done())
        wait.exec();
    wake = nullptr;
}

bool hasStatisticsDump(QorvFrame::FunctionCode code)
{
    return code == QorvFrame::STATS_GET || code == QorvFrame::STATS_GPS;
}

// What logs and the console may show of a request: its command word alone when it carries
// the session password.
QString shownRequest(const QByteArray &bytes)
{
    return PacketCodec::carriesSessionPassword(bytes) ? QStringLiteral("SBTPW") : QString::fromLatin1(bytes);
}

} // namespace

void MainWindow::echoRequest(const QByteArray &bytes)
{
    if (pConsole)
        pConsole->appendData(PacketCodec::carriesSessionPassword(bytes) ? QByteArray("SBTPW") : bytes);
}

void MainWindow::pauseWithEvents(int productionMs)
{
    QEventLoop pause;
    QTimer::singleShot(VyrClock::delay(productionMs), &pause, &QEventLoop::quit);
    pause.exec();
}

bool MainWindow::writeXon()
{
    PortManager *manager = portManager();
    const QByteArray xon(1, currentFrame.getXonByte());
    for (int attempt = 0; attempt < XonWrites; ++attempt) {
        currentFrame.setFlowPaused(false);
        if (pConsole)
            pConsole->appendData("<XON>");
        if (manager && manager->write(xon) > 0)
            return true;
        qWarning().noquote() << "Write error packet lost=[" << xon.toHex() << "]=" << 1;
        pauseWithEvents(WriteErrorPauseMs);
    }
    return false;
}

bool MainWindow::exchangeFrame(QorvFrame::FunctionCode code, QorvFrame *source, QProgressDialog *progress, bool flag)
{
    // The request builder takes no flag; callers keep passing it.
    Q_UNUSED(flag)
    if (fExchangeRunning) {
        qWarning() << "Exchange of code" << int(code) << "refused: another exchange waits for its answer";
        return false;
    }
    // Held from here: the box of an unbuildable request runs an event loop too.
    fExchangeRunning = true;
    struct RunningFlag
    {
        bool &running;
        ~RunningFlag() { running = false; }
    } runningFlag {fExchangeRunning};
    // A lost line found by this exchange is told when it ends, unless a sequence runs it.
    const LinkSequence sequence(*this);
    if (!source)
        source = &currentFrame;
    if (fLineLost) {
        qWarning().noquote() << "Frame [" << QorvFrame::commandWord(code)
                             << "] not sent: the line to the sign is lost - [Abort]";
        return false;
    }

    fShowReceived = !isStatisticsTransfer(code);
    fGprsDiagnosticExchange = false;
    currentFrame.setAnswerText(QString());
    currentFrame.setAnswerBytes(QByteArray());
    pTimeoutBar->reset();
    pTimeoutBar->show();
    if (pQtProgress)
        pQtProgress->setText(source->getFunctionDescription(code));

    QString request;
    if (!source->buildRequest(ushort(source->getMode()), code, &request)) {
        QMessageBox::critical(this, tr("Vyrcom"), tr("Erreur interne - contactez votre revendeur"), QMessageBox::Ok);
        pTimeoutBar->hide();
        return false;
    }

    if (code == QorvFrame::GTIME && fDetecting) {
        currentFrame.setTimeout(wDiscoveryTimeout);
    } else if (code == QorvFrame::SCALD || code == QorvFrame::SCREN) {
        qDebug() << "Changing receive time-out to" << LongTimeoutSeconds;
        currentFrame.setTimeout(LongTimeoutSeconds);
    }

    const bool diagnostic = code == QorvFrame::GDGSM_DIAG;
    fGprsDiagnosticExchange = diagnostic;
    const QByteArray bytes = request.toLatin1() + '\r';
    const QString shown = shownRequest(request.toLatin1());
    bool success = false;

    const bool silenceTimeout = measuresSilence(code);
    for (int attempt = 1; attempt <= Attempts && !fLineLost; ++attempt) {
        // For the GPRS diagnostic the sign's packets belong to the request that runs.
        if (!diagnostic && !drainAbandonedAnswer(progress))
            break;
        pTimeoutBar->setRange(0, source->getTimeout() * 10);
        PortManager *manager = portManager();
        const bool diagnosticRunning = diagnostic && currentFrame.getGprsDiagnosticState() == 1;
        if (diagnostic) {
            qDebug().noquote() << "Flush blocked : GPRS diagnostic running ... [" << currentFrame.answerText()
                     << "] eol=" << currentFrame.isAnswerComplete();
            if (!diagnosticRunning) {
                currentFrame.setAnswerText(QString());
                currentFrame.setAnswerBytes(QByteArray());
            }
        } else {
            if (manager)
                manager->flush();
            currentFrame.setAnswerText(QString());
            currentFrame.setAnswerBytes(QByteArray());
        }
        currentFrame.setAnswerComplete(false);
        currentFrame.setFlowPaused(false);

        if (diagnosticRunning) {
            qDebug() << "Emission blocked : GPRS diagnostic running ..." << int(code) << "Status="
                     << currentFrame.getGprsDiagnosticState();
        } else {
            qDebug().noquote() << "Send=[" << shown << "]=" << bytes.size() << "(" << attempt << ")";
            echoRequest(bytes);
            if (!manager || manager->write(bytes) <= 0) {
                qWarning().noquote() << "Write error packet lost=[" << shown << "]=" << bytes.size();
                if (!fLineLost)
                    pauseWithEvents(WriteErrorPauseMs);
                if (fLineLost || (progress && progress->wasCanceled()))
                    break;
                continue;
            }
        }

        if (pQtProgress)
            pQtProgress->stepEmission();

        int xonCount = 0;
        quint64 received = iReceivedBytes;
        quint64 seen = iReceivedBytes;
        bool released = false; // an XON went out and the sign has sent nothing since
        waitOnLine(pExchangeWait, progress, [this] { updateProgressBar(); }, [&] {
            if (iReceivedBytes != seen) {
                seen = iReceivedBytes;
                released = false;
            }
            if (currentFrame.isFlowPaused()) {
                ++xonCount;
                writeXon();
                released = true;
                pTimeoutBar->setValue(0);
            }
            if (silenceTimeout && iReceivedBytes != received) {
                // Still arriving: the count starts again, as after a pause of the sign.
                received = iReceivedBytes;
                pTimeoutBar->setValue(0);
            }
            const bool cancelled = progress && progress->wasCanceled();
            if (diagnostic && currentFrame.isAnswerComplete()
                && !currentFrame.answerText().contains(QLatin1String(EndOfDiagnostic)))
                currentFrame.setAnswerComplete(false);
            return pTimeoutBar->value() >= pTimeoutBar->maximum() || currentFrame.isAnswerComplete() || cancelled
                   || fLineLost;
        });
        pTimeoutBar->reset();

        if (fLineLost) {
            qWarning().noquote() << "Line to the sign lost while waiting for the answer to [" << shown << "] - [Abort]";
            break;
        }
        bool decoded = false;
        if (!currentFrame.isAnswerComplete()) {
            qDebug() << "Réception suspecte size=" << currentFrame.answerBytes().size();
            qDebug().noquote() << "Réception suspecte Receive=[" << currentFrame.answerBytes().toHex() << "]";
            qDebug() << "Fin de trame manquante";
            if (pQtProgress)
                pQtProgress->stepErrors();
            if (!diagnostic) {
                abandonAnswer();
                fLateAfterXon = released;
            }
        } else {
            fSignAnswered = true;
            if (fShowReceived)
                qDebug().noquote() << "Receive=[" << currentFrame.answerText() << "]";
            if (xonCount > 0)
                qDebug() << "Flow control : nb xon=" << xonCount;
            if (QORV_DEBUGMODE() && QORV_RECORDMODE())
                QorvFrame::appendTransactionLog(currentFrame.answerBytes(), QORV_LOGDIR() + QStringLiteral("trans.log"));
            if (diagnostic) {
                qDebug() << "Checking multi-packet GPRS audit responses ...";
                if (currentFrame.answerText().contains(QLatin1String(EndOfDiagnostic))) {
                    currentFrame.processGprsDiagnosticAnswer(code);
                    decoded = true;
                }
            } else {
                decoded = currentFrame.processAnswer(code);
            }
            if (!decoded) {
                qDebug() << "Error : Remaining try #" << (Attempts - attempt) << "- waiting " << 500 << " ms.";
                pauseWithEvents(DecodeErrorPauseMs);
                qDebug() << "Fin inter-trame";
            }
        }
        if (hasStatisticsDump(code) && QORV_DEBUGMODE()) {
            qDebug().noquote() << "Data=[" << currentFrame.answerBytes().toHex(' ') << "]";
            currentFrame.appendStatisticsLog(currentFrame.answerText(),
                                             QStringLiteral("%1%2.log")
                                                 .arg(QORV_LOGDIR(), currentFrame.getStatisticsFileName()));
        }

        QCoreApplication::processEvents();
        if (decoded || (progress && progress->wasCanceled())) {
            success = decoded;
            break;
        }
    }

    if (!success)
        qWarning().noquote() << "Frame [" << shown << "] not supported";
    if (pAudit && code != QorvFrame::SBTPW)
        pAudit->addHistory(int(code), currentFrame.getFunctionDescription(code), request,
                           hasStatisticsDump(code) ? QStringLiteral(" n/a ") : currentFrame.answerText(), success);
    pTimeoutBar->hide();
    return success;
}

void MainWindow::receiveData()
{
    PortManager *manager = portManager();
    if (!manager)
        return;
    // Reading waits for the port thread in an event loop, where the next readyRead arrives:
    // a nested read would append a later chunk before this one. It is left to this call.
    if (fReceiving) {
        fReceivePending = true;
        return;
    }
    fReceiving = true;
    do {
        fReceivePending = false;
        appendReceived(manager->readAll());
    } while (fReceivePending);
    fReceiving = false;
}

void MainWindow::appendReceived(QByteArray chunk)
{
    if (chunk.isEmpty())
        return;
    iReceivedBytes += quint64(chunk.size());
    if (pConsole)
        pConsole->appendData(fShowReceived ? chunk : QByteArray("."));
    if (fAnswerAbandoned) {
        discardLateBytes(chunk);
        if (pExchangeWait)
            pExchangeWait->quit();
        return;
    }
    if (chunk.endsWith('\r') || chunk.endsWith('\n')) {
        currentFrame.setAnswerComplete(true);
        if (!fGprsDiagnosticExchange)
            chunk.chop(1);
    }
    if (chunk.endsWith(char(0x1C)) || chunk.endsWith('\t')) {
        currentFrame.setFlowPaused(true);
        chunk.chop(1);
    }
    currentFrame.setAnswerBytes(currentFrame.answerBytes() + chunk);
    const int zero = chunk.indexOf('\0');
    currentFrame.setAnswerText(currentFrame.answerText() + QString::fromUtf8(zero >= 0 ? chunk.left(zero) : chunk));
    if (pExchangeWait)
        pExchangeWait->quit();
}

void MainWindow::abandonAnswer()
{
    fAnswerAbandoned = true;
    // Bytes of it had come: the rest, if any, follows them without a pause.
    fLateBytes = !currentFrame.answerBytes().isEmpty();
    if (fLateBytes)
        ++iLateAnswers;
    lastLateByte.start();
    abandonedSince.start();
    lateAnswerHead.clear();
    iLateAnswerSize = 0;
}

void MainWindow::discardLateBytes(const QByteArray &chunk)
{
    // The first bytes of an answer that began after its wait was given up.
    if (!fLateBytes)
        ++iLateAnswers;
    fLateBytes = true;
    fLateAfterXon = false;
    lastLateByte.start();
    // A pause point: the sign holds the rest until its XON; the drain sends it, so that the
    // answer runs to its end instead of standing in front of the next one.
    if (chunk.endsWith(char(0x1C)) || chunk.endsWith('\t'))
        currentFrame.setFlowPaused(true);
    iLateAnswerSize += chunk.size();
    if (lateAnswerHead.size() < LateAnswerShown)
        lateAnswerHead += chunk.left(LateAnswerShown - lateAnswerHead.size());
    if (!chunk.endsWith('\r') && !chunk.endsWith('\n'))
        return;
    qWarning().noquote() << "Late answer discarded size=" << iLateAnswerSize << "[" << shownRequest(lateAnswerHead.trimmed())
                         << "] - [Ignore]";
    lateAnswerHead.clear();
    iLateAnswerSize = 0;
}

bool MainWindow::drainAbandonedAnswer(QProgressDialog *progress)
{
    if (!fAnswerAbandoned)
        return !fLineLost;
    qDebug() << "Draining the line after an abandoned answer";
    const qint64 quietMs = VyrClock::delay(DrainQuietMs);
    const qint64 lateMs = VyrClock::delay(LateAnswerMs);
    const qint64 limitMs = VyrClock::delay(DrainLimitMs);
    QElapsedTimer drain;
    drain.start();
    bool drained = false;
    waitOnLine(pExchangeWait, progress, nullptr, [&] {
        if (fLineLost || (progress && progress->wasCanceled()))
            return true;
        if (currentFrame.isFlowPaused()) {
            writeXon();
            fLateAfterXon = true;
        }
        // A sign released from a pause point sends on: its silence is a slow answer, waited
        // for as one. A detection that has met no sign yet on this port has no late answer
        // to wait for: each silent speed would otherwise cost the late answer's wait as well.
        const bool quiet = fLateBytes ? lastLateByte.elapsed() >= (fLateAfterXon ? lateMs : quietMs)
                                      : (fDetecting && !fSignAnswered) || abandonedSince.elapsed() >= lateMs;
        const bool tooLong = !quiet && drain.elapsed() >= limitMs;
        if (tooLong)
            qWarning() << "The line still carries data after" << limitMs << "ms of drain - next request sent";
        drained = quiet || tooLong;
        return drained;
    });
    if (!drained)
        return false;
    if (iLateAnswerSize > 0)
        qWarning() << "Late answer discarded size=" << iLateAnswerSize << "(incomplete) - [Ignore]";
    qDebug() << "Line drained in" << drain.elapsed() << "ms [Ok]";
    fAnswerAbandoned = false;
    fLateBytes = false;
    fLateAfterXon = false;
    lateAnswerHead.clear();
    iLateAnswerSize = 0;
    currentFrame.setAnswerText(QString());
    currentFrame.setAnswerBytes(QByteArray());
    currentFrame.setAnswerComplete(false);
    currentFrame.setFlowPaused(false);
    return true;
}

void MainWindow::endLinkSequence()
{
    if (--iLinkSequences > 0)
        return;
    iLinkSequences = 0;
    if (fLineLost && !fLineLostReported)
        reportLineLost();
}

void MainWindow::updateProgressBar()
{
    pTimeoutBar->setValue(pTimeoutBar->value() + 1);
}

void MainWindow::setTimeoutTimer(bool state)
{
    Q_UNUSED(state)
}
