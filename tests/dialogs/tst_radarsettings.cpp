/*
 * Checks the three gain digits of RadarSettings, each held between 0 and 9, and the notice
 * gb38_label_6, which is visible only while the hundreds digit is 0.
 */
#include "radarsettings.h"
#include "testmain.h"

class TestRadarSettings : public QObject
{
    Q_OBJECT

private slots:
    void noticeFollowsPowerSaving();
    void digitsStayWithinZeroToNine_data();
    void digitsStayWithinZeroToNine();
};

void TestRadarSettings::noticeFollowsPowerSaving()
{
    RadarSettings dialog(nullptr);
    // The opener fills the digits of a gain of 075, then calls powerEnergy itself.
    dialog.gb38_spinBox_1->setValue(0);
    dialog.gb38_spinBox_2->setValue(7);
    dialog.gb38_spinBox_3->setValue(5);
    // A spin box set to the value it already has emits no change signal, so a box that started at
    // 0 would not update the notice without this call.
    dialog.powerEnergy(dialog.gb38_spinBox_1->value());
    QVERIFY(!dialog.gb38_label_6->isHidden());

    // The values cross between zero and non-zero in both directions, so the notice must both go
    // and come back.
    for (int hundreds : {1, 0, 4, 9, 0}) {
        dialog.gb38_spinBox_1->setValue(hundreds);
        QCOMPARE(dialog.gb38_label_6->isHidden(), hundreds != 0);
    }
    // The box still holds 0 here, so the notice has to follow the argument.
    dialog.powerEnergy(1);
    QVERIFY(dialog.gb38_label_6->isHidden());
}

void TestRadarSettings::digitsStayWithinZeroToNine_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    for (int box = 1; box <= 3; ++box) {
        QTest::addRow("box %d at 10", box) << box << 10 << 9;
        QTest::addRow("box %d at -1", box) << box << -1 << 0;
        QTest::addRow("box %d at 6", box) << box << 6 << 6;
    }
}

void TestRadarSettings::digitsStayWithinZeroToNine()
{
    QFETCH(int, box);
    QFETCH(int, value);
    QFETCH(int, shown);
    RadarSettings dialog(nullptr);
    auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("gb38_spinBox_%1").arg(box));
    QVERIFY(spin);
    spin->setValue(value);
    QCOMPARE(spin->value(), shown);
    // Typed digits beyond the range are refused as well.
    spin->selectAll();
    // With the old digit selected, "1" replaces it and the "2" would make 12, which is out of
    // range.
    QTest::keyClicks(spin, QStringLiteral("12"));
    QVERIFY(spin->value() <= 9);
}

VYR_TEST_MAIN(TestRadarSettings)
#include "tst_radarsettings.moc"
