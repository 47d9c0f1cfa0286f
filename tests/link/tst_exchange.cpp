// The request and answer engine of the main window against the simulated sign.
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "caldrec.h"
#include "crenrec.h"
#include "clock.h"
#include "latereleaseonmessage.h"
#include "messagecapture.h"
#include "messagehandler.h"
#include "setvrec.h"
#include "simulatedsignrules.h"
#include "statsdayrecs.h"
#include "modalanswer.h"
#include "modeflags.h"
#include "qtprogress.h"
#include "windowtestmain.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QTableWidget>
#include <QTimer>

#include <memory>

using Access = MainWindowTestAccess;

class TestExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void gtimeDecoded();
    void answerChunks_data();
    void answerChunks();
    void silentSignFails();
    void flowControlPause_data();
    void flowControlPause();
    void gprsDiagnosticWaitsForEnd();
    void adjustedTimeouts_data();
    void adjustedTimeouts();
    void unbuildableRequest();
    void closedPortWriteErrors();
    void nestedExchangeRefused();
    void historyEntries_data();
    void historyEntries();
    void sessionPasswordNeverShown();
    void transactionLogModes_data();
    void transactionLogModes();
    void lateAnswersTaken_data();
    void lateAnswersTaken();
    void lineDropEndsExchange();
    void pausedSlowAnswerTaken();
    void answerOfEarlierRequestRefused_data();
    void answerOfEarlierRequestRefused();
    void surplusAnswersDrained();
    void strayPausePointReleased_data();
    void strayPausePointReleased();
    void surplusPlainAnswerConfirmsNothing_data();
    void surplusPlainAnswerConfirmsNothing();
    void eraseWrittenOnce_data();
    void eraseWrittenOnce();
    void lateEraseAnswerNoted_data();
    void lateEraseAnswerNoted();
    void strayBytesLeaveTheSettle();
    void statisticsAnswerEndsAtItsSize_data();
    void statisticsAnswerEndsAtItsSize();
    void namelessAnswersPassedByTheClock_data();
    void namelessAnswersPassedByTheClock();

private:
    void useV5();
    QorvFrame &frame() { return Access::frame(*m_window); }
    int historyRows() { return Access::audit(*m_window)->historyLines().size(); }
    int count(const MessageCapture &capture, const QString &fragment) const;

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestExchange::initTestCase()
{
    // The reconnection guard and the keep-alive read this clock: moved on by each open.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    VyrClock::setDelayScale(0.2);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestExchange::init()
{
    VyrClock::advance(60000);
    m_sign.reset(new SimulatedSign(SimulatedSign::V4));
    QVERIFY(m_sign->isValid());
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    frame().setFirmwareRevision(QStringLiteral("450"));
}

void TestExchange::cleanup()
{
    VyrClock::setDelayScale(0.2);
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    Access::setDetecting(*m_window, false, 5);
}

void TestExchange::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestExchange::useV5()
{
    SimulatedSignRules::load(*m_sign, SimulatedSign::V5);
    m_sign->setRevision(511);
    frame().setFirmwareRevision(QStringLiteral("511"));
}

int TestExchange::count(const MessageCapture &capture, const QString &fragment) const
{
    int n = 0;
    for (const QString &line : capture.lines())
        n += line.contains(fragment) ? 1 : 0;
    return n;
}

void TestExchange::gtimeDecoded()
{
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    QCOMPARE(m_sign->requests(), QList<QByteArray>{"GTIME"});
    QCOMPARE(frame().getDeviceDateTime(), QDateTime(QDate(2026, 12, 15), QTime(14, 30)));
    QVERIFY(!Access::timeoutBar(*m_window)->isVisible());
    const QString console = m_window->console()->toPlainText();
    QVERIFY(console.contains(QLatin1String("GTIME\nOK-TIME-14-30-00-15-12-26")));
}

void TestExchange::answerChunks_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<QByteArray>("bytes");
    // CR and LF in one chunk: only the LF goes, the model strips the CR when it decodes.
    QTest::newRow("OK CR LF") << QByteArray("OK\r\n") << 0 << QByteArray("OK\r");
    // Chunk ends at "OK-U", "NID-", "0123", ... none on CR, LF, tab or 0x1C but the last.
    QTest::newRow("split") << QByteArray("OK-UNID-0123456789AB\r") << 4 << QByteArray("OK-UNID-0123456789AB");
}

void TestExchange::answerChunks()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, chunkSize);
    QFETCH(QByteArray, bytes);
    m_sign->addRule("GUNID", answer);
    m_sign->setSplitAnswers(chunkSize, 30);
    MessageCapture quiet;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GUNID, &frame()));
    QCOMPARE(frame().answerBytes(), bytes);
    QCOMPARE(m_sign->requests().size(), 1);
}

void TestExchange::silentSignFails()
{
    m_sign->setSilent(true);
    // A running multi-command sequence counts the three sends and the three missing ends.
    Qt_progress progress(m_window.get());
    progress.resetErrors();
    progress.t_progressBar_1->setValue(0);
    Access::setProgressDialog(*m_window, &progress);
    MessageCapture capture;
    const bool done = m_window->exchangeFrame(QorvFrame::GTIME, &frame());
    Access::setProgressDialog(*m_window, nullptr);
    QVERIFY(!done);
    QVERIFY(m_sign->waitForRequests(3));
    QCOMPARE(m_sign->requests().size(), 3);
    QCOMPARE(count(capture, QStringLiteral("Fin de trame manquante")), 3);
    QCOMPARE(count(capture, QStringLiteral("Frame [ GTIME ] not supported")), 1);
    QCOMPARE(progress.t_progressBar_1->value(), 3);
    QCOMPARE(progress.errorCount(), 3);
    QCOMPARE(progress.t_progress_label_2->text(), frame().getFunctionDescription(QorvFrame::GTIME));
}

void TestExchange::flowControlPause_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<char>("xon");
    QTest::newRow("499") << 499 << char(0x63);
    QTest::newRow("500") << 500 << char(0x09);
}

void TestExchange::flowControlPause()
{
    QFETCH(int, revision);
    QFETCH(char, xon);
    frame().setFirmwareRevision(QString::number(revision));
    m_sign->setRevision(revision);
    m_sign->addRule("GUNID", QByteArray("OK-UNID-0123") + char(0x1C) + "456789AB\r");
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GUNID, &frame()));
    QCOMPARE(frame().answerText(), QStringLiteral("OK-UNID-0123456789AB"));
    QCOMPARE(m_sign->received(), QByteArray("GUNID\r") + xon);
    QVERIFY(m_window->console()->toPlainText().contains(QLatin1String("\n<XON>\n")));
    QCOMPARE(count(capture, QStringLiteral("Flow control : nb xon= 1")), 1);
}

void TestExchange::gprsDiagnosticWaitsForEnd()
{
    // The first packet ends with CR but is not the end; the sign sends the last one later.
    m_sign->addRule("GDGSM-DIAG", "OK-DGSM-START\r");
    QTimer::singleShot(150, [this] { m_sign->sendRaw("OK-DGSM-ENDED\r"); });
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GDGSM_DIAG, &frame()));
    QCOMPARE(m_sign->requests(), QList<QByteArray>{"GDGSM-DIAG"});
    QCOMPARE(frame().answerText(), QStringLiteral("OK-DGSM-START\rOK-DGSM-ENDED\r"));
    QCOMPARE(frame().getGprsDiagnosticState(), 2);
    QCOMPARE(count(capture, QStringLiteral("Flush blocked")), 1);
}

void TestExchange::adjustedTimeouts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("detecting");
    QTest::addColumn<int>("ticks");
    QTest::newRow("SCALD") << int(QorvFrame::SCALD) << false << 60;
    QTest::newRow("SCREN") << int(QorvFrame::SCREN) << false << 60;
    QTest::newRow("GTIME detecting") << int(QorvFrame::GTIME) << true << 20;
    QTest::newRow("GTIME") << int(QorvFrame::GTIME) << false << 30;
}

void TestExchange::adjustedTimeouts()
{
    QFETCH(int, code);
    QFETCH(bool, detecting);
    QFETCH(int, ticks);
    Access::setDetecting(*m_window, detecting, 2);
    // A calendar and a slot table that the records accept.
    CaldRec *calendar = frame().caldRecord();
    calendar->setDataValid(true);
    calendar->setValidityStart(QDate(2026, 1, 1));
    calendar->setValidityEnd(QDate(2026, 12, 31));
    QVERIFY(frame().crenRecord()->setTimeSlots({{480, 600}, {600, 720}, {840, 960}, {960, 1080}}));
    m_sign->setUnknownAnswer("OK\r");
    m_sign->setAnswerDelay(200);
    int shown = -1;
    QTimer::singleShot(50, [&] { shown = Access::timeoutBar(*m_window)->maximum(); });
    MessageCapture quiet;
    QVERIFY(m_window->exchangeFrame(QorvFrame::FunctionCode(code), &frame()));
    QCOMPARE(shown, ticks);
}

void TestExchange::unbuildableRequest()
{
    const int rows = historyRows();
    ModalAnswer answer(QMessageBox::Ok);
    MessageCapture quiet;
    QVERIFY(!m_window->exchangeFrame(QorvFrame::FunctionCode(9999), &frame()));
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Erreur interne - contactez votre revendeur"));
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_sign->received().isEmpty());
    QCOMPARE(historyRows(), rows);
}

void TestExchange::closedPortWriteErrors()
{
    MessageCapture quiet;
    QMetaObject::invokeMethod(m_window.get(), "closePort");
    QVERIFY(m_window->portManager()->selectPort(PortInfo::SerialType));
    MessageCapture capture;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    QCOMPARE(count(capture, QStringLiteral("Write error packet lost=[")), 3);
    QCOMPARE(count(capture, QStringLiteral("Fin de trame manquante")), 0);
    // Three pauses of 500 ms, shrunk by the delay scale.
    QVERIFY(clock.elapsed() >= 3 * VyrClock::delay(500));
}

void TestExchange::nestedExchangeRefused()
{
    m_sign->setAnswerDelay(200);
    bool nested = true;
    QTimer::singleShot(50, [&] { nested = m_window->exchangeFrame(QorvFrame::GUNID, &frame()); });
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    QVERIFY(!nested);
    QCOMPARE(m_sign->requests(), QList<QByteArray>{"GTIME"});
    QCOMPARE(count(capture, QStringLiteral("another exchange waits")), 1);
    // Once it has returned, the next exchange runs.
    QVERIFY(m_window->exchangeFrame(QorvFrame::GUNID, &frame()));
}

void TestExchange::historyEntries_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("shownAnswer");
    QTest::newRow("GTIME") << int(QorvFrame::GTIME) << QByteArray("OK-TIME-14-30-00-15-12-26\r")
                           << QStringLiteral("OK-TIME-14-30-00-15-12-26");
    QTest::newRow("STATS-GET") << int(QorvFrame::STATS_GET) << QByteArray("NO\r") << QStringLiteral(" n/a ");
    QTest::newRow("STATS-GPS") << int(QorvFrame::STATS_GPS) << QByteArray("NO\r") << QStringLiteral(" n/a ");
}

void TestExchange::historyEntries()
{
    QFETCH(int, code);
    QFETCH(QByteArray, answer);
    QFETCH(QString, shownAnswer);
    m_sign->setUnknownAnswer(answer);
    Audit *audit = Access::audit(*m_window);
    audit->setDebugMode(true);
    audit->clearHistory();
    MessageCapture quiet;
    m_window->exchangeFrame(QorvFrame::FunctionCode(code), &frame());
    const QStringList lines = audit->historyLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(shownAnswer), qPrintable(lines.first()));
}

void TestExchange::sessionPasswordNeverShown()
{
    const QString password = QStringLiteral("Zx81secret");
    frame().setSessionPassword(password);
    QORV_DEBUGMODE() = true;
    QORV_RECORDMODE() = true;
    Audit *audit = Access::audit(*m_window);
    audit->clearHistory();
    setMessageLogFile(QString());
    qInstallMessageHandler(messageHandler);
    const bool done = m_window->exchangeFrame(QorvFrame::SBTPW, &frame());
    qInstallMessageHandler(nullptr);
    closeMessageLog();
    QVERIFY(done);
    QCOMPARE(m_sign->requests().size(), 1);
    QVERIFY(m_sign->requests().first().contains(password.toLatin1()));
    QCOMPARE(audit->historyLines().size(), 0);
    QVERIFY(m_window->console()->toPlainText().contains(QLatin1String("SBTPW\nOK")));
    QVERIFY(!m_window->console()->toPlainText().contains(password));
    for (const QString &path : {QORV_LOGFILE(), QORV_LOGDIR() + QStringLiteral("trans.log")}) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray content = file.readAll();
        QVERIFY(!content.isEmpty());
        QVERIFY2(!content.contains(password.toLatin1()), qPrintable(path));
        if (path == QORV_LOGFILE())
            QVERIFY(content.contains("Send=[ SBTPW ]"));
    }
}

void TestExchange::transactionLogModes_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("record");
    QTest::newRow("none") << false << false;
    QTest::newRow("-d") << true << false;
    QTest::newRow("-D") << false << true;
    QTest::newRow("-d -D") << true << true;
}

void TestExchange::transactionLogModes()
{
    QFETCH(bool, debug);
    QFETCH(bool, record);
    const QString path = QORV_LOGDIR() + QStringLiteral("trans.log");
    QFile::remove(path);
    QORV_DEBUGMODE() = debug;
    QORV_RECORDMODE() = record;
    MessageCapture quiet;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    QCOMPARE(QFile::exists(path), debug && record);
}

void TestExchange::lateAnswersTaken_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QByteArray>("secondAnswer"); // empty: the sign's own rule
    QTest::addColumn<bool>("secondDone");
    // The "OK" of a clock setting is the setting's, not the acceptance of a refused read;
    // the time of GTIME is GTIME's, not GIDEN's answer.
    QTest::newRow("late acceptance") << int(QorvFrame::STIME) << int(QorvFrame::GUNID) << QByteArray("NO\r") << false;
    QTest::newRow("late reading") << int(QorvFrame::GTIME) << int(QorvFrame::GIDEN) << QByteArray() << true;
}

// A sign that answers after the time-out, while nothing else was sent: a slow sign is slow,
// not silent; its answer is its request's, sent once, and the next request gets its own.
void TestExchange::lateAnswersTaken()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QByteArray, secondAnswer);
    QFETCH(bool, secondDone);
    const auto secondCode = QorvFrame::FunctionCode(second);
    if (!secondAnswer.isEmpty())
        m_sign->addRule(QorvFrame::commandWord(secondCode).toLatin1(), secondAnswer);
    // The answer is held until the engine's time-out has passed by its own count.
    const auto firstCode = QorvFrame::FunctionCode(first);
    m_sign->answerLate(QorvFrame::commandWord(firstCode).toLatin1(), 1, SimulatedSign::LateUntil::Released);
    MessageCapture capture;
    {
        LateReleaseOnMessage release(*m_sign, capture, QStringLiteral("No answer within the time-out"));
        QVERIFY(m_window->exchangeFrame(firstCode, &frame()));
    }
    QCOMPARE(m_sign->requests().size(), 1);
    QCOMPARE(m_window->exchangeFrame(secondCode, &frame()), secondDone);
    QCOMPARE(count(capture, QStringLiteral("Late answer taken as the answer of its request")), 1);
    QCOMPARE(count(capture, QStringLiteral("Late answer discarded")), 0);
    const QByteArray word = QorvFrame::commandWord(secondCode).toLatin1();
    QList<QByteArray> expected;
    for (int attempt = 0; attempt < (secondDone ? 1 : 3); ++attempt)
        expected << word;
    QCOMPARE(m_sign->requests().mid(1), expected);
    if (secondDone)
        QVERIFY(frame().answerText().startsWith(QLatin1String("OK-IDEN-")));
}

// The line hangs up while the engine waits: the wait ends at once, nothing is written to the
// closed port, the user is told once, and later exchanges fail without a word.
void TestExchange::lineDropEndsExchange()
{
    m_sign->hangUpAt(0);
    ModalAnswer box(QMessageBox::Ok);
    MessageCapture capture;
    QVERIFY(!m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    QTRY_VERIFY(box.answered());
    QVERIFY2(box.text().startsWith(QStringLiteral("La liaison avec le radar a été perdue.")), qPrintable(box.text()));
    QVERIFY(m_window->isLineLost());
    QCOMPARE(count(capture, QStringLiteral("Line to the sign lost while waiting for the answer to [ GTIME ]")), 1);
    QCOMPARE(count(capture, QStringLiteral("Fin de trame manquante")), 0);
    QCOMPARE(count(capture, QStringLiteral("Write error packet lost")), 0);
    QCOMPARE(m_sign->requests(), QList<QByteArray>{"GTIME"});

    ModalAnswer none(QMessageBox::Ok, 20000);
    QVERIFY(!m_window->exchangeFrame(QorvFrame::GIDEN, &frame()));
    QCOMPARE(count(capture, QStringLiteral("Frame [ GIDEN ] not sent: the line to the sign is lost")), 1);
    // No second box, neither from the refused exchange nor from what the port still had to say.
    waitForLinkNotices(*m_window);
    QVERIFY(!none.answered());
}

// A sign that goes on late after a pause point, past the time-out counted from the XON:
// the answer is still on its way, and taken whole; nothing is sent twice.
void TestExchange::pausedSlowAnswerTaken()
{
    m_sign->addRule("GUNID", QByteArray("OK-UNID-01") + char(0x1C) + "23" + char(0x1C) + "456789AB\r");
    // The 3 s time-out is 600 ms here, counted from the first XON; the sign goes on 300 ms
    // after it.
    m_sign->setSlowResume("GUNID", VyrClock::delay(3000) + 300);
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GUNID, &frame()));
    QCOMPARE(frame().answerText(), QStringLiteral("OK-UNID-0123456789AB"));
    QCOMPARE(m_sign->requests(), QList<QByteArray>{"GUNID"});
    QCOMPARE(count(capture, QStringLiteral("Late answer discarded")), 0);
    QCOMPARE(m_sign->received().count(char(0x63)), 2);
}

namespace {
// One exchange of a test: the code, the display mode it is built with (GETV), the day it
// reads (STATS-READ).
struct Step
{
    int code;
    int mode;
    QDate day;
};

const QDate LateDay(2026, 12, 10);

bool runStep(MainWindow &window, QorvFrame &frame, const Step &step)
{
    if (step.mode > 0) {
        frame.setMode(ushort(step.mode));
        frame.setvRecord()->setMode(step.mode);
    }
    if (step.day.isValid()) {
        frame.statsReadRecord()->setDay(step.day);
        frame.statsReadRecord()->setBlock(0);
    }
    return window.exchangeFrame(QorvFrame::FunctionCode(step.code), &frame);
}
} // namespace

Q_DECLARE_METATYPE(Step)

void TestExchange::answerOfEarlierRequestRefused_data()
{
    QTest::addColumn<bool>("v5");
    QTest::addColumn<Step>("first");
    QTest::addColumn<QByteArray>("late"); // what the first request holds: its answers come late
    QTest::addColumn<Step>("second");
    QTest::addColumn<QByteArray>("secondAnswer"); // empty: the sign's own
    QTest::addColumn<bool>("secondDone");
    QTest::addColumn<QByteArray>("secondText"); // the start of the answer the second decodes
    // Every attempt of the first exchange goes unanswered; its answers come once the sign
    // gets the second request, ahead of that one's own.
    QTest::newRow("set command's late OK during the next set command")
        << false << Step{int(QorvFrame::STIME), 0, {}} << QByteArray("STIME")
        << Step{int(QorvFrame::GUNID), 0, {}} << QByteArray("NO\r") << false << QByteArray("NO");
    QTest::newRow("mode 2 read answered during mode 3's")
        << true << Step{int(QorvFrame::GETV), 2, {}} << QByteArray("GETVI-02")
        << Step{int(QorvFrame::GETV), 3, {}} << QByteArray() << true << QByteArray("OK-VI-3");
    QTest::newRow("day read answered during the next day's")
        << true << Step{int(QorvFrame::STATS_READ), 0, LateDay} << QByteArray("101226")
        << Step{int(QorvFrame::STATS_READ), 0, LateDay.addDays(1)} << QByteArray() << true
        << QByteArray("OK-STATS-READ-08-111226-0000-");
}

// A sign that answers a request only after all its attempts: its answers, arriving during
// the next exchange, are read and thrown away, never decoded as that one's.
void TestExchange::answerOfEarlierRequestRefused()
{
    QFETCH(bool, v5);
    QFETCH(Step, first);
    QFETCH(QByteArray, late);
    QFETCH(Step, second);
    QFETCH(QByteArray, secondAnswer);
    QFETCH(bool, secondDone);
    QFETCH(QByteArray, secondText);
    if (v5) {
        SimulatedSignRules::load(*m_sign, SimulatedSign::V5);
        m_sign->setRevision(511);
        frame().setFirmwareRevision(QStringLiteral("511"));
        SimulatedSign::TrafficDays days;
        for (const QDate &day : {LateDay, LateDay.addDays(1)})
            days.insert(day, {{QDateTime(day, QTime(8, 0)).toSecsSinceEpoch(), 50 + day.day(), 0}});
        m_sign->setTrafficDays(days);
    }
    if (!secondAnswer.isEmpty())
        m_sign->setOverride(QorvFrame::commandWord(QorvFrame::FunctionCode(second.code)).toLatin1(), secondAnswer);
    m_sign->answerLate(late, 3);
    MessageCapture capture;
    QVERIFY(!runStep(*m_window, frame(), first));
    QCOMPARE(m_sign->lateAnswersHeld(), 3);
    QCOMPARE(runStep(*m_window, frame(), second), secondDone);
    QVERIFY2(frame().answerText().startsWith(QString::fromLatin1(secondText)), qPrintable(frame().answerText()));
    QCOMPARE(count(capture, QStringLiteral("Late answer discarded")), 3);
    if (second.day.isValid()) {
        QCOMPARE(frame().statsReadRecord()->getDay(), second.day);
        QCOMPARE(frame().statsReadRecord()->getData(), m_sign->dayData(second.day));
    }
    if (second.mode > 0)
        QCOMPARE(frame().setvRecord()->getMode(), second.mode);
}

// An exchange whose first attempts are answered only once a later one is sent: it takes
// the first answer that comes; the others, still owed, are thrown away before the day read
// and the erase that follow get their own.
void TestExchange::surplusAnswersDrained()
{
    SimulatedSignRules::load(*m_sign, SimulatedSign::V5);
    m_sign->setRevision(511);
    frame().setFirmwareRevision(QStringLiteral("511"));
    const QDate day = LateDay;
    m_sign->setTrafficDays({{day, {{QDateTime(day, QTime(8, 0)).toSecsSinceEpoch(), 64, 0}}}});
    // The first two attempts' answers go once the sign has the day read's request.
    m_sign->answerLate("GTIME", 2, SimulatedSign::LateUntil::OtherRequest);
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    QCOMPARE(m_sign->requests(), (QList<QByteArray>{"GTIME", "GTIME", "GTIME"}));
    QVERIFY(runStep(*m_window, frame(), {int(QorvFrame::STATS_READ), 0, day}));
    QCOMPARE(frame().statsReadRecord()->getData(), m_sign->dayData(day));
    m_sign->setOverride("STATS-CLEAR", "NO\r");
    QVERIFY(!m_window->exchangeFrame(QorvFrame::STATS_CLEAR, &frame()));
    QVERIFY(frame().isAnswerRefused());
    QCOMPARE(count(capture, QStringLiteral("Late answer discarded")), 2);
    // The refusal is the erase's own, never taken for an acceptance; the erase is written once.
    // The surplus answers come past their window: the first attempt of the day read, which got
    // one of them, goes unanswered and the day is asked once more.
    QCOMPARE(m_sign->requests().mid(3),
             (QList<QByteArray>{"STATS-READ-08-101226-0000", "STATS-READ-08-101226-0000", "STATS-CLEAR"}));
}

void TestExchange::strayPausePointReleased_data()
{
    QTest::addColumn<bool>("readBetween");
    QTest::newRow("read between two exchanges") << true;
    QTest::newRow("still in the port when the next request goes") << false;
}

// A late answer that stops at a pause point once no exchange waits for it: the sign holds
// its rest until an XON; the next exchange sends it first and gets its own answer.
void TestExchange::strayPausePointReleased()
{
    QFETCH(bool, readBetween);
    m_sign->addRule("GUNID", QByteArray("OK-UNID-01") + char(0x1C) + "23456789AB\r");
    m_sign->answerLate("GUNID", 1, SimulatedSign::LateUntil::Released);
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GUNID, &frame()));
    QCOMPARE(m_sign->requests(), (QList<QByteArray>{"GUNID", "GUNID"}));
    const qint64 sent = m_sign->sentBytes();
    m_sign->releaseLateAnswers();
    if (readBetween) {
        const quint64 received = Access::receivedBytes(*m_window);
        QTRY_COMPARE(Access::receivedBytes(*m_window), received + 11);
    } else {
        // No event is handled meanwhile: the bytes wait in the port.
        QDeadlineTimer deadline(5000);
        while (m_sign->sentBytes() < sent + 11 && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QCOMPARE(m_sign->sentBytes(), sent + 11);
    }
    QVERIFY(m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    QCOMPARE(frame().getDeviceDateTime(), QDateTime(QDate(2026, 12, 15), QTime(14, 30)));
    // The XON of the answer taken, then that of the late one.
    QCOMPARE(m_sign->received().count(char(0x63)), 2);
    QCOMPARE(m_sign->requests().mid(2), QList<QByteArray>{"GTIME"});
}

void TestExchange::surplusPlainAnswerConfirmsNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("the next set command") << int(QorvFrame::SMODE) << QByteArray("SMODE");
    QTest::newRow("the erase") << int(QorvFrame::STATS_CLEAR) << QByteArray("STATS-CL");
}

// A set command whose first two attempts are answered only once the sign gets the next
// request: it takes the first "OK" that comes. The two others, past their windows, arrive
// during the next request, which the sign refuses: a plain "OK" names no request, so that one
// is never confirmed by them.
void TestExchange::surplusPlainAnswerConfirmsNothing()
{
    QFETCH(int, code);
    QFETCH(QByteArray, request);
    m_sign->addPrefixRule(request, "NO\r");
    m_sign->answerLate("STIME", 2, SimulatedSign::LateUntil::OtherRequest);
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::STIME, &frame()));
    QCOMPARE(m_sign->requests().size(), 3);
    QCOMPARE(m_sign->lateAnswersHeld(), 2);
    QVERIFY(!m_window->exchangeFrame(QorvFrame::FunctionCode(code), &frame()));
    QVERIFY(frame().isAnswerRefused());
    QCOMPARE(m_sign->lateAnswersHeld(), 0);
    QCOMPARE(count(capture, QStringLiteral("Late answer discarded")), 2);
}

namespace {
const QList<SimulatedSign::Vehicle> DayVehicles = {{QDateTime(LateDay, QTime(8, 0)).toSecsSinceEpoch(), 64, 0},
                                                   {QDateTime(LateDay, QTime(8, 1)).toSecsSinceEpoch(), 71, 1}};
} // namespace

void TestExchange::eraseWrittenOnce_data()
{
    QTest::addColumn<bool>("v5");
    // Seconds after the request at which the sign answers: -1 never. Timed by the sign, or
    // held until the window's wait has counted them.
    QTest::addColumn<int>("answerAt");
    QTest::addColumn<bool>("timedBySign");
    QTest::addColumn<bool>("bareOk");
    QTest::addColumn<QByteArray>("answer"); // empty: the sign's own
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("erases");
    using E = MainWindow::EraseAnswer;
    QTest::newRow("answered at 45 s") << true << 45 << true << false << QByteArray() << int(E::Confirmed) << 1;
    QTest::newRow("answered at 75 s") << true << 75 << false << false << QByteArray() << int(E::Confirmed) << 1;
    QTest::newRow("answered at 100 s") << true << 100 << false << false << QByteArray() << int(E::Confirmed) << 1;
    QTest::newRow("older sign, at 100 s") << false << 100 << false << false << QByteArray() << int(E::Confirmed) << 1;
    QTest::newRow("no answer") << true << -1 << false << false << QByteArray() << int(E::NotConfirmed) << 1;
    QTest::newRow("a bare OK") << true << 0 << false << true << QByteArray() << int(E::NotConfirmed) << 1;
    QTest::newRow("a bare OK at 75 s") << true << 75 << false << true << QByteArray() << int(E::NotConfirmed) << 1;
    QTest::newRow("refused") << true << 0 << false << false << QByteArray("NO\r") << int(E::Failed) << 0;
}

// The erase waits its own answer time-out, and is written once whatever comes of it: a late
// confirmation is taken, silence and a bare "OK" leave it not confirmed, a refusal failed.
void TestExchange::eraseWrittenOnce()
{
    QFETCH(bool, v5);
    QFETCH(int, answerAt);
    QFETCH(bool, timedBySign);
    QFETCH(bool, bareOk);
    QFETCH(QByteArray, answer);
    QFETCH(int, outcome);
    QFETCH(int, erases);
    VyrClock::setDelayScale(0.01); // the erase's 120 s become 1.2 s
    if (v5)
        useV5();
    const QByteArray word = v5 ? "STATS-CLEAR" : "STATS-CLR";
    m_sign->setTrafficDays({{LateDay, DayVehicles}});
    m_sign->setEraseAnswersBareOk(bareOk);
    if (!answer.isEmpty())
        m_sign->setOverride(word, answer);
    std::unique_ptr<LateReleaseWhen> release;
    if (answerAt > 0 && timedBySign) {
        m_sign->setEraseAnswerDelay(VyrClock::delay(answerAt * 1000));
    } else if (answerAt != 0) {
        m_sign->answerLate(word, 1, SimulatedSign::LateUntil::Released);
        // As late as that by the count of the erase's wait (tenths of a second of its 120 s
        // time-out), whatever the pace of its timers.
        QProgressBar *count = Access::timeoutBar(*m_window);
        if (answerAt > 0)
            release.reset(new LateReleaseWhen(
                *m_sign, [count, answerAt] { return count->maximum() == 1200 && count->value() >= answerAt * 10; }));
    }
    MessageCapture capture;
    QCOMPARE(int(m_window->exchangeStatsClear()), outcome);
    QCOMPARE(m_sign->requests(), QList<QByteArray>{word});
    QCOMPARE(m_sign->eraseCount(), erases);
    QCOMPARE(count(capture, QStringLiteral("Late answer discarded")), 0);
}

void TestExchange::lateEraseAnswerNoted_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: the sign's own words; "OK": a bare one
    QTest::addColumn<int>("comes");         // 0 never, 1 between two exchanges, 2 during the next one's drain
    QTest::addColumn<int>("noted");         // the late answer as the window tells it, -1 none
    using E = MainWindow::EraseAnswer;
    QTest::newRow("confirmed between two exchanges") << QByteArray() << 1 << int(E::Confirmed);
    QTest::newRow("confirmed during the next drain") << QByteArray() << 2 << int(E::Confirmed);
    QTest::newRow("a bare OK") << QByteArray("OK") << 1 << int(E::NotConfirmed);
    QTest::newRow("refused") << QByteArray("NO\r") << 2 << int(E::Failed);
    QTest::newRow("never") << QByteArray() << 0 << -1;
}

// The erase's answer after its wait: noted for the window once, never the next request's;
// the next request gets its own answer, also when the erase's never comes.
void TestExchange::lateEraseAnswerNoted()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, comes);
    QFETCH(int, noted);
    VyrClock::setDelayScale(0.01);
    useV5();
    m_sign->setTrafficDays({{LateDay, DayVehicles}});
    m_sign->setEraseAnswersBareOk(answer == "OK");
    if (!answer.isEmpty() && answer != "OK")
        m_sign->setOverride("STATS-CLEAR", answer);
    m_sign->answerLate("STATS-CLEAR", 1, SimulatedSign::LateUntil::Released);
    QObject context;
    int signalled = 0;
    auto signalledAnswer = MainWindow::EraseAnswer::NotConfirmed;
    connect(m_window.get(), &MainWindow::lateEraseAnswerArrived, &context, [&](MainWindow::EraseAnswer late) {
        ++signalled;
        signalledAnswer = late;
    });
    MessageCapture capture;
    QCOMPARE(m_window->exchangeStatsClear(), MainWindow::EraseAnswer::NotConfirmed);
    if (comes == 1) {
        m_sign->releaseLateAnswers();
        QTRY_COMPARE(signalled, 1);
    }
    {
        std::unique_ptr<LateReleaseOnMessage> release;
        if (comes == 2)
            release.reset(new LateReleaseOnMessage(*m_sign, capture, QStringLiteral("Draining the line")));
        QVERIFY(m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    }
    QCOMPARE(frame().getDeviceDateTime(), QDateTime(QDate(2026, 12, 15), QTime(14, 30)));
    QCOMPARE(m_sign->requests(), (QList<QByteArray>{"STATS-CLEAR", "GTIME"}));
    QCOMPARE(signalled, noted >= 0 ? 1 : 0);
    auto late = MainWindow::EraseAnswer::Confirmed;
    QCOMPARE(m_window->takeLateEraseAnswer(&late), noted >= 0);
    if (noted >= 0) {
        QCOMPARE(int(late), noted);
        QCOMPARE(int(signalledAnswer), noted);
    }
    QVERIFY(!m_window->takeLateEraseAnswer(&late));
}

// Bytes without a line end that keep coming between two exchanges: the settle before the
// next request waits for them as for one stray answer, timed from its first byte, and then
// sends; the sign falls silent when it gets the request.
void TestExchange::strayBytesLeaveTheSettle()
{
    VyrClock::setDelayScale(0.05); // the stray answer's 6 s become 300 ms, the drain's 30 s cap 1.5 s
    MessageCapture capture;
    QVERIFY(m_window->exchangeFrame(QorvFrame::GTIME, &frame()));
    for (const QorvFrame::FunctionCode code : {QorvFrame::GUNID, QorvFrame::GIDEN}) {
        QList<int> moments;
        for (int second = 0; second < 40; ++second)
            moments << VyrClock::delay(1000 * second);
        const quint64 received = Access::receivedBytes(*m_window);
        m_sign->sendStrayBytes("~#", moments, true);
        QTRY_VERIFY(Access::receivedBytes(*m_window) > received);
        QVERIFY(m_window->exchangeFrame(code, &frame()));
    }
    QVERIFY(frame().answerText().startsWith(QLatin1String("OK-IDEN-")));
    QCOMPARE(count(capture, QStringLiteral("The line still carries data after")), 0);
    QVERIFY(count(capture, QStringLiteral("Line drained")) >= 2);
    // A stray byte may meet a request on the line and spoil its answer once: it is asked again.
    QList<QByteArray> words = m_sign->requests();
    words.erase(std::unique(words.begin(), words.end()), words.end());
    QCOMPARE(words, (QList<QByteArray>{"GTIME", "GUNID", "GIDEN"}));
    QVERIFY(m_sign->requests().size() <= 5);
}

void TestExchange::statisticsAnswerEndsAtItsSize_data()
{
    QTest::addColumn<bool>("v5");
    QTest::addColumn<int>("sizeShortBy"); // the data sent fall short of the announced size by this
    QTest::addColumn<QByteArray>("after"); // what the sign sends after the data, without a line end
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("pieceSize"); // 0: the answer in one piece
    const QByteArray endless(480, 'z');
    QTest::newRow("older sign, bytes that never stop") << false << 0 << endless << true << 1 << 8;
    QTest::newRow("V5 day read, bytes that never stop") << true << 0 << endless << true << 1 << 8;
    // Stalled before its size: the wait ends on the silence. The answer had begun, so the day
    // is asked again; that second answer, taken for the rest of the first, never begins, and
    // the second attempt is waited for again, not written a third time.
    QTest::newRow("older sign, stalled") << false << 10 << QByteArray() << false << 2 << 8;
    // Another answer right after the data, its line end in the same piece: not the day's.
    QTest::newRow("older sign, an answer after it in its piece") << false << 0 << QByteArray("NO\r") << true << 1 << 0;
    QTest::newRow("V5 day read, an answer after it in its piece") << true << 0 << QByteArray("NO\r") << true << 1 << 0;
}

// A statistics answer is whole at the size its header announces, whatever follows it; one
// that stops short of it ends after the time-out.
void TestExchange::statisticsAnswerEndsAtItsSize()
{
    QFETCH(bool, v5);
    QFETCH(int, sizeShortBy);
    QFETCH(QByteArray, after);
    QFETCH(bool, done);
    QFETCH(int, requests);
    QFETCH(int, pieceSize);
    VyrClock::setDelayScale(0.05); // a day read's 6 s become 300 ms
    const QByteArray day = LateDay.toString(QStringLiteral("ddMMyy")).toLatin1();
    const QByteArray data = SimulatedSign::encodeDay(LateDay, DayVehicles, v5);
    const int size = data.size() + sizeShortBy;
    QByteArray request, answer;
    QorvFrame::FunctionCode code;
    if (v5) {
        useV5();
        code = QorvFrame::STATS_READ;
        frame().statsReadRecord()->setDay(LateDay);
        frame().statsReadRecord()->setBlock(0);
        request = "STATS-READ-08-" + day + "-0000";
        answer = "OK-STATS-READ-08-" + day + "-0000-" + QByteArray::number(size, 16).rightJustified(6, '0') + '-';
    } else {
        code = QorvFrame::STATS_GPS;
        frame().setStatisticsReadDate(LateDay);
        request = "STATS-GPS-" + day;
        answer = "OK-STATS-GPS-" + QByteArray::number(size).rightJustified(8, '0') + '-';
    }
    m_sign->setOverride(request, answer + data + after);
    // Eight bytes a second: the bytes after the data go on for a minute.
    m_sign->setSplitAnswers(pieceSize, VyrClock::delay(1000));
    MessageCapture capture;
    QCOMPARE(m_window->exchangeFrame(code, &frame()), done);
    QCOMPARE(m_sign->requests().size(), requests);
    if (!done)
        return;
    if (v5) {
        QCOMPARE(frame().statsReadRecord()->getData(), data);
    } else {
        QCOMPARE(frame().getStatisticsRecords().size(), DayVehicles.size());
    }
}

void TestExchange::namelessAnswersPassedByTheClock_data()
{
    QTest::addColumn<bool>("answeredLate"); // the clock setting's answers come once the sign gets another request
    QTest::newRow("never answered") << false;
    QTest::newRow("answered late") << true;
}

// A set command whose three attempts went unanswered: an "OK" that comes later could be theirs
// or the next set command's. The clock is read first; its answer, which names its request,
// comes after any of theirs and shows the sign past them: the next command's "OK" is its own.
void TestExchange::namelessAnswersPassedByTheClock()
{
    QFETCH(bool, answeredLate);
    m_sign->addPrefixRule("SMODE", "OK\r");
    if (answeredLate)
        m_sign->answerLate("STIME", 3, SimulatedSign::LateUntil::OtherRequest);
    else
        m_sign->setSilentFor(3);
    MessageCapture capture;
    QVERIFY(!m_window->exchangeFrame(QorvFrame::STIME, &frame()));
    QVERIFY(m_window->exchangeFrame(QorvFrame::SMODE, &frame()));
    QList<QByteArray> words;
    for (const QByteArray &request : m_sign->requests())
        words << request.left(5);
    QCOMPARE(words, (QList<QByteArray>{"STIME", "STIME", "STIME", "GTIME", "SMODE"}));
    QCOMPARE(count(capture, QStringLiteral("Late answer discarded")), answeredLate ? 3 : 0);
}

VYR_WINDOW_TEST_MAIN(TestExchange)
#include "tst_exchange.moc"
