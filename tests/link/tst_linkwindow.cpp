// The window's communication wiring, port open and close, and the terminal page.
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "clock.h"
#include "filedialogchoice.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "qdialogcrc.h"
#include "samepicture.h"
#include "simulatedsignrules.h"
#include "windowtestmain.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QTextBlock>
#include <QThread>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

// Chooses `path` in the next file dialog, noting the directory the dialog started in.
ModalAnswer *chooseFile(const QString &path, QString *startDirectory)
{
    // The lambda writes through startDirectory when the dialog opens, so that string has to
    // outlive the returned object, which the caller owns.
    return new ModalAnswer([path, startDirectory](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Another kind of modal is left alone, and startDirectory keeps its former value.
        if (!dialog)
            return;
        *startDirectory = dialog->directory().absolutePath();
        chooseInFileDialog(dialog, path);
        // QFileDialog's own accept() is protected; calling it by name through the meta-object gets
        // round the access check.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Presses Ok in every message box that opens while it lives (the detection's progress
// dialogs stay) and keeps their texts; a file dialog is cancelled.
class EveryBoxOk : public QObject
{
public:
    EveryBoxOk()
    {
        // A modal dialog runs its own event loop inside the call that opened it, so the test is
        // blocked there. The timer still fires in that loop, which lets it answer dialogs opened
        // from within a click().
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // A box that is not shown yet is left for a later tick, so its text is noted only
                // when it is really answered.
                if (!box->isVisible())
                    return;
                m_texts << box->text();
                // A box without an Ok button is rejected, otherwise it would keep the test
                // blocked.
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                // The class name goes in among the texts, so a test that compares the whole list
                // also notices a file dialog it did not expect.
                m_texts << QStringLiteral("QFileDialog");
                files->reject();
            }
        });
        m_poll.start(5);
    }
    QStringList texts() const { return m_texts; }

private:
    QTimer m_poll;
    QStringList m_texts;
};

// A narrow string with accents: compare it through QString::fromUtf8, as terminalWithoutPort()
// does.
const char kNoSign[] = "Opération impossible, aucun matériel n'est connecté";

} // namespace

// One window serves the whole run, while each test gets a fresh simulated sign from init(). What a
// test changes in the window is still there for the next one, so tests put back lists and fields
// that others rely on, or set them before use.
class TestLinkWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void layerRunsAfterConstruction();
    void openPortProfiles_data();
    void openPortProfiles();
    void storedLineSettingRefusedToldAtOpen();
    void closePortResets_data();
    void closePortResets();
    void deviceConnectedBox();
    void dropShowsClosedPort();
    void manualRepeats_data();
    void manualRepeats();
    void exchangeFileAndSave();
    void consoleKeepsLastLines();
    void consoleKeys_data();
    void consoleKeys();
    void applyAndCancel();
    void terminalWithoutPort_data();
    void terminalWithoutPort();
    void openDetectsChosenPort();
    void openWithoutChosenPort();
    void saveFailureTold();
    void crcDialogOnceAndCopy();
    void destructorStopsServerThenLayer();

private:
    void openSign();
    // An empty console gives a list of one empty string, not an empty list, so last() is valid on
    // the result.
    QStringList consoleLines() const { return m_window->console()->toPlainText().split(QLatin1Char('\n')); }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestLinkWindow::initTestCase()
{
    // The clock is set to a fixed time and moved on by hand with advance(), so results do not
    // depend on when the tests run.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    VyrClock::setDelayScale(0.2);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestLinkWindow::init()
{
    // The previous test may just have closed a port on the same window. A minute on the clock gets
    // past the guard against a too quick reconnection.
    VyrClock::advance(60000);
    m_sign.reset(new SimulatedSign(SimulatedSign::V4));
    // A failure in init() makes Qt Test skip the test function, so no test runs with an invalid
    // sign.
    QVERIFY(m_sign->isValid());
}

void TestLinkWindow::cleanup()
{
    // Declared first so that it is still capturing while the sign is closed.
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestLinkWindow::cleanupTestCase()
{
    MessageCapture quiet;
    // The window goes here, while the application object still exists and the capture is active,
    // rather than with the test object.
    m_window.reset();
}

void TestLinkWindow::openSign()
{
    MessageCapture quiet;
    // The leading :: is needed: inside the class the plain name means this member, which takes no
    // arguments.
    QVERIFY(::openSign(*m_window, *m_sign));
}

void TestLinkWindow::layerRunsAfterConstruction()
{
    // Qt Test runs the slots in the order they are declared, so this test sees the window before
    // another test has opened a port.
    PortManager *manager = m_window->portManager();
    QVERIFY(manager);
    QThread *thread = manager->thread();
    // An object's thread() is the one its queued slots run in: the manager must not share the
    // window's thread.
    QVERIFY(thread != QThread::currentThread());
    QCOMPARE(thread->objectName(), QStringLiteral("PortManager thread"));
    QVERIFY(thread->isRunning());
    QVERIFY(!m_window->bt_closeport->isEnabled());
    for (QAction *action : Access::portActions(*m_window))
        QVERIFY(!action->isEnabled());
}

void TestLinkWindow::openPortProfiles_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("keepAlive");
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<int>("flowControl");
    QTest::addColumn<int>("keepAliveMs");
    // Only profile 1 gives 460800 baud with flow control 1. A number such as 7 ends up with the
    // same 57600 and 0 as profile 0. Keep-alive is independent of the profile: true gives a period
    // of 10000, false gives 0.
    QTest::newRow("high speed, keep-alive") << 1 << true << 460800 << 1 << 10000;
    QTest::newRow("default, none") << 0 << false << 57600 << 0 << 0;
    QTest::newRow("other profile") << 7 << true << 57600 << 0 << 10000;
}

void TestLinkWindow::openPortProfiles()
{
    QFETCH(int, profile);
    QFETCH(bool, keepAlive);
    QFETCH(int, baudRate);
    QFETCH(int, flowControl);
    QFETCH(int, keepAliveMs);
    PortManager *manager = m_window->portManager();
    MessageCapture quiet;
    // The port type is chosen before openPort(), as in the other test that calls it directly.
    QVERIFY(manager->selectPort(PortInfo::SerialType));
    QVERIFY(m_window->openPort(m_sign->portName(), keepAlive, profile));
    QCOMPARE(manager->baudRate(), baudRate);
    QCOMPARE(manager->flowControl(), flowControl);
    QCOMPARE(manager->keepAlivePeriod(), keepAliveMs);
    QCOMPARE(Access::portLabel(*m_window)->text(), m_sign->portName());
    QVERIFY(samePicture(Access::portIcon(*m_window)->pixmap(Qt::ReturnByValue), ":/images/connect.png"));
    QVERIFY(m_window->bt_closeport->isEnabled());
    QVERIFY(!m_window->bt_openport->isEnabled());
    for (QAction *action : Access::portActions(*m_window))
        QVERIFY(action->isEnabled());
    QVERIFY(m_window->tb4_toolButton_12->isEnabled());
    // The message field still holds the text of earlier tests, so only its end is compared.
    QVERIFY(m_window->gb80_message->toPlainText().endsWith(QLatin1String("Port opened")));
    QSettings opened(QORV_SETTINGSFILE(), QSettings::IniFormat);
    // Opening alone must already have stored the line settings, before the window's settings are
    // saved.
    QVERIFY(opened.childGroups().contains(QStringLiteral("SerialPort")));

    // Saving the window's settings stores the current port's line settings again.
    opened.remove(QStringLiteral("SerialPort"));
    // With the group removed first, the values read below can come only from saveWindowSettings().
    // In the high speed row it has to write 460800 and 1 again.
    opened.sync();
    m_window->saveWindowSettings();
    QSettings saved(QORV_SETTINGSFILE(), QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("SerialPort/baudrate")).toInt(), baudRate);
    QCOMPARE(saved.value(QStringLiteral("SerialPort/flowcontrol")).toInt(), flowControl);
}

// A line setting the serial line cannot take, left in the settings file: the user is told at
// the open, which goes on with its profile and writes valid values back.
void TestLinkWindow::storedLineSettingRefusedToldAtOpen()
{
    PortManager *manager = m_window->portManager();
    MessageCapture quiet;
    QVERIFY(manager->selectPort(PortInfo::SerialType));
    {
        // The inner block matters: the QSettings destructor writes the edit to the file before
        // openPort() reads it.
        QSettings edited(QORV_SETTINGSFILE(), QSettings::IniFormat);
        edited.setValue(QStringLiteral("SerialPort/parity"), 9);
    }
    // Created before the open, because the box blocks openPort() until it is answered.
    ModalAnswer told(QMessageBox::Ok);
    QVERIFY(m_window->openPort(m_sign->portName(), false, 0));
    QVERIFY(told.answered());
    QCOMPARE(told.text(), "Un réglage de la liaison série enregistré dans " + QDir::toNativeSeparators(QORV_SETTINGSFILE())
                              + " n'est pas valable : la valeur par défaut est utilisée.\n");
    QCOMPARE(manager->parity(), 0);
    // A new QSettings reads the stored value: the 9 must have been replaced by 0 in the settings
    // as well as in the manager.
    QCOMPARE(QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).value(QStringLiteral("SerialPort/parity")).toInt(), 0);

    // Told once: the next open reads valid values.
    m_window->closePort();
    VyrClock::advance(60000); // past the guard against a too quick reconnection
    QVERIFY(manager->selectPort(PortInfo::SerialType));
    // The long wait keeps this watching through a slow open, so that answered() being false means
    // no box came.
    ModalAnswer again(QMessageBox::Ok, 20000);
    QVERIFY(m_window->openPort(m_sign->portName(), false, 0));
    QVERIFY(!again.answered());
}

void TestLinkWindow::closePortResets_data()
{
    // Both rows go through the same checks: closePort() has to leave the window in the same state
    // whether or not a port was open. Only the logged message differs.
    QTest::addColumn<bool>("open");
    QTest::newRow("open port") << true;
    QTest::newRow("no port") << false;
}

void TestLinkWindow::closePortResets()
{
    QFETCH(bool, open);
    if (open)
        openSign();
    // Any page but 0 will do; it makes the return to page 0 at the end a visible change.
    m_window->stackedWidget->setCurrentIndex(3);
    MessageCapture capture;
    // Without a port the button is already disabled. Enabling it first makes the later check show
    // that closePort() disables it.
    m_window->bt_closeport->setEnabled(true);
    m_window->closePort();
    // The message is expected only in the row without a port: open false wants it found, open true
    // wants it absent.
    QCOMPARE(capture.contains(QStringLiteral("Port already closed")), !open);
    QVERIFY(!m_window->portManager()->isOpen(QString()));
    QVERIFY(m_window->bt_openport->isEnabled());
    QVERIFY(!m_window->bt_closeport->isEnabled());
    QVERIFY(samePicture(Access::portIcon(*m_window)->pixmap(Qt::ReturnByValue), ":/images/disconnect.png"));
    // The label is blanked with ten spaces, not with an empty string.
    QCOMPARE(Access::portLabel(*m_window)->text(), QString(10, QLatin1Char(' ')));
    for (QAction *action : Access::portActions(*m_window))
        QVERIFY(!action->isEnabled());
    QCOMPARE(m_window->stackedWidget->currentIndex(), 0);
    QVERIFY(!Access::timeoutBar(*m_window)->isVisible());
}

void TestLinkWindow::deviceConnectedBox()
{
    {
        // Gone before the next box opens: a loaded machine may keep it polling past the wait.
        ModalAnswer none(QMessageBox::Ok, 300);
        // With true the missing device is reported by the return value alone; with false, further
        // down, a box opens as well.
        QVERIFY(!m_window->deviceConnected(true));
        // Longer than the 300 given above, so the whole watch is over before its result is read.
        QTest::qWait(400);
        QVERIFY(!none.answered());
    }

    ModalAnswer box(QMessageBox::Ok);
    QVERIFY(!m_window->deviceConnected(false));
    QVERIFY(box.answered());
    QCOMPARE(box.text(), QStringLiteral("Opération impossible, aucun matériel n'est connecté"));

    openSign();
    // No answer is prepared here: with the port open the call returns true without a box to close.
    QVERIFY(m_window->deviceConnected(false));
}

// A line that drops while nothing runs: the window shows the port closed, as after a close,
// and says once that the line was lost.
void TestLinkWindow::dropShowsClosedPort()
{
    openSign();
    QVERIFY(m_window->bt_closeport->isEnabled());
    m_window->stackedWidget->setCurrentIndex(3);
    // Prepared before the line drops, since the box opens by itself and not from a call made by
    // the test.
    ModalAnswer box(QMessageBox::Ok);
    MessageCapture capture;
    m_sign->hangUp();
    // The wait runs the event loop, which lets the loss reach the window from the manager's
    // thread.
    QTRY_VERIFY(box.answered());
    QVERIFY2(box.text().startsWith(QStringLiteral("La liaison avec le radar a été perdue.")), qPrintable(box.text()));
    // These checks do not wait: the window must already show the closed port when the box has been
    // answered.
    QVERIFY(!m_window->portManager()->isOpen(QString()));
    QVERIFY(m_window->bt_openport->isEnabled());
    QVERIFY(!m_window->bt_closeport->isEnabled());
    QVERIFY(samePicture(Access::portIcon(*m_window)->pixmap(Qt::ReturnByValue), ":/images/disconnect.png"));
    QCOMPARE(Access::portLabel(*m_window)->text(), QString(10, QLatin1Char(' ')));
    for (QAction *action : Access::portActions(*m_window))
        QVERIFY(!action->isEnabled());
    QCOMPARE(m_window->stackedWidget->currentIndex(), 0);
    QVERIFY(m_window->gb80_message->toPlainText().contains(QStringLiteral("Liaison perdue")));

    // Told once: what the user asks for afterwards finds no sign.
    ModalAnswer later(QMessageBox::Ok);
    // The user now gets the ordinary text for a missing device, not a second notice of the lost
    // line.
    QVERIFY(!m_window->deviceConnected(false));
    QVERIFY(later.answered());
    QCOMPARE(later.text(), QStringLiteral("Opération impossible, aucun matériel n'est connecté"));
}

void TestLinkWindow::manualRepeats_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QList<QByteArray>>("requests");
    // Each row lists the exact requests the sign must receive, so a repeat of 0 and an empty line
    // both expect none.
    QTest::newRow("three times") << "GTIME" << 3 << QList<QByteArray>{"GTIME", "GTIME", "GTIME"};
    QTest::newRow("never") << "GTIME" << 0 << QList<QByteArray>{};
    QTest::newRow("empty line") << "" << 2 << QList<QByteArray>{};
    // Typed with its password: the console shows the command word alone.
    QTest::newRow("session password") << "SBTPW-Zx81secret-030" << 1 << QList<QByteArray>{"SBTPW-Zx81secret-030"};
}

void TestLinkWindow::manualRepeats()
{
    QFETCH(QString, line);
    QFETCH(int, repeat);
    QFETCH(QList<QByteArray>, requests);
    openSign();
    // A silent sign sends no replies, so the console holds only the echoed commands and can be
    // compared whole.
    m_sign->setSilent(true);
    m_window->console()->clear();
    m_window->gb80_repeat->setValue(repeat);
    m_window->gb80_command->setText(line);
    MessageCapture quiet;
    QTest::keyClick(m_window->gb80_command, Qt::Key_Return);
    // The field is emptied even in the rows where nothing is sent.
    QVERIFY(m_window->gb80_command->text().isEmpty());
    if (!requests.isEmpty())
        QVERIFY(m_sign->waitForRequests(requests.size()));
    // Leaves time for a request too many to arrive: a fourth GTIME would show up in the comparison
    // below.
    QTest::qWait(50);
    QCOMPARE(m_sign->requests(), requests);
    // Each command ends with one carriage return on the line, so three requests make three.
    QCOMPARE(m_sign->received().count('\r'), requests.size());
    // The sign gets the whole password line, while the console may show only its first word.
    const QString shown = line.startsWith(QLatin1String("SBTPW")) ? QStringLiteral("SBTPW") : line;
    // One echoed line per request, joined by line feeds: three give "GTIME\nGTIME\nGTIME", none
    // gives an empty text.
    QCOMPARE(m_window->console()->toPlainText(), QStringList(QVector<QString>(requests.size(), shown).toList()).join('\n'));
}

void TestLinkWindow::exchangeFileAndSave()
{
    openSign();
    m_sign->setSilent(true);
    // Both dialogs start in the remembered directory of exchange texts and remember the file.
    const QString remembered = QORV_LOGDIR() + QStringLiteral("exchanges");
    QVERIFY(QDir().mkpath(remembered));
    // Number 4 is the slot for exchange texts; getFile(4) and getPath(4) below read the same one.
    m_window->setPath(remembered, 4);
    const QString exchange = remembered + QStringLiteral("/exchange.txt");
    QFile file(exchange);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("GIDEN\nGTIME\n");
    // Closed so that the two lines are on disk before the window reads them.
    file.close();
    // This line must be gone after the file is opened: the console is compared whole below and
    // holds only the new commands.
    m_window->console()->appendData("old line");

    MessageCapture quiet;
    QString started;
    // Created before the click, which does not return until the dialog is closed.
    std::unique_ptr<ModalAnswer> choose(chooseFile(exchange, &started));
    m_window->gb80_open->click();
    QVERIFY(choose->answered());
    QCOMPARE(started, remembered);
    QCOMPARE(m_window->getFile(4), exchange);
    QVERIFY(m_sign->waitForRequests(2));
    QCOMPARE(m_sign->requests(), (QList<QByteArray>{"GIDEN", "GTIME"}));
    // The line feeds of the file become carriage returns on the line, one after each command.
    QCOMPARE(m_sign->received(), QByteArray("GIDEN\rGTIME\r"));
    QCOMPARE(m_window->console()->toPlainText(), QStringLiteral("GIDEN\nGTIME"));

    const QString saved = QORV_LOGDIR() + QStringLiteral("console.txt");
    // Emptied so that the next comparison shows where the second dialog started, not the first.
    started.clear();
    choose.reset(chooseFile(saved, &started));
    m_window->bt_save->click();
    QVERIFY(choose->answered());
    // Still the same directory, because the exchange file just opened lies in it. Saving then
    // moves the remembered path to the directory of console.txt.
    QCOMPARE(started, remembered);
    QCOMPARE(m_window->getFile(4), saved);
    QCOMPARE(m_window->getPath(4), QFileInfo(saved).absolutePath());
    QFile result(saved);
    QVERIFY(result.open(QIODevice::ReadOnly));
    // Read without the Text flag, so the bytes are compared as stored: a line feed between the
    // lines and none after the last.
    QCOMPARE(result.readAll(), QByteArray("GIDEN\nGTIME"));
}

void TestLinkWindow::consoleKeepsLastLines()
{
    Console console;
    for (int i = 0; i < Console::MaximumLines + 5; ++i)
        console.appendData(QByteArray::number(i) + '\r');
    QCOMPARE(console.document()->blockCount(), Console::MaximumLines);
    QCOMPARE(console.document()->firstBlock().text(), QStringLiteral("5"));
    QCOMPARE(console.document()->lastBlock().text(), QString::number(Console::MaximumLines + 4));
}

void TestLinkWindow::consoleKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("echo");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("text");
    // The arrow key is sent out through getData and adds no text. The letter is not sent out in
    // either row; echo only decides whether it appears.
    QTest::newRow("left") << int(Qt::Key_Left) << true << 1 << QString();
    QTest::newRow("letter, echo") << int(Qt::Key_A) << true << 0 << QStringLiteral("a");
    QTest::newRow("letter, no echo") << int(Qt::Key_A) << false << 0 << QString();
}

void TestLinkWindow::consoleKeys()
{
    QFETCH(int, key);
    QFETCH(bool, echo);
    QFETCH(int, emitted);
    QFETCH(QString, text);
    Console console;
    console.setEchoEnabled(echo);
    // The spy must be connected before the key is pressed, as it counts only later signals.
    QSignalSpy spy(&console, &Console::getData);
    QTest::keyClick(&console, Qt::Key(key));
    QCOMPARE(spy.count(), emitted);
    QCOMPARE(console.toPlainText(), text);
}

void TestLinkWindow::applyAndCancel()
{
    openSign();
    PortManager *manager = m_window->portManager();
    // Called by name through the meta-object. Window and test share a thread, so the slot has run
    // when the call returns and the boxes can be read at once.
    QMetaObject::invokeMethod(m_window.get(), "SetCurComboBState");
    QCOMPARE(m_window->comboBox_baudrate->currentData().toInt(), 57600);
    QVERIFY(!m_window->bt_apply->isEnabled());

    // Entries are looked up by their value, so the test does not depend on their order in the
    // list.
    m_window->comboBox_baudrate->setCurrentIndex(m_window->comboBox_baudrate->findData(9600));
    m_window->comboBox_flcntrl->setCurrentIndex(m_window->comboBox_flcntrl->findData(2));
    QVERIFY(m_window->bt_apply->isEnabled());
    QVERIFY(m_window->bt_cancel->isEnabled());
    MessageCapture capture;
    // Cleared so that the message read below can only come from the click.
    m_window->statusBar()->clearMessage();
    m_window->bt_apply->click();
    QVERIFY(capture.contains(QStringLiteral("applyPortOptions")));
    // The button says why the port keeps its settings.
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Les réglages de ligne ne sont pas appliqués")));
    // Apply leaves the port as it was, and the box keeps the 9600 the user chose until Cancel.
    QCOMPARE(manager->baudRate(), 57600);
    QCOMPARE(manager->flowControl(), 0);
    QCOMPARE(m_window->comboBox_baudrate->currentData().toInt(), 9600);

    // Cancel puts the port's values back into the boxes: 9600 becomes 57600 and flow control 2
    // becomes 0. With nothing left to apply, both buttons are disabled.
    m_window->bt_cancel->click();
    QCOMPARE(m_window->comboBox_baudrate->currentData().toInt(), 57600);
    QCOMPARE(m_window->comboBox_flcntrl->currentData().toInt(), 0);
    QCOMPARE(m_window->comboBox_parity->currentData().toInt(), 0);
    QVERIFY(!m_window->bt_apply->isEnabled());
    QVERIFY(!m_window->bt_cancel->isEnabled());
}

void TestLinkWindow::terminalWithoutPort_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("typed command") << "gb80_command";
    QTest::newRow("exchange file") << "gb80_open";
}

// With no port open a line to the sign goes nowhere: the control says so, echoes nothing and
// keeps the typed line.
void TestLinkWindow::terminalWithoutPort()
{
    QFETCH(QString, control);
    m_window->console()->clear();
    // Two repeats but one box expected below: the refusal is told once, not once per repeat.
    m_window->gb80_repeat->setValue(2);
    m_window->gb80_command->setText(QStringLiteral("GTIME"));
    EveryBoxOk boxes;
    MessageCapture quiet;
    if (control == QLatin1String("gb80_command"))
        QTest::keyClick(m_window->gb80_command, Qt::Key_Return);
    else
        m_window->gb80_open->click();
    // The exact list also shows that the exchange button refuses before it opens a file dialog,
    // which would have added "QFileDialog".
    QCOMPARE(boxes.texts(), QStringList{QString::fromUtf8(kNoSign)});
    QCOMPARE(m_window->console()->toPlainText(), QString());
    QCOMPARE(m_window->gb80_command->text(), QStringLiteral("GTIME"));
    // The window is shared, so the kept line and the repeat count are put back for the tests that
    // follow.
    m_window->gb80_command->clear();
    m_window->gb80_repeat->setValue(1);
}

// "OPEN" opens the port chosen in the list through the detection, which finds the sign there.
void TestLinkWindow::openDetectsChosenPort()
{
    // The detection asks the sign questions, so it needs its rules loaded to answer them.
    SimulatedSignRules::load(*m_sign, SimulatedSign::V4);
    m_window->comboBox_port->addItem(m_sign->portName());
    // The added entry is the last one: with three ports already listed it gets index 3.
    m_window->comboBox_port->setCurrentIndex(m_window->comboBox_port->count() - 1);
    QVERIFY(m_window->bt_openport->isEnabled());
    {
        EveryBoxOk boxes;
        MessageCapture quiet;
        m_window->bt_openport->click();
        // Boxes may come up during the detection and are accepted; only one saying that no device
        // was found is a failure.
        for (const QString &text : boxes.texts())
            QVERIFY2(!text.startsWith(QStringLiteral("Aucun matériel")), qPrintable(text));
    }
    QVERIFY(m_window->portManager()->isOpen(QString()));
    QCOMPARE(m_window->portManager()->portName(), m_sign->portName());
    // GIDEN among the requests shows that the sign was really asked, not just that its port was
    // opened.
    QVERIFY(m_sign->requests().contains("GIDEN"));
    QVERIFY(!m_window->bt_openport->isEnabled());
    // Takes out the entry added above, which is still the last, so that later tests do not find a
    // port that is gone.
    m_window->comboBox_port->removeItem(m_window->comboBox_port->count() - 1);
}

void TestLinkWindow::openWithoutChosenPort()
{
    // The names are copied first because the shared window's list is emptied for this test.
    const QStringList ports = [this] {
        QStringList names;
        for (int i = 0; i < m_window->comboBox_port->count(); ++i)
            names << m_window->comboBox_port->itemText(i);
        return names;
    }();
    m_window->comboBox_port->clear();
    EveryBoxOk boxes;
    MessageCapture quiet;
    m_window->bt_openport->click();
    // Put back before the comparisons: a failing QCOMPARE returns at once and would leave the list
    // empty for later tests.
    m_window->comboBox_port->addItems(ports);
    QCOMPARE(boxes.texts(),
             QStringList{QStringLiteral("Aucun port n'est choisi : choisissez celui du matériel dans la liste « Port ».")});
    QVERIFY(!m_window->portManager()->isOpen(QString()));
}

void TestLinkWindow::saveFailureTold()
{
    // The directory "missing" is never created, so the file cannot be written there.
    const QString file = QORV_LOGDIR() + QStringLiteral("missing/console.txt");
    m_window->console()->appendData("a line");
    QStringList met;
    QTimer poll;
    // A single poll handles both dialogs, since they open one after the other inside the same
    // click(). The list keeps their order.
    connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            met << QStringLiteral("QFileDialog");
            chooseInFileDialog(dialog, file);
            QDialog *base = dialog; // the file dialog's own overrides are protected
            // Closes the dialog as accepted directly, without passing through accept().
            base->done(QDialog::Accepted);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            met << box->text();
            box->accept();
        }
    });
    poll.start(5);
    MessageCapture quiet;
    m_window->bt_save->click();
    poll.stop();
    // Exactly one file dialog and one failure box: a silent failure would leave one entry, a
    // repeated notice more than two.
    QCOMPARE(met.size(), 2);
    QCOMPARE(met.at(0), QStringLiteral("QFileDialog"));
    QVERIFY2(met.at(1).startsWith(QStringLiteral("Les échanges n'ont pas pu être enregistrés dans %1").arg(file)),
             qPrintable(met.at(1)));
    QVERIFY(!QFile::exists(file));
}

void TestLinkWindow::crcDialogOnceAndCopy()
{
    QAction *action = Access::calcCrcAction(*m_window);
    QVERIFY(action);
    // The action belongs to no menu or toolbar, so the test triggers it directly.
    QVERIFY(action->associatedWidgets().isEmpty());
    QVERIFY(Access::calcTimeoutAction(*m_window)->isCheckable());
    action->trigger();
    // The second trigger must reuse the dialog of the first. findChildren() would find a second
    // one, even hidden, as long as the window is its parent.
    action->trigger();
    const QList<QDialogCRC *> dialogs = m_window->findChildren<QDialogCRC *>();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs.first()->isVisible());
    QVERIFY(!dialogs.first()->isModal());
    QString copied = QStringLiteral("01 03 00 00 00 0A C5 CD");
    // Emitting the dialog's signal stands for a copy made in it; the text must arrive as the last
    // line of the console.
    emit dialogs.first()->textCopy(copied);
    QCOMPARE(consoleLines().last(), copied);
    // The dialog belongs to the shared window and would otherwise stay visible during the next
    // tests.
    dialogs.first()->hide();
}

void TestLinkWindow::destructorStopsServerThenLayer()
{
    MessageCapture capture;
    // A window of its own, because the test destroys it and the shared one is still needed.
    auto window = std::make_unique<MainWindow>(QStringLiteral("fr"), nullptr, nullptr);
    // A QPointer turns null when its object is deleted, which lets the test see both deletions
    // after the window is gone.
    QPointer<QThread> thread = window->portManager()->thread();
    QPointer<PortManager> manager = window->portManager();
    // Drops what the constructor logged, so that the order is judged on the messages of the
    // destruction alone.
    capture.clear();
    window.reset();
    // Objects given to deleteLater() in this thread normally wait for the event loop; this deletes
    // them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(manager.isNull());
    // Unlike the manager, the thread object may take a little longer to go, so this check waits.
    QTRY_VERIFY(thread.isNull());
    const QStringList lines = capture.lines();
    // Gives the first line that contains the fragment, or -1 when there is none.
    auto index = [&](const char *fragment) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(QLatin1String(fragment)))
                return i;
        return -1;
    };
    // Checked by itself first: a missing message gives -1, which would pass the "comes before"
    // comparison that follows.
    QVERIFY(index("serverStop") >= 0);
    QVERIFY(index("serverStop") < index("Stopping communication layer ..."));
    QVERIFY(index("Communication layer off") < index("Stopping communication layer : [Ok]"));
    QVERIFY(index("Stopping communication layer : [Ok]") < index("End of application"));
}

// The test class with its Q_OBJECT is defined in a source file, not a header, so the moc output
// has to be included here after it.
VYR_WINDOW_TEST_MAIN(TestLinkWindow)
#include "tst_linkwindow.moc"
