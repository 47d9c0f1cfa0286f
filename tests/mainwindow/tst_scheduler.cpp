// The display schedule: what the window's opener shows of display mode 5, the weekly ranges
// and the scheduling flags, what it stores back, and the keyword the sign then receives.
#include "mainwindowaccess.h"

#include "clock.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "moderec.h"
#include "plhrrec.h"
#include "qdialogscheduler.h"
#include "setvrec.h"
#include "simulatedsignrules.h"
#include "tricrec.h"
#include "vyrxxdaolayer.h"
#include "windowtestmain.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

#include <functional>
#include <memory>

using Access = MainWindowTestAccess;

namespace {

// The schedule's own display mode. Tests switch the frame to it to prepare values, then to another
// mode, so that they can check which mode the frame is in afterwards.
constexpr int kScheduleMode = 5;
// Shared by init(), which gives it to the frame, and calendarLinkChoosesKeyword(), which links a
// calendar to it; the link is found only while both use the same text.
const char kSignName[] = "SIGN 7";

// Plain copies of the values shown, taken while the dialog is open so that they can be compared
// after it has closed.
struct Speeds
{
    int minimum, threshold, blinking, maximum;
};

// The aggregate is filled by position, so the spin boxes must stay in the order of the fields of
// Speeds.
Speeds shownSpeeds(const QDialogSCHEDULER *dialog)
{
    return {dialog->gb14_spinBox_1->value(), dialog->gb14_spinBox_2->value(), dialog->gb14_spinBox_3->value(),
            dialog->gb14_spinBox_4->value()};
}

// The seven single days only: gb12_checkBox_8 is the all-days box and is tested apart.
QList<QCheckBox *> dayBoxes(const QDialogSCHEDULER *dialog)
{
    return {dialog->gb12_checkBox_1, dialog->gb12_checkBox_2, dialog->gb12_checkBox_3, dialog->gb12_checkBox_4,
            dialog->gb12_checkBox_5, dialog->gb12_checkBox_6, dialog->gb12_checkBox_7};
}

QList<QTimeEdit *> timeEdits(const QDialogSCHEDULER *dialog)
{
    return {dialog->gb13_timeEdit_1, dialog->gb13_timeEdit_2, dialog->gb13_timeEdit_3, dialog->gb13_timeEdit_4,
            dialog->gb13_timeEdit_5, dialog->gb13_timeEdit_6, dialog->gb13_timeEdit_7, dialog->gb13_timeEdit_8};
}

} // namespace

// One window serves all the tests. init() resets its frame before each test and each data row, but
// the database, the page shown and the clock settings carry over, so a test that changes those
// must set or restore them itself.
class TestScheduler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void modeFiveOrderedOnOpening_data();
    void modeFiveOrderedOnOpening();
    void alternateDisplaySetsSmileDuration();
    void calendarLinkChoosesKeyword_data();
    void calendarLinkChoosesKeyword();
    void cancelKeepsScheduleAndMode();
    void allDaysBox_data();
    void allDaysBox();
    void noDatabaseOpensNothing();
    void calendarChoice_data();
    void calendarChoice();
    void filledFromModel();
    void constraintHooksDetachedOnDestruction_data();
    void constraintHooksDetachedOnDestruction();

private:
    // A reference to the window's own frame: what a test writes here is what the schedule reads on
    // opening, and what Ok stores is read back from it.
    QorvFrame &frame() { return Access::frame(*m_window); }
    // Opens the schedule from the tool button; `examine` sees the dialog before it is
    // answered with `button`. False when no schedule dialog opened.
    bool runScheduler(QMessageBox::StandardButton button, std::function<void(QDialogSCHEDULER *)> examine = {},
                      QAbstractButton *opener = nullptr);

    std::unique_ptr<MainWindow> m_window;
};

void TestScheduler::initTestCase()
{
    // Both clock settings come before the window is built, so its constructor already runs under
    // them. They are static, hence the delay scale set back to 1.0 in cleanupTestCase().
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    VyrClock::setDelayScale(0.05);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    // The window's own facade, in the temporary home.
    QVERIFY(Access::daoLayer(*m_window) && Access::daoLayer(*m_window)->isValid());
}

void TestScheduler::init()
{
    MessageCapture quiet;
    // The reset comes first so that it cannot undo the revision and name set after it; the pages
    // are refreshed last, from the finished frame.
    frame().init();
    // Below 500, in line with the V4 sign simulated later, and above 400, where the alternate
    // display depends on the display mode.
    frame().setFirmwareRevision(QStringLiteral("450"));
    frame().setDeviceName(QString::fromLatin1(kSignName));
    m_window->mapFrameToGui(&frame());
}

void TestScheduler::cleanup()
{
    MessageCapture quiet;
    // A failed check leaves its test function at once, possibly before the port was closed there,
    // so it is closed here as well. The slot is called by name, which works whatever its access
    // level.
    QMetaObject::invokeMethod(m_window.get(), "closePort");
}

void TestScheduler::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
    VyrClock::setDelayScale(1.0);
}

// The answer is set up before the click, because click() returns only once the dialog has closed:
// the lambda runs inside the dialog's own event loop. A modal of another type is answered too, but
// gives false.
bool TestScheduler::runScheduler(QMessageBox::StandardButton button, std::function<void(QDialogSCHEDULER *)> examine,
                                 QAbstractButton *opener)
{
    bool met = false;
    ModalAnswer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QDialogSCHEDULER *>(modal);
        met = dialog != nullptr;
        if (dialog && examine)
            examine(dialog);
        // Pressed even when the modal is not the schedule; otherwise the click below would never
        // return.
        ModalAnswer::press(modal, button);
    });
    MessageCapture quiet;
    // The functionality check may lock the buttons of a sign it does not know.
    QAbstractButton *clicked = opener ? opener : m_window->gb2_toolButton_scheduler;
    // click() does nothing on a disabled button: without this no dialog would open and the result
    // would be false.
    clicked->setEnabled(true);
    clicked->click();
    return met;
}

// Both rows expect the same stored speeds, since the ordering happens on opening and so survives
// Cancel as well.
void TestScheduler::modeFiveOrderedOnOpening_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("fromRadioButton");
    QTest::newRow("Cancel, tool button") << false << false;
    QTest::newRow("Ok, Oui of the page") << true << true;
}

void TestScheduler::modeFiveOrderedOnOpening()
{
    QFETCH(bool, accept);
    QFETCH(bool, fromRadioButton);
    // The setters below name no mode and write to the frame's current one, so mode 5 must be
    // selected first; the getters at the end name it explicitly.
    frame().setMode(kScheduleMode);
    SetvRec *setv = frame().setvRecord();
    setv->setMinDisplaySpeed(20);
    setv->setSpeedThreshold(10);
    setv->setBlinkingDisplaySpeed(5);
    setv->setMaxDisplaySpeed(8);
    setv->setMidDisplaySpeed(10);
    // Leaves mode 5 before opening, so that the check on getMode() shows the user's mode is kept.
    frame().setMode(1);

    Speeds shown{};
    QVERIFY(runScheduler(accept ? QMessageBox::Ok : QMessageBox::Cancel,
                         [&](QDialogSCHEDULER *dialog) { shown = shownSpeeds(dialog); },
                         fromRadioButton ? static_cast<QAbstractButton *>(m_window->gb2_radioButton_1) : nullptr));

    // The minimum of 20 stays and the others move above it: threshold 10 becomes 21, blinking 5
    // becomes 22, maximum 8 becomes 32.
    QCOMPARE(shown.minimum, 20);
    QCOMPARE(shown.threshold, 21);
    QCOMPARE(shown.blinking, 22);
    QCOMPARE(shown.maximum, 32);
    QCOMPARE(frame().getMode(), 1);
    QCOMPARE(setv->getMinDisplaySpeed(kScheduleMode), ushort(20));
    QCOMPARE(setv->getSpeedThreshold(kScheduleMode), ushort(21));
    QCOMPARE(setv->getBlinkingDisplaySpeed(kScheduleMode), ushort(22));
    QCOMPARE(setv->getMaxDisplaySpeed(kScheduleMode), ushort(32));
    // The intermediate speed takes no part in the ordering: it stays at 10, although that is now
    // below the minimum.
    QCOMPARE(setv->getMidDisplaySpeed(kScheduleMode), ushort(10));
}

void TestScheduler::alternateDisplaySetsSmileDuration()
{
    // The "Revendeur" page shows mode 2, not the schedule's.
    {
        MessageCapture quiet;
        m_window->tab2_comboBox_position->setCurrentIndex(m_window->GetIhmKnurl(2));
    }
    // From firmware 400 on the alternate display is off while the display mode is "NON".
    frame().modeRecord()->setDisplayMode(4);
    // Zero in every mode, so that the 4 found later can only come from the dialog.
    frame().setSmileDisplayDurationAllModes(0);
    // An exclusive bound: the loops below run from mode 1 to modeLimit - 1.
    const int modeLimit = QorvFrame::getModeLimit(frame().getFirmwareRevision());
    {
        MessageCapture quiet;
        m_window->mapFrameToGui(&frame());
    }
    QCOMPARE(m_window->gb7_spinBox_3->value(), 0);

    // A QVERIFY that fails in here leaves only the lambda; the failure is recorded and
    // runScheduler() still presses the button, so the dialog does not stay open.
    QVERIFY(runScheduler(QMessageBox::Ok, [](QDialogSCHEDULER *dialog) {
        QVERIFY(dialog->gb16_radioButton_4->isChecked());
        dialog->gb16_radioButton_3->setChecked(true);
    }));

    QVERIFY(frame().isSmileDisplayEnabled());
    for (int mode = 1; mode < modeLimit; ++mode)
        QCOMPARE(frame().setvRecord()->getSmileDisplayDuration(mode), ushort(4));
    // The page shows the new duration of its mode: a page change keeps it.
    QCOMPARE(m_window->gb7_spinBox_3->value(), 4);
    {
        MessageCapture quiet;
        // Setting the index already current would change nothing, so page 1 is chosen when page 2
        // is shown, and page 2 otherwise.
        m_window->stackedWidget->setCurrentIndex(m_window->stackedWidget->currentIndex() == 2 ? 1 : 2);
    }
    for (int mode = 1; mode < modeLimit; ++mode)
        QVERIFY2(frame().setvRecord()->getSmileDisplayDuration(mode) == 4, qPrintable(QString::number(mode)));
}

// The two choices are independent: the calendar link gives the first two letters, CL or PH, and
// the radar limit the last, S or A.
void TestScheduler::calendarLinkChoosesKeyword_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("radarLimited");
    QTest::addColumn<QByteArray>("keyword");
    QTest::newRow("calendar, radar limited") << true << true << QByteArray("CLS");
    QTest::newRow("calendar, always on") << true << false << QByteArray("CLA");
    QTest::newRow("weekly ranges, radar limited") << false << true << QByteArray("PHS");
    QTest::newRow("weekly ranges, always on") << false << false << QByteArray("PHA");
}

void TestScheduler::calendarLinkChoosesKeyword()
{
    QFETCH(bool, linked);
    QFETCH(bool, radarLimited);
    QFETCH(QByteArray, keyword);
    // The database outlives a row, so an unlinked row must associate 0 explicitly: the link to
    // calendar 3 made by the second row would otherwise still hold in the third.
    VyrxxDaoLayer *database = Access::daoLayer(*m_window);
    {
        MessageCapture quiet;
        // The link is found by the trimmed identification the model holds.
        database->calProdDao.associate(linked ? 3 : 0, QString::fromLatin1(kSignName));
    }
    frame().modeRecord()->setFlashEnabled(true);

    QVERIFY(runScheduler(QMessageBox::Ok,
                         [&](QDialogSCHEDULER *dialog) { dialog->gb13_checkBox->setChecked(radarLimited); }));
    QCOMPARE(frame().modeRecord()->getFlashScheduled(), radarLimited);

    SimulatedSign sign(SimulatedSign::V4);
    QVERIFY(sign.isValid());
    SimulatedSignRules::load(sign, SimulatedSign::V4);
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, sign));
    // Drops whatever opening the port exchanged, so that the count of one request below covers the
    // SMODE exchange alone.
    sign.clearRecords();
    QVERIFY(m_window->exchangeFrame(QorvFrame::SMODE, &frame()));
    const QList<QByteArray> requests = sign.requests();
    // Closed before the sign goes: a sign that hangs up on an open port is a lost line.
    QMetaObject::invokeMethod(m_window.get(), "closePort");
    QCOMPARE(requests.size(), 1);
    // Splitting on the dashes compares whole fields, so a keyword that is merely part of a longer
    // field does not pass.
    QVERIFY2(requests.first().startsWith("SMODE") && requests.first().split('-').contains(keyword),
             requests.first().constData());
}

void TestScheduler::cancelKeepsScheduleAndMode()
{
    PlhrRec *plhr = frame().plhrRecord();
    // Days 0, 2, 4 and 6 are on, and range 0 runs from 6:15 to 6:45, range 1 from 7:15 to 7:45:
    // each day and range can be told from its neighbour.
    for (int day = 0; day < PlhrRec::kDayCount; ++day)
        plhr->setDayEnabled(day, day % 2 == 0);
    for (int range = 0; range < PlhrRec::kRangeCount; ++range) {
        plhr->setRangeStart(range, QTime(6 + range, 15));
        plhr->setRangeEnd(range, QTime(6 + range, 45));
    }
    frame().modeRecord()->setFlashScheduled(true);
    frame().setMode(kScheduleMode);
    // Written while mode 5 is current, then left for mode 2, so that the message speed belongs to
    // the schedule.
    frame().setvRecord()->setMsgDisplaySpeed(2, 70);
    frame().setMode(2);

    QVERIFY(runScheduler(QMessageBox::Cancel, [](QDialogSCHEDULER *dialog) {
        // Every edit differs from what is stored: each day is flipped, 23:00 matches no stored
        // time, the flag is cleared and 100 replaces 70. A value leaking through Cancel would
        // therefore show.
        for (QCheckBox *box : dayBoxes(dialog))
            box->setChecked(!box->isChecked());
        for (QTimeEdit *edit : timeEdits(dialog))
            edit->setTime(QTime(23, 0));
        dialog->gb13_checkBox->setChecked(false);
        dialog->gb15_spinBox_2->setValue(100);
    }));

    QCOMPARE(frame().getMode(), 2);
    for (int day = 0; day < PlhrRec::kDayCount; ++day)
        QCOMPARE(plhr->isDayEnabled(day), day % 2 == 0);
    for (int range = 0; range < PlhrRec::kRangeCount; ++range) {
        QCOMPARE(plhr->getRangeStart(range), QTime(6 + range, 15));
        QCOMPARE(plhr->getRangeEnd(range), QTime(6 + range, 45));
    }
    QVERIFY(frame().modeRecord()->getFlashScheduled());
    // The message speed is read for the current mode, so the frame returns to mode 5, after the
    // check that Cancel left it in mode 2.
    frame().setMode(kScheduleMode);
    QCOMPARE(frame().getMsgDisplaySpeed(2), ushort(70));
}

void TestScheduler::allDaysBox_data()
{
    QTest::addColumn<int>("enabledDays");
    QTest::addColumn<bool>("checkedOnOpening");
    QTest::newRow("seven days") << 7 << true;
    QTest::newRow("six days") << 6 << false;
}

void TestScheduler::allDaysBox()
{
    QFETCH(int, enabledDays);
    QFETCH(bool, checkedOnOpening);
    // With 6, days 0 to 5 are on and the last is off, enough to leave the all-days box unchecked
    // on opening.
    for (int day = 0; day < PlhrRec::kDayCount; ++day)
        frame().plhrRecord()->setDayEnabled(day, day < enabledDays);

    // Both start at the wrong answer, so a value the lambda never set cannot pass.
    bool onOpening = !checkedOnOpening;
    bool afterClearing = !checkedOnOpening;
    QVERIFY(runScheduler(QMessageBox::Cancel, [&](QDialogSCHEDULER *dialog) {
        onOpening = dialog->gb12_checkBox_8->isChecked();
        // click() acts like the user and emits clicked(), which setChecked() does not.
        dialog->gb12_checkBox_1->click();
        afterClearing = dialog->gb12_checkBox_8->isChecked();
    }));
    QCOMPARE(onOpening, checkedOnOpening);
    // Nothing clears the all-days box when one day is.
    QCOMPARE(afterClearing, checkedOnOpening);
}

void TestScheduler::noDatabaseOpensNothing()
{
    VyrxxDaoLayer *database = Access::daoLayer(*m_window);
    // The accessor gives the pointer itself by reference, so it can be swapped. It is put back
    // before the checks, because a failing one returns at once and the next tests need the
    // database.
    Access::daoLayer(*m_window) = nullptr;
    MessageCapture log;
    // Called directly and not through runScheduler(): no modal is expected, so there is nothing to
    // answer.
    QMetaObject::invokeMethod(m_window.get(), "Scheduler");
    Access::daoLayer(*m_window) = database;
    QVERIFY(log.contains(QStringLiteral("Database connection unavailable void MainWindow::Scheduler()")));
    QVERIFY(m_window->findChildren<QDialogSCHEDULER *>().isEmpty());
}

void TestScheduler::calendarChoice_data()
{
    QTest::addColumn<int>("currentKey");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<bool>("slotsEnabled");
    // Sorted, the keys are 3, 7, 9, so key 7 sits at index 1. Key 4 is not among them, and the
    // choice falls back to index 0.
    QTest::newRow("second calendar") << 7 << 1 << false;
    QTest::newRow("no such key") << 4 << 0 << true;
}

void TestScheduler::calendarChoice()
{
    QFETCH(int, currentKey);
    QFETCH(int, expectedIndex);
    QFETCH(bool, slotsEnabled);
    QDialogSCHEDULER dialog(nullptr);
    MessageCapture log;
    // With an empty list the current key is 0, whatever key was asked for.
    dialog.setCalendars({}, currentKey);
    QCOMPARE(dialog.gb13_comboBox->count(), 0);
    QCOMPARE(dialog.currentCalendarKey(), 0);

    // Given out of order on purpose: the box must list them as 3, 7, 9, which for these names is
    // also the alphabetical order.
    dialog.setCalendars({{9, "Stade"}, {3, "Ecole"}, {7, "Mairie"}}, currentKey);
    QCOMPARE(dialog.gb13_comboBox->itemText(0), QString("Ecole"));
    QCOMPARE(dialog.gb13_comboBox->itemText(2), QString("Stade"));
    QCOMPARE(dialog.gb13_comboBox->currentIndex(), expectedIndex);
    const int keys[] = {3, 7, 9};
    // Cleared so that the "Key=" message checked below can only come from the next call.
    log.clear();
    QCOMPARE(dialog.currentCalendarKey(), keys[expectedIndex]);
    QVERIFY(log.contains(QStringLiteral("Key= %1").arg(keys[expectedIndex])));
    // The days and windows are edited only without a calendar, or on the first one.
    QCOMPARE(dialog.groupBox_12->isEnabled(), slotsEnabled);
    QCOMPARE(dialog.gb13_timeEdit_8->isEnabled(), slotsEnabled);
}

// Flash icons, the warning-margin row and the units as the dialog opens; its picture is
// saved into the folder named by VYR_SCREENSHOT_DIR when it is set.
void TestScheduler::filledFromModel()
{
    PlhrRec *plhr = frame().plhrRecord();
    for (int day = 0; day < PlhrRec::kDayCount; ++day)
        plhr->setDayEnabled(day, day < 5);
    plhr->setRangeStart(0, QTime(7, 45));
    plhr->setRangeEnd(0, QTime(8, 30));
    frame().modeRecord()->setFlashScheduled(true);
    frame().setFlashTriggerSpeed(70);
    frame().tricRecord()->setTriColor(false);
    // The message speeds go to the frame's current mode, so mode 5 is selected while they are
    // written and left again before the dialog opens.
    frame().setMode(kScheduleMode);
    const ushort messageSpeeds[] = {40, 65, 70, 80, 255};
    // Messages are numbered from 1, the array from 0.
    for (ushort n = 1; n <= 5; ++n)
        frame().setvRecord()->setMsgDisplaySpeed(n, messageSpeeds[n - 1]);
    frame().setMode(4);
    m_window->gb13_radioButton_2->setChecked(true); // miles per hour on the "Usine" page

    QList<bool> icons;
    bool marginEnabled = true;
    QString unit;
    QPixmap picture;
    QVERIFY(runScheduler(QMessageBox::Cancel, [&](QDialogSCHEDULER *dialog) {
        for (QLabel *icon : {dialog->gb15_label_11, dialog->gb15_label_12, dialog->gb15_label_13,
                             dialog->gb15_label_14, dialog->gb15_label_15})
            icons << (icon->pixmap() && !icon->pixmap()->isNull());
        marginEnabled = dialog->gb14_spinBox_6->isEnabled();
        unit = dialog->gb15_label_06->text();
        // Taken here because the dialog is answered as soon as the lambda returns.
        picture = dialog->grab();
    }));
    // The window is shared, so the unit goes back before the comparisons, any of which may end the
    // test.
    m_window->gb13_radioButton_1->setChecked(true);

    // An icon appears from the trigger speed of 70 upwards: 40 and 65 have none, while 70 itself,
    // 80 and 255 do.
    QCOMPARE(icons, (QList<bool>{false, false, true, true, true}));
    QVERIFY(!marginEnabled); // no tricolour display
    QCOMPARE(unit, QString("Mph"));
    QVERIFY(!picture.isNull());
    const QString folder = qEnvironmentVariable("VYR_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("41-scheduler.png"))));
}

void TestScheduler::constraintHooksDetachedOnDestruction_data()
{
    // The second number counts the "already disabled" messages logged when the first dialog is
    // destroyed: one if the flag was already clear, none if that dialog cleared it.
    QTest::addColumn<int>("enabled"); // dialogs that attach the hooks before the first goes
    QTest::addColumn<int>("alreadyDisabledLines");
    QTest::newRow("never attached") << 0 << 1;
    QTest::newRow("attached") << 1 << 0;
    // The flag is shared: the second dialog attaches nothing, and the first one's
    // destruction clears the flag for both.
    QTest::newRow("attached twice") << 2 << 0;
}

void TestScheduler::constraintHooksDetachedOnDestruction()
{
    QFETCH(int, enabled);
    QFETCH(int, alreadyDisabledLines);
    // Held by pointers so that reset() fixes the order of destruction, which the expected counts
    // depend on.
    auto first = std::make_unique<QDialogSCHEDULER>(nullptr);
    auto second = std::make_unique<QDialogSCHEDULER>(nullptr);
    if (enabled > 0)
        first->enableSpeedConstraint(true);
    if (enabled > 1)
        second->enableSpeedConstraint(true);
    // Starts after the hooks are attached, so only messages from the destructors are counted.
    MessageCapture log;
    first.reset();
    QCOMPARE(log.lines().filter("speedConstraint already disabled - continue").size(), alreadyDisabledLines);
    log.clear();
    second.reset();
    // In every row the flag is clear by now, either never set or cleared by the first dialog, so
    // the second always logs one line.
    QCOMPARE(log.lines().filter("speedConstraint already disabled - continue").size(), 1);
}

// The Q_OBJECT class is defined in this source file, so its moc output must be included below, or
// the meta-object code would be missing at link time.
VYR_WINDOW_TEST_MAIN(TestScheduler)
#include "tst_scheduler.moc"
