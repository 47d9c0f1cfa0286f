// The request and answer engine: one command, its answer gathered by receiveData(), the
// sign's flow-control pauses answered, up to three attempts. Every attempt stays owed an
// answer (OutstandingAnswers) until its answer came or the line was quiet for longer than
// that answer could take: an answer that comes late is its request's when nothing was sent
// since, and is read and thrown away when it belongs to an earlier request or attempt, so
// that it is never taken for the answer of another; a line that drops ends the exchange at
// once. An attempt whose answer names nothing (a plain "OK", an older sign's day) stays owed
// until its answer came or a later request's answer, told by its words, shows the sign past
// it: before such a request, while such answers are owed, the sign's clock is read for that.
// The erase is written once and waits its own time-out; an older sign's day read is waited
// for again, not sent again, while its answer may still come; a statistics answer is whole at
// the size its header announces.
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

#include <algorithm>
#include <cctype>

namespace {

constexpr int Attempts = 3;
constexpr int TickMs = 100;
constexpr int WriteErrorPauseMs = 500;
constexpr int DecodeErrorPauseMs = 20;
constexpr int XonWrites = 3;
constexpr int LongTimeoutSeconds = 6;
const char EndOfDiagnostic[] = "ENDED";
// An attempt's answer is owed until the line has been quiet for LateAnswerFactor times its
// time-out; no wait for an answer or a drain lasts longer than DrainLimitMs.
constexpr int LateAnswerFactor = 2;
constexpr int DrainLimitMs = 30000;
constexpr int LateAnswerShown = 80;
// The time-out of the clock read that shows where the sign is among the answers owed.
constexpr int ClockProbeSeconds = 3;

bool isStatisticsTransfer(QorvFrame::FunctionCode code)
{
    return code == QorvFrame::STATS_GET || code == QorvFrame::STATS_GPS || code == QorvFrame::STATS_READ
           || code == QorvFrame::STATS_FLOW;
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

bool endsAnswer(const QByteArray &bytes)
{
    return bytes.endsWith('\r') || bytes.endsWith('\n');
}

bool endsAtPausePoint(const QByteArray &bytes)
{
    return bytes.endsWith(char(0x1C)) || bytes.endsWith('\t');
}

// A chunk cut after each line end that more bytes follow (CR LF stays one end): no answer
// holds a line end but its last (a day's bytes hold no control byte either), so that each
// piece is one answer or its start.
QList<QByteArray> answerPieces(const QByteArray &chunk)
{
    QList<QByteArray> pieces;
    int start = 0;
    for (int i = 0; i + 1 < chunk.size(); ++i) {
        const char c = chunk.at(i);
        const char next = chunk.at(i + 1);
        if ((c == '\r' || c == '\n') && next != '\r' && next != '\n') {
            pieces << chunk.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    pieces << chunk.mid(start);
    return pieces;
}

// Binary answers may be long: while they keep arriving their wait has no end but silence.
bool mayRunLong(QorvFrame::FunctionCode code)
{
    return isStatisticsTransfer(code);
}

// An answer that says nothing of the request it answers.
bool isPlainAnswer(const QString &text)
{
    return text == QLatin1String("OK") || text == QLatin1String("OK-STORED") || text == QLatin1String("OK-CLOSE")
           || text == QLatin1String("NO");
}

bool hasStatisticsDump(QorvFrame::FunctionCode code)
{
    return code == QorvFrame::STATS_GET || code == QorvFrame::STATS_GPS;
}

// The mark of the erase's attempt among those owed an answer.
constexpr int EraseTag = 1;

// What an attempt's answer says of its request. A read's data answer names it; an older
// sign's day names no day; a command whose only answer is a plain word names nothing; the
// erase may get a bare "OK" as well as its own words.
OutstandingAnswers::AnswerKind answerKind(QorvFrame::FunctionCode code)
{
    OutstandingAnswers::AnswerKind kind;
    if (code == QorvFrame::STATS_CLEAR) {
        kind.namesRequest = false;
        kind.ownAnswers = {"OK-STATS-CLEAR", "OK-STATS-CLR", "OK-STATS-NOMEM"};
        kind.tag = EraseTag;
    } else if (hasStatisticsDump(code)) {
        kind.namesRequest = false;
        kind.ownAnswers = {"OK-STATS-GPS-", "OK-STATS-GET-"};
    } else if (!QorvFrame::answerRow(code) && code != QorvFrame::GDGSM_DIAG) {
        kind.namesRequest = false;
    }
    return kind;
}

bool isHexDigits(const QByteArray &bytes)
{
    return !bytes.isEmpty()
           && std::all_of(bytes.begin(), bytes.end(), [](char c) { return std::isxdigit(uchar(c)) != 0; });
}

bool isDecimalDigits(const QByteArray &bytes)
{
    return !bytes.isEmpty()
           && std::all_of(bytes.begin(), bytes.end(), [](char c) { return std::isdigit(uchar(c)) != 0; });
}

// The longest header of a statistics answer: the first bytes that tell its size.
constexpr int StatisticsHeaderBytes = 36;

// The whole size of a statistics answer as its header announces it, without its line end:
// an older sign's header holds 8 decimal digits, a V5 day read's 6 hexadecimal ones. -1 while
// the header is still arriving, or for other answers; the header's own length when it
// cannot be read, so that the answer ends there (`readable` then false).
qint64 announcedAnswerSize(QorvFrame::FunctionCode code, const QByteArray &bytes, bool *readable)
{
    *readable = false;
    if (hasStatisticsDump(code)) {
        // "OK-STATS-GPS-", the length, then "-" and the data unless the length is 0.
        constexpr int Header = 21;
        if (bytes.size() < Header)
            return -1;
        const QByteArray digits = bytes.mid(13, 8);
        if ((!bytes.startsWith("OK-STATS-GPS-") && !bytes.startsWith("OK-STATS-GET-")) || !isDecimalDigits(digits))
            return Header;
        *readable = true;
        const qint64 length = digits.toLongLong();
        return length == 0 ? Header : Header + 1 + length;
    }
    if (code == QorvFrame::STATS_READ) {
        // "OK-STATS-READ-bs-ddMMyy-bbbb-ssssss-", then the data.
        constexpr int Header = StatisticsHeaderBytes;
        if (bytes.size() < Header)
            return -1;
        const QByteArray digits = bytes.mid(29, 6);
        if (!bytes.startsWith("OK-STATS-READ-") || bytes.at(35) != '-' || !isHexDigits(digits))
            return Header;
        *readable = true;
        return Header + digits.toLongLong(nullptr, 16);
    }
    return -1;
}

bool isLineEndOnly(const QByteArray &bytes)
{
    return !bytes.isEmpty()
           && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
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
        // The sign's answer goes on from here: its silence counts from the XON.
        outstandingAnswers.lineActive(lineNow());
        if (pConsole)
            pConsole->appendData("<XON>");
        if (manager && manager->write(xon) > 0)
            return true;
        qWarning().noquote() << "Write error packet lost=[" << xon.toHex() << "]=" << 1;
        pauseWithEvents(WriteErrorPauseMs);
    }
    return false;
}

MainWindow::EraseAnswer MainWindow::exchangeStatsClear(const std::function<bool()> &beforeRequest)
{
    const EraseAnswer answer = runExchange(QorvFrame::STATS_CLEAR, &currentFrame, nullptr, beforeRequest);
    const QString text = currentFrame.answerText();
    switch (answer) {
    case EraseAnswer::Confirmed:
        qDebug() << "Statistics erase confirmed by the sign [Ok]";
        break;
    case EraseAnswer::NotConfirmed:
        qWarning().noquote() << "Statistics erase sent but not confirmed:"
                             << (fLineLost ? QStringLiteral("the line dropped after the request")
                                 : !currentFrame.isAnswerComplete()
                                     ? QStringLiteral("no answer within its time-out")
                                     : QStringLiteral("its answer [%1] does not confirm it").arg(text))
                             << "- the sign may have erased its statistics";
        break;
    case EraseAnswer::Failed:
        qWarning().noquote() << "Statistics erase not done:"
                             << (text == QLatin1String("NO") ? QStringLiteral("the sign refused it")
                                                             : QStringLiteral("the request was not sent"));
        break;
    }
    return answer;
}

bool MainWindow::takeLateEraseAnswer(EraseAnswer *answer)
{
    if (!fLateEraseAnswer)
        return false;
    fLateEraseAnswer = false;
    if (answer)
        *answer = lateEraseAnswer;
    return true;
}

bool MainWindow::exchangeFrame(QorvFrame::FunctionCode code, QorvFrame *source, QProgressDialog *progress, bool flag)
{
    // The request builder takes no flag; callers keep passing it.
    Q_UNUSED(flag)
    return runExchange(code, source, progress) == EraseAnswer::Confirmed;
}

MainWindow::EraseAnswer MainWindow::runExchange(QorvFrame::FunctionCode code, QorvFrame *source,
                                                QProgressDialog *progress, const std::function<bool()> &beforeWrite)
{
    if (fExchangeRunning) {
        qWarning() << "Exchange of code" << int(code) << "refused: another exchange waits for its answer";
        return EraseAnswer::Failed;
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
        return EraseAnswer::Failed;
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
        return EraseAnswer::Failed;
    }

    if (code == QorvFrame::GTIME && fDetecting) {
        currentFrame.setTimeout(wDiscoveryTimeout);
    } else if (code == QorvFrame::SCALD || code == QorvFrame::SCREN) {
        qDebug() << "Changing receive time-out to" << LongTimeoutSeconds;
        currentFrame.setTimeout(LongTimeoutSeconds);
    }

    fGprsDiagnosticExchange = code == QorvFrame::GDGSM_DIAG;
    runningCode = code;
    const QByteArray bytes = request.toLatin1() + '\r';
    outstandingAnswers.beginExchange();
    const EraseAnswer end = runAttempts(code, source, progress, bytes, beforeWrite);
    const bool success = end == EraseAnswer::Confirmed;

    if (!success)
        qWarning().noquote() << "Frame [" << shownRequest(request.toLatin1()) << "] not supported";
    if (pAudit && code != QorvFrame::SBTPW)
        pAudit->addHistory(int(code), currentFrame.getFunctionDescription(code), request,
                           hasStatisticsDump(code) ? QStringLiteral(" n/a ") : currentFrame.answerText(), success);
    pTimeoutBar->hide();
    return end;
}

MainWindow::EraseAnswer MainWindow::runAttempts(QorvFrame::FunctionCode code, QorvFrame *source,
                                                QProgressDialog *progress, const QByteArray &bytes,
                                                const std::function<bool()> &beforeWrite)
{
    const bool diagnostic = code == QorvFrame::GDGSM_DIAG;
    // The erase is written once: an answer that may come late must not meet a second one.
    const bool writtenOnce = code == QorvFrame::STATS_CLEAR;
    // An older sign's day answer names no day: while the answer of an attempt may still come,
    // another one is not sent, lest two answers of one day stand for two days.
    const bool waitsForOwed = hasStatisticsDump(code);
    const QString shown = shownRequest(bytes.chopped(1));
    const OutstandingAnswers::AnswerKind kind = answerKind(code);
    bool written = false;
    bool success = false;
    bool refused = false;
    bool probed = false;
    bool prepared = !beforeWrite;

    for (int attempt = 1; attempt <= Attempts && !fLineLost; ++attempt) {
        const bool waitAgain = written && waitsForOwed && outstandingAnswers.waitAgain(lineNow());
        // For the GPRS diagnostic the sign's packets belong to the request that runs.
        if (!waitAgain && !diagnostic && !settleLine(progress))
            break;
        if (!waitAgain && !diagnostic && !probed && !kind.namesRequest && outstandingAnswers.namelessOwed()) {
            probed = true;
            askWhereTheSignIs(progress);
            if (fLineLost || (progress && progress->wasCanceled()))
                break;
        }
        pTimeoutBar->setRange(0, source->getTimeout() * 10);
        const bool diagnosticRunning = diagnostic && currentFrame.getGprsDiagnosticState() == 1;
        if (diagnostic) {
            qDebug().noquote() << "Flush blocked : GPRS diagnostic running ... [" << currentFrame.answerText()
                     << "] eol=" << currentFrame.isAnswerComplete();
            if (!diagnosticRunning) {
                currentFrame.setAnswerText(QString());
                currentFrame.setAnswerBytes(QByteArray());
            }
        } else {
            // Not flushed: what the port holds is read by the wait, a pause point among it
            // answered.
            currentFrame.setAnswerText(QString());
            currentFrame.setAnswerBytes(QByteArray());
        }
        currentFrame.setAnswerComplete(false);
        currentFrame.setFlowPaused(false);

        // What must be on record before the request goes out, written once the line is
        // settled, right before the first write.
        if (!prepared && !waitAgain && !diagnosticRunning) {
            prepared = true;
            if (!beforeWrite()) {
                qWarning().noquote() << "Frame [" << shown << "] not sent: what must precede it was not recorded - [Abort]";
                break;
            }
        }
        if (waitAgain) {
            qDebug().noquote() << "The answer to [" << shown << "] may still come: waited for again, not sent again ("
                               << attempt << ")";
        } else if (diagnosticRunning) {
            qDebug() << "Emission blocked : GPRS diagnostic running ..." << int(code) << "Status="
                     << currentFrame.getGprsDiagnosticState();
        } else if (!sendAttempt(bytes, attempt, diagnostic, answerWindowMs(source->getTimeout()), kind)) {
            if (fLineLost || (progress && progress->wasCanceled()))
                break;
            continue;
        } else {
            written = true;
            if (writtenOnce)
                fLateEraseAnswer = false;
        }

        if (pQtProgress)
            pQtProgress->stepEmission();

        const int xonCount = waitForAnswer(progress, code);

        if (fLineLost) {
            qWarning().noquote() << "Line to the sign lost while waiting for the answer to [" << shown << "] - [Abort]";
            break;
        }
        const bool decoded = decodeAttempt(code, source, attempt, xonCount);
        refused = currentFrame.isAnswerComplete() && currentFrame.isAnswerRefused();

        QCoreApplication::processEvents();
        if (decoded || (progress && progress->wasCanceled())) {
            success = decoded;
            // An answer that names its request lets a later one of the same exchange be told
            // by its words; a plain "OK" cannot be, so the attempts it may stand for keep
            // their places until the sign is seen past them.
            if (decoded && !diagnostic && !isPlainAnswer(currentFrame.answerText()))
                outstandingAnswers.exchangeAnswered();
            break;
        }
        if (written && writtenOnce)
            break;
    }
    if (success)
        return EraseAnswer::Confirmed;
    // Sent and not refused in the sign's own words: the sign may have done it.
    return written && writtenOnce && !refused ? EraseAnswer::NotConfirmed : EraseAnswer::Failed;
}

void MainWindow::askWhereTheSignIs(QProgressDialog *progress)
{
    qDebug() << "Answers that name no request are still owed: the sign's clock is asked first";
    // An exchange of its own, earlier than the request's: its answer, late or not, is never
    // that one's.
    outstandingAnswers.beginExchange();
    currentFrame.setAnswerText(QString());
    currentFrame.setAnswerBytes(QByteArray());
    currentFrame.setAnswerComplete(false);
    currentFrame.setFlowPaused(false);
    pTimeoutBar->setRange(0, ClockProbeSeconds * 10);
    const QByteArray bytes = QorvFrame::commandWord(QorvFrame::GTIME).toLatin1() + '\r';
    const QorvFrame::FunctionCode request = runningCode;
    runningCode = QorvFrame::GTIME;
    if (sendAttempt(bytes, 1, false, answerWindowMs(ClockProbeSeconds), OutstandingAnswers::AnswerKind()))
        waitForAnswer(progress, QorvFrame::GTIME);
    runningCode = request;
    if (currentFrame.isAnswerComplete())
        qDebug().noquote() << "Receive=[" << currentFrame.answerText() << "]";
    outstandingAnswers.beginExchange();
}

// One attempt's request written, owed its answer from then on; false, after the pause of a
// write error, when it could not be written.
bool MainWindow::sendAttempt(const QByteArray &bytes, int attempt, bool diagnostic, qint64 windowMs,
                             const OutstandingAnswers::AnswerKind &kind)
{
    const QString shown = shownRequest(bytes.chopped(1));
    qDebug().noquote() << "Send=[" << shown << "]=" << bytes.size() << "(" << attempt << ")";
    echoRequest(bytes);
    // Owed from before the write: the write waits for the port thread in an event loop,
    // where a quick answer may already arrive.
    if (!diagnostic)
        outstandingAnswers.sent(lineNow(), windowMs, kind);
    fTakingAnswer = true;
    PortManager *manager = portManager();
    if (manager && manager->write(bytes) > 0)
        return true;
    fTakingAnswer = false;
    if (!diagnostic)
        outstandingAnswers.withdrawLatest();
    qWarning().noquote() << "Write error packet lost=[" << shown << "]=" << bytes.size();
    if (!fLineLost)
        pauseWithEvents(WriteErrorPauseMs);
    return false;
}

// The attempt's answer, if whole, logged and decoded into the main window's model.
bool MainWindow::decodeAttempt(QorvFrame::FunctionCode code, QorvFrame *source, int attempt, int xonCount)
{
    const bool diagnostic = code == QorvFrame::GDGSM_DIAG;
    bool decoded = false;
    if (!currentFrame.isAnswerComplete()) {
        qDebug() << "Réception suspecte size=" << currentFrame.answerBytes().size();
        qDebug().noquote() << "Réception suspecte Receive=[" << currentFrame.answerBytes().toHex() << "]";
        qDebug() << "Fin de trame manquante";
        if (pQtProgress)
            pQtProgress->stepErrors();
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
            // A data answer that names another request, or that cannot be read, may stand
            // for an earlier one: this attempt's own may follow within its time-out, and is
            // let come first. A refusal or an error word is the request's own.
            // The erase asks nothing again: its attempt's answer, whatever it says, was its own.
            if (!diagnostic && code != QorvFrame::STATS_CLEAR && !currentFrame.isAnswerRefused()
                && currentFrame.answerText().startsWith(QLatin1String("OK-")))
                outstandingAnswers.owedAgain(lineNow(), VyrClock::delay(qMax(1, source->getTimeout()) * 1000));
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
    return decoded;
}

int MainWindow::waitForAnswer(QProgressDialog *progress, QorvFrame::FunctionCode code)
{
    const bool diagnostic = code == QorvFrame::GDGSM_DIAG;
    // The erase waits its own answer time-out, counted from the request or from its answer's
    // last byte, whatever else the line brings.
    const bool erase = code == QorvFrame::STATS_CLEAR;
    const bool bounded = !mayRunLong(code) && !erase;
    int xonCount = 0;
    quint64 seen = iReceivedBytes;
    int answerSize = 0;
    QElapsedTimer waited;
    waited.start();
    const qint64 limitMs = VyrClock::delay(DrainLimitMs);
    bool late = false;
    // The wait's time limit goes through the clock's seam: while a test holds it, the wait
    // ends on its events alone (the answer, the line's loss, a cancel), whatever the pace
    // of the machine, until the test fires it.
    QTimer timeLimit;
    bool timeHeld = false;
    connect(&timeLimit, &QTimer::timeout, this, [this, &timeHeld] {
        timeHeld = false;
        if (pExchangeWait)
            pExchangeWait->quit();
    });
    VyrClock::startLimit(timeLimit, pTimeoutBar->maximum() * TickMs);
    timeHeld = !timeLimit.isActive();
    fTakingAnswer = true;
    waitOnLine(pExchangeWait, progress, [this] { updateProgressBar(); }, [&] {
        if (erase ? currentFrame.answerBytes().size() != answerSize : iReceivedBytes != seen) {
            // Still arriving: the count starts again, as after a pause of the sign.
            seen = iReceivedBytes;
            answerSize = currentFrame.answerBytes().size();
            pTimeoutBar->setValue(0);
        }
        if (currentFrame.isFlowPaused()) {
            ++xonCount;
            writeXon();
            pTimeoutBar->setValue(0);
        }
        const bool cancelled = progress && progress->wasCanceled();
        const bool timedOut = !timeHeld && pTimeoutBar->value() >= pTimeoutBar->maximum();
        if (diagnostic) {
            if (currentFrame.isAnswerComplete() && !currentFrame.answerText().contains(QLatin1String(EndOfDiagnostic)))
                currentFrame.setAnswerComplete(false);
            return timedOut || currentFrame.isAnswerComplete() || cancelled || fLineLost;
        }
        if (erase) {
            if (timedOut && !currentFrame.isAnswerComplete())
                qWarning() << "No answer to the statistics erase within its time-out of"
                           << pTimeoutBar->maximum() / 10 << "s";
            return currentFrame.isAnswerComplete() || timedOut || cancelled || fLineLost;
        }
        if (!late && timedOut) {
            // A slow sign is slow, not silent: its answer is still this request's.
            late = true;
            qDebug() << "No answer within the time-out: waiting for a late one";
        }
        if (timeHeld)
            return currentFrame.isAnswerComplete() || cancelled || fLineLost;
        outstandingAnswers.expire(lineNow());
        const bool tooLong = bounded && waited.elapsed() >= limitMs;
        if (tooLong && !currentFrame.isAnswerComplete())
            qWarning() << "The answer still arrives after" << limitMs << "ms - given up";
        return currentFrame.isAnswerComplete() || outstandingAnswers.latestOverdue() || tooLong || cancelled
               || fLineLost;
    });
    fTakingAnswer = false;
    if (late && currentFrame.isAnswerComplete()) {
        ++iLateAnswers;
        qDebug() << "Late answer taken as the answer of its request";
    }
    pTimeoutBar->reset();
    return xonCount;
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
    outstandingAnswers.lineActive(lineNow());
    if (fGprsDiagnosticExchange) {
        // The diagnostic's packets, each ended by a CR, are one answer.
        appendAnswerBytes(chunk);
    } else {
        for (const QByteArray &piece : answerPieces(chunk))
            takeAnswerPiece(piece);
    }
    if (pExchangeWait)
        pExchangeWait->quit();
}

void MainWindow::takeAnswerPiece(const QByteArray &received)
{
    const QByteArray piece = heldAnswerHead + received;
    heldAnswerHead.clear();
    const bool ends = endsAnswer(piece);
    if (fLineEndMayFollow) {
        fLineEndMayFollow = false;
        // The line end of an answer that ended at its announced size.
        if (isLineEndOnly(piece))
            return;
    }
    if (fUnowedAnswer) {
        discardLateBytes(piece);
        fUnowedAnswer = !ends;
        return;
    }
    if (!placeAnswerHead(piece))
        return;
    const qint64 now = lineNow();
    switch (outstandingAnswers.owner()) {
    case OutstandingAnswers::Owner::Current:
        if (fTakingAnswer && !currentFrame.isAnswerComplete()) {
            QByteArray rest;
            if (endAtAnnouncedSize(piece, &rest)) {
                outstandingAnswers.answerEnded();
                if (!rest.isEmpty())
                    takeAnswerPiece(rest);
                return;
            }
            appendAnswerBytes(piece);
            if (ends)
                outstandingAnswers.answerEnded();
            else
                outstandingAnswers.answerBegun();
            return;
        }
        break;
    case OutstandingAnswers::Owner::Nobody:
        // Nothing is owed: a frame of the terminal page, or the sign speaking of itself. The
        // rest of an answer begun here is waited for before the next request.
        if (!ends || endsAtPausePoint(piece))
            outstandingAnswers.strayAnswerBegun(now, answerWindowMs(currentFrame.getTimeout()));
        if (!fExchangeRunning) {
            appendAnswerBytes(piece);
            return;
        }
        discardLateBytes(piece);
        return;
    case OutstandingAnswers::Owner::Earlier:
        break;
    }
    discardOwedAnswer(piece);
}

bool MainWindow::placeAnswerHead(const QByteArray &piece)
{
    for (;;) {
        switch (outstandingAnswers.placeAnswer(piece)) {
        case OutstandingAnswers::Place::Oldest:
            return true;
        case OutstandingAnswers::Place::Undecided:
            heldAnswerHead = piece;
            return false;
        case OutstandingAnswers::Place::Later:
            qWarning().noquote() << "Answer of a later request [" << shownRequest(piece.left(LateAnswerShown).trimmed())
                                 << "]: the sign is past an earlier one, taken as unanswered";
            outstandingAnswers.passOldest();
            break;
        case OutstandingAnswers::Place::Unowed:
            // Of a request no longer owed an answer: it moves no attempt's place.
            discardLateBytes(piece);
            fUnowedAnswer = !endsAnswer(piece);
            return false;
        }
    }
}

void MainWindow::discardOwedAnswer(const QByteArray &piece)
{
    const QByteArray head = (lateAnswerHead + piece).left(LateAnswerShown);
    discardLateBytes(piece);
    if (!endsAnswer(piece)) {
        outstandingAnswers.answerBegun();
        return;
    }
    int tag = 0;
    outstandingAnswers.answerEnded(&tag);
    if (tag == EraseTag)
        noteLateEraseAnswer(head);
}

void MainWindow::noteLateEraseAnswer(const QByteArray &head)
{
    const QString text = QString::fromLatin1(head).trimmed();
    if (text.startsWith(QLatin1String("OK-STATS-CLEAR")) || text.startsWith(QLatin1String("OK-STATS-CLR"))
        || text.startsWith(QLatin1String("OK-STATS-NOMEM"))) {
        lateEraseAnswer = EraseAnswer::Confirmed;
        qWarning().noquote() << "Late answer of the statistics erase [" << text << "]: the sign has erased its statistics";
    } else if (text == QLatin1String("NO")) {
        lateEraseAnswer = EraseAnswer::Failed;
        qWarning().noquote() << "Late answer of the statistics erase [NO]: the sign refused the erase";
    } else {
        lateEraseAnswer = EraseAnswer::NotConfirmed;
        qWarning().noquote() << "Late answer of the statistics erase [" << text << "]: it does not tell whether the sign erased";
    }
    fLateEraseAnswer = true;
    emit lateEraseAnswerArrived(lateEraseAnswer);
}

// A statistics answer ends at the size its header announces, however the port cut its
// bytes: once the piece reaches that size, the piece is taken up to it (with its line end or
// pause point when nothing else follows), the answer ends, and true is returned with what
// follows in `rest`. A header whose size cannot be read ends the answer at the header, unless
// a line end ends it first.
bool MainWindow::endAtAnnouncedSize(const QByteArray &piece, QByteArray *rest)
{
    const QByteArray &bytes = currentFrame.answerBytes();
    bool readable = false;
    const qint64 size = announcedAnswerSize(
        runningCode, bytes.left(StatisticsHeaderBytes) + piece.left(StatisticsHeaderBytes), &readable);
    const bool ends = endsAnswer(piece);
    int body = piece.size();
    while (body > 0 && (piece.at(body - 1) == '\r' || piece.at(body - 1) == '\n'))
        --body;
    if (!ends && endsAtPausePoint(piece))
        --body;
    if (size < 0 || bytes.size() + body < size || (!readable && ends))
        return false;
    const int own = int(qMax<qint64>(0, size - bytes.size()));
    *rest = piece.mid(own);
    const bool ownEnd = own >= body;
    appendAnswerBytes(ownEnd ? piece : piece.left(own));
    currentFrame.setAnswerComplete(true);
    if (ownEnd) {
        rest->clear();
        // Its line end may still come.
        fLineEndMayFollow = !ends;
        return true;
    }
    qWarning() << "Statistics answer ended at the size its header announces:" << size << "bytes, the"
               << rest->size() << "bytes after it are not its own";
    return true;
}

void MainWindow::appendAnswerBytes(QByteArray chunk)
{
    if (chunk.endsWith('\r') || chunk.endsWith('\n')) {
        currentFrame.setAnswerComplete(true);
        if (!fGprsDiagnosticExchange)
            chunk.chop(1);
    }
    if (chunk.endsWith(char(0x1C)) || chunk.endsWith('\t')) {
        currentFrame.setFlowPaused(true);
        chunk.chop(1);
    }
    // The text of each piece ends at its first NUL, as the sign's text does.
    const int zero = chunk.indexOf('\0');
    currentFrame.appendToAnswer(chunk, QString::fromUtf8(chunk.constData(), zero >= 0 ? zero : chunk.size()));
}

void MainWindow::discardLateBytes(const QByteArray &chunk)
{
    if (iLateAnswerSize == 0)
        ++iLateAnswers;
    // A pause point: the sign holds the rest until its XON, sent by the wait that runs (or the
    // next one), so that the answer runs to its end instead of standing in front of the next.
    if (endsAtPausePoint(chunk))
        currentFrame.setFlowPaused(true);
    iLateAnswerSize += chunk.size();
    if (lateAnswerHead.size() < LateAnswerShown)
        lateAnswerHead += chunk.left(LateAnswerShown - lateAnswerHead.size());
    if (!endsAnswer(chunk))
        return;
    qWarning().noquote() << "Late answer discarded size=" << iLateAnswerSize << "[" << shownRequest(lateAnswerHead.trimmed())
                         << "] - [Ignore]";
    lateAnswerHead.clear();
    iLateAnswerSize = 0;
}

bool MainWindow::settleLine(QProgressDialog *progress)
{
    // The port is never flushed: what it still holds reaches the wait that follows, where a
    // pause point among it is answered.
    outstandingAnswers.expire(lineNow());
    if (!currentFrame.isFlowPaused() && !outstandingAnswers.awaiting() && heldAnswerHead.isEmpty())
        return !fLineLost;
    qDebug() << "Draining the line: answers of earlier requests are still owed";
    const qint64 limitMs = VyrClock::delay(DrainLimitMs);
    QElapsedTimer drain;
    drain.start();
    bool drained = false;
    waitOnLine(pExchangeWait, progress, nullptr, [&] {
        if (fLineLost || (progress && progress->wasCanceled()))
            return true;
        if (currentFrame.isFlowPaused())
            writeXon();
        outstandingAnswers.expire(lineNow());
        const bool quiet = !outstandingAnswers.awaiting();
        const bool tooLong = !quiet && drain.elapsed() >= limitMs;
        if (tooLong)
            qWarning() << "The line still carries data after" << limitMs << "ms of drain - next request sent";
        drained = quiet || tooLong;
        return drained;
    });
    if (!drained)
        return false;
    if (iLateAnswerSize > 0 || !heldAnswerHead.isEmpty())
        qWarning() << "Late answer left incomplete size=" << iLateAnswerSize + heldAnswerHead.size() << "- [Ignore]";
    heldAnswerHead.clear();
    fUnowedAnswer = false;
    qDebug() << "Line drained in" << drain.elapsed() << "ms [Ok]";
    lateAnswerHead.clear();
    iLateAnswerSize = 0;
    currentFrame.setAnswerText(QString());
    currentFrame.setAnswerBytes(QByteArray());
    currentFrame.setAnswerComplete(false);
    currentFrame.setFlowPaused(false);
    return true;
}

qint64 MainWindow::answerWindowMs(int timeoutSeconds) const
{
    const qint64 timeoutMs = VyrClock::delay(qMax(1, timeoutSeconds) * 1000);
    // A detection that has met no sign yet on this port waits no longer than the time-out:
    // each silent port and speed would cost the late answer's wait as well.
    if (fDetecting && !fSignAnswered)
        return timeoutMs;
    // An answer may come as late again as its time-out allows, and is still its request's.
    return timeoutMs * LateAnswerFactor;
}

qint64 MainWindow::lineNow()
{
    if (!lineClock.isValid())
        lineClock.start();
    return lineClock.elapsed();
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
