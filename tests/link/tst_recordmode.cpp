// The record-mode switch: the key file, the password dialog asked once per run, the tool-bar
// action and status icon, and the start with "-D".
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "dialogscript.h"
#include "messagecapture.h"
#include "modeflags.h"
#include "windowtestmain.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QSettings>
#include <QToolBar>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

// The lower-case spelling typed in lockedStaysOff must stay different from this value, or its
// wrong-password row would unlock the mode.
const QString kPassword = QStringLiteral("Radar-Maint-7");

// Hashes the local 8-bit form of kPassword and gives the 64-byte result as 128 upper-case hex
// digits. The same string serves as the settings value and as the content of the key file. Qt's
// Keccak_512 is not the same as its Sha3_512, so the two cannot be swapped here.
QString digest()
{
    return QString::fromLatin1(QCryptographicHash::hash(kPassword.toLocal8Bit(), QCryptographicHash::Keccak_512).toHex())
        .toUpper();
}

DialogScript::Step typePassword(const QString &password)
{
    // The password is captured by value because the step runs later, when a dialog opens, and the
    // caller's string may be gone by then.
    return [password](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("gb82_lineEdit"))->setText(password);
        dialog->accept();
    };
}

void reject(QDialog *dialog)
{
    dialog->reject();
}

std::unique_ptr<MainWindow> buildWindow()
{
    // Alive through the whole construction. A caller that expects a dialog during construction
    // must set up its DialogScript before calling this.
    MessageCapture quiet;
    return std::make_unique<MainWindow>(QStringLiteral("fr"), nullptr, nullptr);
}

bool showActive(MainWindow &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The window is made active again first: a closed dialog may leave no window active.
void pressCtrlF2(MainWindow &window)
{
    QApplication::setActiveWindow(&window);
    QTest::qWaitForWindowActive(&window);
    // Sent to the window itself, so the shortcut is met only while that window is active.
    QTest::keyClick(&window, Qt::Key_F2, Qt::ControlModifier);
    // Runs the event loop for a moment, so that work queued by the key press is done before the
    // caller looks at the window.
    QTest::qWait(30);
}

// Record mode as the window shows it: the flag, its tool-bar action and its status icon.
bool shownOn(MainWindow &window)
{
    QAction *action = Access::recordAction(window);
    // isHidden() tells whether the icon itself was hidden, whatever the state of its parents. It
    // therefore also works in the tests that never show the window, where isVisible() would be
    // false.
    const bool iconShown = !Access::recordIcon(window)->isHidden();
    const bool actionShown = action && window.toolBar->actions().contains(action);
    return QORV_RECORDMODE() && iconShown && actionShown;
}

// Off means that the action no longer exists, not just that it is hidden: the window must hold a
// null pointer for it.
bool shownOff(MainWindow &window)
{
    return !QORV_RECORDMODE() && Access::recordIcon(window)->isHidden() && !Access::recordAction(window);
}

} // namespace

class TestRecordMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void keyFileUnlocksWithoutQuestion();
    void lockedStaysOff_data();
    void lockedStaysOff();
    void askedOncePerRun();
    void startedWithRecordOption_data();
    void startedWithRecordOption();
};

void TestRecordMode::initTestCase()
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("maintenance/recordPasswordDigest"), digest());
    // Written out at once, so that a failure to store the digest stops the run here rather than
    // showing up later as a refused password.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

// Runs after each test function and each data row. The flag and the key file live outside the
// window, so destroying the window does not reset them, and the next test would start unlocked or
// already on.
void TestRecordMode::cleanup()
{
    QORV_RECORDMODE() = false;
    QFile::remove(QORV_RECORDKEYFILE());
}

void TestRecordMode::keyFileUnlocksWithoutQuestion()
{
    QFile key(QORV_RECORDKEYFILE());
    QVERIFY(key.open(QIODevice::WriteOnly));
    // The key file's first line, line end included, is the digest.
    key.write(digest().toLatin1());
    key.close();
    auto window = buildWindow();
    QVERIFY(showActive(*window));
    // No dialog is expected. The reject step is there so that one which does open is closed and
    // recorded, and the check of met() then fails.
    DialogScript script({reject});
    pressCtrlF2(*window);
    QVERIFY(script.met().isEmpty());
    QVERIFY(shownOn(*window));
}

void TestRecordMode::lockedStaysOff_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("wrong password") << false;
}

void TestRecordMode::lockedStaysOff()
{
    QFETCH(bool, cancel);
    auto window = buildWindow();
    const int actions = window->toolBar->actions().size();
    {
        // The inner block ends this script before the second one below is set up, so each counts
        // only its own dialog.
        DialogScript script({cancel ? DialogScript::Step(reject) : typePassword(QStringLiteral("radar-maint-7"))});
        // The window lives in the calling thread, so the slot runs directly and has finished,
        // dialog included, when this returns. No shown or active window is needed.
        QMetaObject::invokeMethod(window.get(), "recordMode");
        QCOMPARE(script.met(), QStringList{QStringLiteral("LogAuthentication")});
    }
    QVERIFY(shownOff(*window));
    QCOMPARE(window->toolBar->actions().size(), actions);
    // Still locked: the next call asks again.
    DialogScript again({reject});
    QMetaObject::invokeMethod(window.get(), "recordMode");
    QCOMPARE(again.met().size(), 1);
}

// The unlocking is remembered by the window and not by the process: other tests in this program
// build a new window after a successful unlock and expect the question again.
void TestRecordMode::askedOncePerRun()
{
    auto window = buildWindow();
    QVERIFY(showActive(*window));
    const QList<QAction *> before = window->toolBar->actions();
    // One more step than should be used: a second question would be cancelled and would add a
    // second name to met(), which the last check refuses.
    DialogScript script({typePassword(kPassword), reject});

    pressCtrlF2(*window);
    QVERIFY(shownOn(*window));
    QAction *first = Access::recordAction(*window);
    // The new action goes at the end of the tool bar, and the order of the others is unchanged.
    QCOMPARE(window->toolBar->actions(), QList<QAction *>(before) << first);
    QVERIFY(first->text().isEmpty());

    pressCtrlF2(*window);
    QVERIFY(shownOff(*window));
    QCOMPARE(window->toolBar->actions(), before);

    // On again with an action of its own; the action itself switches it off.
    pressCtrlF2(*window);
    QVERIFY(shownOn(*window));
    QCOMPARE(window->toolBar->actions().size(), before.size() + 1);
    // Fetched again rather than taken from first, which belongs to the action removed by the
    // previous switch-off.
    Access::recordAction(*window)->trigger();
    QVERIFY(shownOff(*window));
    QCOMPARE(window->toolBar->actions(), before);
    QCOMPARE(script.met(), QStringList{QStringLiteral("LogAuthentication")});
}

void TestRecordMode::startedWithRecordOption_data()
{
    QTest::addColumn<bool>("unlock");
    QTest::newRow("dialog cancelled") << false;
    QTest::newRow("password given") << true;
}

void TestRecordMode::startedWithRecordOption()
{
    QFETCH(bool, unlock);
    QORV_RECORDMODE() = true;
    // Must exist before the window is built, since the question is asked inside the constructor:
    // met() is checked right after it, with no key press between.
    DialogScript script({unlock ? typePassword(kPassword) : DialogScript::Step(reject)});
    auto window = buildWindow();
    QCOMPARE(script.met(), QStringList{QStringLiteral("LogAuthentication")});
    // When the dialog is cancelled, the constructor has to clear the flag that was set above,
    // because shownOff() also reads it.
    QVERIFY(unlock ? shownOn(*window) : shownOff(*window));
}

VYR_WINDOW_TEST_MAIN(TestRecordMode)
#include "tst_recordmode.moc"
