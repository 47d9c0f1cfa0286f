/*
 * Drives the Dynamic and FlashSettings dialogs through their widgets and setters and compares what
 * those widgets then show. Each method ending in _data fills a table that the test of the same
 * name reads row by row with QFETCH, so column names and types must match on both sides. Each test
 * builds its own dialog, so no widget state passes from one row to the next. Where a QorvFrame is
 * used, it exists before the dialog that takes its address.
 */
#include "dynamic.h"
#include "flashsettings.h"
#include "moderec.h"
#include "qorvframe.h"
#include "testmain.h"

class TestDynamicFlash : public QObject
{
    Q_OBJECT

private slots:
    void blinkSpeed_data();
    void blinkSpeed();
    void debugWidgetsOnlyInDebugMode();
    void unitLabel_data();
    void unitLabel();
    void sliderAndSpinBoxFollowEachOther_data();
    void sliderAndSpinBoxFollowEachOther();
    void flashType_data();
    void flashType();
    void speedEditedOnlyByTheUser();
};

void TestDynamicFlash::blinkSpeed_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Lent") << 0 << "Lent";
    QTest::newRow("Rapide") << 2 << "Rapide";
    QTest::newRow("stored index 3") << 3 << "";
    // The expected texts follow the index modulo 65536: 65536 becomes 0 and selects "Lent", while
    // -1 becomes 65535, which has no entry and leaves the text empty.
    QTest::newRow("-1 is 65535") << -1 << "";
    QTest::newRow("65536 is 0") << 65536 << "Lent";
}

void TestDynamicFlash::blinkSpeed()
{
    QFETCH(int, index);
    QFETCH(QString, shown);
    Dynamic dialog(nullptr);
    // Starting from entry 1, which no row uses, makes the next call a real change; a dialog
    // already standing at the expected entry would pass without it.
    dialog.setBlinkSpeed(1);
    dialog.setBlinkSpeed(index);
    QCOMPARE(dialog.gb44_comboBox->currentText(), shown);
    QCOMPARE(dialog.hasChoice(), !shown.isEmpty());
}

void TestDynamicFlash::debugWidgetsOnlyInDebugMode()
{
    Dynamic dialog(nullptr);
    const QList<QWidget *> debugWidgets{dialog.gb44_spinBox_1, dialog.gb44_spinBox_2, dialog.gb44_label_3,
                                        dialog.gb44_label_4,   dialog.gb44_label_5,   dialog.gb44_label_6};
    // The second false checks that the widgets are hidden again after having been shown.
    for (bool debug : {false, true, false}) {
        dialog.setDebugMode(debug);
        // isHidden reports the widget's own flag, whereas isVisible would be false throughout
        // because the dialog is never shown.
        for (QWidget *widget : debugWidgets)
            QCOMPARE(widget->isHidden(), !debug);
        QVERIFY(!dialog.gb44_comboBox->isHidden());
    }
}

void TestDynamicFlash::unitLabel_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("label");
    QTest::newRow("km/h") << 0 << "Km/h";
    QTest::newRow("mph") << 1 << "Mph";
    // A unit that is neither 0 nor 1 falls back to "Km/h".
    QTest::newRow("none") << 2 << "Km/h";
}

void TestDynamicFlash::unitLabel()
{
    QFETCH(int, unit);
    QFETCH(QString, label);
    QorvFrame frame;
    // The label is compared straight after construction, so the unit has to be in the frame before
    // the dialog is built.
    frame.modeRecord()->setUnit(ushort(unit));
    FlashSettings dialog(nullptr, &frame);
    QCOMPARE(dialog.gb63_label_3->text(), label);
    // Without a device model the form's unit stays.
    QCOMPARE(FlashSettings(nullptr).gb63_label_3->text(), QStringLiteral("Km/h"));
}

void TestDynamicFlash::sliderAndSpinBoxFollowEachOther_data()
{
    QTest::addColumn<bool>("fromSlider");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("spinBox");
    QTest::newRow("slider 120") << true << 120 << 120;
    QTest::newRow("spin box 200") << false << 200 << 200;
    // The spin box does not go below 1, and the corrected value travels back: the slider set to 0
    // must end at 1 too.
    QTest::newRow("slider 0") << true << 0 << 1;
}

void TestDynamicFlash::sliderAndSpinBoxFollowEachOther()
{
    QFETCH(bool, fromSlider);
    QFETCH(int, value);
    QFETCH(int, spinBox);
    FlashSettings dialog(nullptr);
    dialog.gb63_spinBox_1->setValue(80);
    QCOMPARE(dialog.gb63_horizontalSlider_1->value(), 80);
    if (fromSlider)
        dialog.gb63_horizontalSlider_1->setValue(value);
    else
        dialog.gb63_spinBox_1->setValue(value);
    QCOMPARE(dialog.gb63_spinBox_1->value(), spinBox);
    QCOMPARE(dialog.gb63_horizontalSlider_1->value(), spinBox);
}

void TestDynamicFlash::flashType_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("type");
    // Only indexes 0 to 2 have an entry. Message 5 gives -2 and message 10 gives 3, so both leave
    // the box without a selection.
    QTest::newRow("5") << 5 << "";
    QTest::newRow("7") << 7 << "Simple";
    QTest::newRow("8") << 8 << "Double";
    QTest::newRow("9") << 9 << "Triple";
    QTest::newRow("10") << 10 << "";
}

void TestDynamicFlash::flashType()
{
    QFETCH(int, message);
    QFETCH(QString, type);
    FlashSettings dialog(nullptr);
    // The opener selects the entry at the message number minus 7.
    dialog.gb63_comboBox_2->setCurrentIndex(message - 7);
    QCOMPARE(dialog.gb63_comboBox_2->currentText(), type);
    QCOMPARE(dialog.hasFlashType(), !type.isEmpty());
}

void TestDynamicFlash::speedEditedOnlyByTheUser()
{
    QorvFrame frame;
    FlashSettings dialog(nullptr, &frame);
    // "No flash" (255) shows as the spin box's maximum.
    dialog.gb63_spinBox_1->setValue(255);
    QCOMPARE(dialog.gb63_spinBox_1->value(), 254);
    dialog.show();
    // Neither setting the value from code nor showing the dialog may count as an edit.
    QVERIFY(!dialog.isSpeedEdited());
    // triggerAction emits actionTriggered as a user's key press does, which setValue does not; one
    // step down takes 254 to 253.
    dialog.gb63_horizontalSlider_1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(dialog.gb63_spinBox_1->value(), 253);
    QVERIFY(dialog.isSpeedEdited());
}

VYR_TEST_MAIN(TestDynamicFlash)
#include "tst_dynamicflash.moc"
