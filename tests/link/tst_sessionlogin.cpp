// The window's session login: the session time-out and keep-alive, the stored password and
// the code dialog, and no password in the log file.
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "authenticationstore.h"
#include "clock.h"
#include "dialogscript.h"
#include "messagecapture.h"
#include "messagehandler.h"
#include "modeflags.h"
#include "windowtestmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

// The session code is derived from this advertised name in initTestCase(), so another name means
// another code.
const QString kDevice = QStringLiteral("VYR-FEDC");
const QString kAddress = QStringLiteral("00:1A:7D:DA:71:13");
const QString kStoredPassword = QStringLiteral("Zq9-stored-pw");
const QString kTimeoutKey = QStringLiteral("session/timeout");

// "=text": types the text and presses Ok; "!text": types it and cancels.
DialogScript::Step answer(const QString &step)
{
    // The step is captured by value, since the dialog script calls the function after answer() has
    // returned.
    return [step](QDialog *dialog) {
        // The first character is only the marker, so a bare "!" enters an empty text before
        // cancelling.
        dialog->findChild<QLineEdit *>(QStringLiteral("gb81_lineEdit"))->setText(step.mid(1));
        if (step.startsWith(QLatin1Char('=')))
            dialog->accept();
        else
            dialog->reject();
    };
}

QList<DialogScript::Step> answers(const QStringList &steps)
{
    QList<DialogScript::Step> script;
    for (const QString &step : steps)
        script << answer(step);
    return script;
}

// Opens the settings file anew on each call, so it sees what the login wrote. A missing key gives
// an invalid QVariant, which the tests tell apart from a stored number.
QVariant storedTimeout()
{
    return QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).value(kTimeoutKey);
}

} // namespace

// All slots share one window, built once, with its authentication store and frame. init() clears
// what a login may leave in them, so that a row does not start with the password of the one
// before.
class TestSessionLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void timeoutAndKeepAlive_data();
    void timeoutAndKeepAlive();
    void storedPasswordNotAsked();
    void codeDialog_data();
    void codeDialog();
    void noPasswordInLogFile();

private:
    // Runs one login while the script answers its dialogs. If met is given, it receives the names
    // of the dialogs that appeared.
    bool login(const QStringList &steps, QStringList *met = nullptr);

    std::unique_ptr<MainWindow> m_window;
    QString m_code;
};

void TestSessionLogin::initTestCase()
{
    // Set before the window is built, so the scale already holds for any delay the window starts.
    VyrClock::setDelayScale(0.001);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    // The store and its cipher wait for the first login.
    QVERIFY(!Access::hasAuthenticationStore(*m_window));
    // This first access creates the store, which did not exist one check earlier.
    QVERIFY(Access::authenticationStore(*m_window));
    m_code = QorvFrame().getShortIdFromAdvertisedName(kDevice);
    QCOMPARE(m_code.size(), 4);
}

// Qt Test runs this before each test function and also before each data row.
void TestSessionLogin::init()
{
    AuthenticationStore *store = Access::authenticationStore(*m_window);
    store->removePassword(kDevice);
    Access::frame(*m_window).setSessionPassword(QString());
    // The "missing" row needs the key to be absent, not just set to a default.
    QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).remove(kTimeoutKey);
}

void TestSessionLogin::cleanupTestCase()
{
    MessageCapture quiet;
    // Destroys the window while its log output is still captured, and not later in the member's
    // destructor.
    m_window.reset();
}

bool TestSessionLogin::login(const QStringList &steps, QStringList *met)
{
    // The script has to exist before authentication() is called, because that call returns only
    // after its dialogs have been answered.
    DialogScript script(answers(steps));
    MessageCapture quiet;
    const bool result = m_window->authentication(kDevice, kAddress);
    if (met)
        *met = script.met();
    return result;
}

// The time-out is held between 10 and 600 seconds, and the keep-alive period is three fifths of
// it: 45 gives 27, and 1000 is lowered to 600 and gives 360. A corrected value is written back to
// the file, but the default of 30 for a missing key is not.
void TestSessionLogin::timeoutAndKeepAlive_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QVariant>("storedAfter");
    QTest::addColumn<int>("keepAliveSeconds");
    QTest::newRow("missing") << QVariant() << 30 << QVariant() << 18;
    QTest::newRow("5 raised to 10") << QVariant(5) << 10 << QVariant(10) << 6;
    QTest::newRow("10") << QVariant(10) << 10 << QVariant(10) << 6;
    QTest::newRow("45") << QVariant(45) << 45 << QVariant(45) << 27;
    QTest::newRow("600") << QVariant(600) << 600 << QVariant(600) << 360;
    QTest::newRow("1000 lowered to 600") << QVariant(1000) << 600 << QVariant(600) << 360;
}

void TestSessionLogin::timeoutAndKeepAlive()
{
    QFETCH(QVariant, stored);
    QFETCH(int, timeout);
    QFETCH(QVariant, storedAfter);
    QFETCH(int, keepAliveSeconds);
    if (stored.isValid())
        QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).setValue(kTimeoutKey, stored);
    // With a password stored no dialog is expected, so the login below runs with an empty script.
    Access::authenticationStore(*m_window)->setPassword(kDevice, kStoredPassword);

    QVERIFY(login({}));
    QCOMPARE(int(Access::frame(*m_window).getSessionWatchdog()), timeout);
    // The period is in milliseconds: 18 seconds must read 18000.
    QCOMPARE(m_window->portManager()->keepAlivePeriod(), keepAliveSeconds * 1000);
    const QVariant after = storedTimeout();
    QCOMPARE(after.isValid(), storedAfter.isValid());
    if (after.isValid())
        QCOMPARE(after.toInt(), storedAfter.toInt());
}

void TestSessionLogin::storedPasswordNotAsked()
{
    Access::authenticationStore(*m_window)->setPassword(kDevice, kStoredPassword);
    QStringList met;
    // The scripted cancel is a guard: a dialog that did appear would be closed, and its name in
    // met would fail the next check.
    QVERIFY(login({QStringLiteral("!")}, &met));
    QVERIFY(met.isEmpty());
    QCOMPARE(Access::frame(*m_window).getSessionPassword(), kStoredPassword);
}

// A login allows three dialogs, and a cancel uses one up without ending it. In "three refusals"
// the second step types the right code but cancels, and the third adds a space to it, so neither
// counts as the code.
void TestSessionLogin::codeDialog_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("dialogs");
    // "#" stands for the sign's code.
    QTest::newRow("code at once") << QStringList{"=#"} << true << 1;
    QTest::newRow("wrong code, then the code") << QStringList{"=1111", "=#"} << true << 2;
    QTest::newRow("cancel, wrong, code") << QStringList{"!", "=0000", "=#"} << true << 3;
    QTest::newRow("three refusals") << QStringList{"=1111", "!#", "=# "} << false << 3;
    QTest::newRow("three cancels") << QStringList{"!", "!", "!"} << false << 3;
}

void TestSessionLogin::codeDialog()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, accepted);
    QFETCH(int, dialogs);
    steps.replaceInStrings(QStringLiteral("#"), m_code);
    // The first dialog shows the sign's address and belongs to the window.
    QString shownAddress;
    QWidget *parent = nullptr;
    QList<DialogScript::Step> script = answers(steps);
    // Copied before the entry is replaced; the wrapper would otherwise end up calling itself.
    const DialogScript::Step first = script.first();
    script.first() = [&, first](QDialog *dialog) {
        shownAddress = dialog->findChild<QLabel *>(QStringLiteral("gb81_label_2"))->text();
        parent = dialog->parentWidget();
        first(dialog);
    };
    script << answer(QStringLiteral("=") + m_code); // never reached: at most three dialogs

    DialogScript run(script);
    bool result = false;
    {
        MessageCapture quiet;
        result = m_window->authentication(kDevice, kAddress);
    }
    QCOMPARE(result, accepted);
    QStringList expected;
    for (int i = 0; i < dialogs; ++i)
        expected << QStringLiteral("BleAuthentication");
    // The list must match in length too, which shows that the extra step at the end of the script
    // was not used.
    QCOMPARE(run.met(), expected);
    QCOMPARE(shownAddress, kAddress);
    QCOMPARE(parent, m_window.get());
    // After a refusal the session password is still the empty one set by init(), so no typed text
    // has stayed behind.
    QCOMPARE(Access::frame(*m_window).getSessionPassword(), accepted ? m_code : QString());
    // The typed code is not stored by the login itself.
    QCOMPARE(Access::authenticationStore(*m_window)->password(kDevice), QString());
}

// Logs in three ways with debug and record mode on: with the stored password, with the typed code,
// and with three wrong entries. The log file is then searched for each secret used.
void TestSessionLogin::noPasswordInLogFile()
{
    const QString logPath = QDir::tempPath() + QStringLiteral("/session-log.txt");
    QFile::remove(logPath);
    QORV_DEBUGMODE() = true;
    QORV_RECORDMODE() = true;
    setMessageLogFile(logPath);
    const QtMessageHandler previous = qInstallMessageHandler(messageHandler);

    Access::authenticationStore(*m_window)->setPassword(kDevice, kStoredPassword);
    const bool stored = m_window->authentication(kDevice, kAddress);
    // Without this the next login would take the stored password and never open the dialog.
    Access::authenticationStore(*m_window)->removePassword(kDevice);
    bool typed = false;
    bool refused = true;
    {
        DialogScript script(answers({QStringLiteral("=") + m_code}));
        typed = m_window->authentication(kDevice, kAddress);
    }
    {
        // Three entries use up the allowed dialogs. The last is typed and then cancelled, so
        // abandoned text is covered as well.
        DialogScript script(answers({"=Wrong-typed-1", "=Wrong-typed-2", "!Wrong-typed-3"}));
        refused = !m_window->authentication(kDevice, kAddress);
    }

    // The handler, log file and flags are global, so they are put back before the first check: a
    // failing QVERIFY leaves the function at once and would leave them set for whatever runs next.
    qInstallMessageHandler(previous);
    closeMessageLog();
    setMessageLogFile(QString());
    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    QVERIFY(stored && typed && refused);

    QFile file(logPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    // These two texts prove that the logins really were logged; an empty file would pass the
    // searches below without showing anything.
    QVERIFY(log.contains(QStringLiteral("Session timeout=")));
    QVERIFY(log.contains(QStringLiteral("watchdog=")));
    for (const QString &secret : {kStoredPassword, QStringLiteral("Wrong-typed")})
        QVERIFY2(!log.contains(secret), qPrintable(secret));
    // The code has only four characters, so it is searched as a whole word; the same characters
    // inside a longer word do not count.
    QVERIFY(!log.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(m_code))));
}

VYR_WINDOW_TEST_MAIN(TestSessionLogin)
#include "tst_sessionlogin.moc"
