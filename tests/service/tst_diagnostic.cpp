/*
 * Checks the levels that Diagnostic derives from a QorvFrame and the debug lines it logs on the
 * way. Qt Test runs a data-driven check once per row, and the row's values go into a fresh frame
 * through its setters, so rows do not influence each other. Where the log matters, a
 * MessageCapture is created after the frame is filled and just before the diagnostic call, so the
 * compared lines come from that call. Most rows sit on either side of a limit, because a level
 * changes at an exact value. The self check at the end works the other way round and writes its
 * own cases into the frame.
 */
#include "diagnostic.h"

#include "aftyrec.h"
#include "apppaths.h"
#include "luxrec.h"
#include "powrrec.h"
#include "qorvframe.h"
#include "statssummaryrecs.h"
#include "tgsmrec.h"

#include "messagecapture.h"
#include "testmain.h"

// Levels of the sign diagnostics on a device model filled through its setters.
class TestDiagnostic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs clock_data() with clock() by name. If one of the two is renamed alone, QFETCH
    // finds no row to read.
    void clock_data();
    void clock();
    void battery_data();
    void battery();
    void temperature_data();
    void temperature();
    void communication_data();
    void communication();
    void memory_data();
    void memory();
    void luminosity_data();
    void luminosity();
    void general_data();
    void general();
    void generalWithoutDevice();
    void faultBits_data();
    void faultBits();
    void gprsFunctionality_data();
    void gprsFunctionality();
    void platformName();
    void selfCheck();
};

namespace {

// Spreads a row's mask over the device fault bits 0 to 5. Each of the six bits is written, set or
// cleared, so the frame ends up matching the low six bits of the mask. Mask 16 sets bit 4 alone,
// and mask 6 sets bits 1 and 2.
void setDeviceFaults(QorvFrame &frame, int mask)
{
    for (ushort bit = 0; bit < 6; ++bit)
        frame.setDeviceFault(bit, mask & (1 << bit));
}

} // namespace

void TestDiagnostic::initTestCase()
{
    // The roots have to be in place before the directories are checked. QVERIFY returns on
    // failure, so checkDirectories() does not run when the roots could not be set.
    QVERIFY(setApplicationRoots());
    checkDirectories();
}

void TestDiagnostic::clock_data()
{
    QTest::addColumn<int>("drift");
    QTest::addColumn<int>("level");
    // A small drift is level 1, not 0, so no row here expects 0.
    QTest::newRow("within a minute") << 59 << 1;
    QTest::newRow("299 s") << 299 << 1;
    QTest::newRow("-299 s") << -299 << 1;
    // The limit itself belongs to the higher level: 299 s is still 1 and 300 s is already 4. The
    // negative rows expect the same levels, so the size of the drift counts and not its direction.
    QTest::newRow("300 s") << 300 << 4;
    QTest::newRow("-300 s") << -300 << 4;
    QTest::newRow("301 s") << 301 << 4;
}

void TestDiagnostic::clock()
{
    QFETCH(int, drift);
    QFETCH(int, level);
    QorvFrame frame;
    // A fixed date keeps the rows independent of the time at which the test runs.
    const QDateTime reference(QDate(2024, 6, 1), QTime(10, 0));
    frame.setDeviceDateTime(reference);
    // The sign's time is set first, then compared with a time that lies the row's number of
    // seconds later: a drift of 299 compares 10:00:00 with 10:04:59.
    frame.computeClockDrift(reference.addSecs(drift));
    MessageCapture log;
    QCOMPARE(Diagnostic(&frame).clock(), level);
    // The drift in the expected text comes from the frame, not from the row, so this line does not
    // settle which sign the frame gives to a late or an early clock.
    QCOMPARE(log.lines().last(),
             QStringLiteral("debug\tClock diagnostic : %1 drift= %2").arg(level).arg(frame.getClockDrift()));
}

void TestDiagnostic::battery_data()
{
    QTest::addColumn<int>("shutdown");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("good");
    // Qt Test checks the type of each streamed value against its column, so the rows need float
    // literals: 111.0 without the f would be a double and be rejected.
    QTest::addColumn<float>("hundredths");
    QTest::addColumn<int>("level");
    // The thresholds are in hundredths of a volt and each one belongs to the worse level: up to
    // shutdown is 8, up to low is 4, up to good is 1, and above good is 0.
    QTest::newRow("1.11 V") << 112 << 113 << 120 << 111.0f << 8;
    QTest::newRow("1.12 V") << 112 << 113 << 120 << 112.0f << 8;
    // The voltage is rounded before it is compared. 112.4 becomes 112, which is still at the
    // shutdown threshold and gives 8, while 112.5 becomes 113 and gives 4.
    QTest::newRow("1.124 V rounds to 112") << 112 << 113 << 120 << 112.4f << 8;
    QTest::newRow("1.125 V rounds to 113") << 112 << 113 << 120 << 112.5f << 4;
    QTest::newRow("1.13 V") << 112 << 113 << 120 << 113.0f << 4;
    QTest::newRow("1.14 V") << 112 << 113 << 120 << 114.0f << 1;
    QTest::newRow("1.20 V") << 112 << 113 << 120 << 120.0f << 1;
    QTest::newRow("1.21 V") << 112 << 113 << 120 << 121.0f << 0;
    // Other thresholds prove that the limits are read from the power record. A reading of 101
    // would be level 8 against 112, but with a shutdown threshold of 100 and a low one of 110 it
    // is level 4.
    QTest::newRow("sign's thresholds, at shutdown") << 100 << 110 << 130 << 100.0f << 8;
    QTest::newRow("sign's thresholds, above shutdown") << 100 << 110 << 130 << 101.0f << 4;
    QTest::newRow("sign's thresholds, above low") << 100 << 110 << 130 << 111.0f << 1;
    QTest::newRow("sign's thresholds, above good") << 100 << 110 << 130 << 131.0f << 0;
}

void TestDiagnostic::battery()
{
    QFETCH(int, shutdown);
    QFETCH(int, low);
    QFETCH(int, good);
    QFETCH(float, hundredths);
    QFETCH(int, level);
    QorvFrame frame;
    frame.powrRecord()->setShutdownThreshold(ushort(shutdown));
    frame.powrRecord()->setLowThreshold(ushort(low));
    frame.powrRecord()->setGoodThreshold(ushort(good));
    frame.setBatteryVoltage(hundredths);
    MessageCapture log;
    QCOMPARE(Diagnostic(&frame).battery(), level);
    // Only the start of the line is compared, which leaves the formatting of the voltage open. The
    // diagnostic has to log this summary last, since the last captured line is the one examined.
    QVERIFY(log.lines().last().startsWith(QStringLiteral("debug\tBattery diagnostic :  %1 Tension= ").arg(level)));
}

void TestDiagnostic::temperature_data()
{
    // The reading is the unsigned 16-bit value, held in an int so that 65535 fits.
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("level");
    QTest::newRow("65535 read as -1") << 65535 << 1;
    QTest::newRow("79") << 79 << 1;
    // Levels change at 80 and at 90, and both values belong to the higher level: 79 is 1, 80 to 89
    // is 4, and 90 is 8.
    QTest::newRow("80") << 80 << 4;
    QTest::newRow("89") << 89 << 4;
    QTest::newRow("90") << 90 << 8;
}

void TestDiagnostic::temperature()
{
    QFETCH(int, reading);
    QFETCH(int, level);
    QorvFrame frame;
    // The two casts reinterpret the 16 bits as a signed number: 65535 becomes -1 and lands in the
    // lowest level instead of far above 90.
    frame.setTemperature(short(ushort(reading)));
    QCOMPARE(Diagnostic(&frame).temperature(), level);
}

void TestDiagnostic::communication_data()
{
    QTest::addColumn<bool>("modem");
    QTest::addColumn<int>("reception");
    QTest::addColumn<int>("level");
    // The modem is judged before the reception. A reception of 30 would be level 0 with a modem,
    // yet the row expects 8.
    QTest::newRow("no modem, good reception") << false << 30 << 8;
    // From here on the modem is present and the level follows the reception alone: above 25 is 0,
    // 21 to 25 is 1, 16 to 20 is 2, 11 to 15 is 4, and 10 or less is 8.
    QTest::newRow("26") << true << 26 << 0;
    QTest::newRow("25") << true << 25 << 1;
    QTest::newRow("21") << true << 21 << 1;
    QTest::newRow("20") << true << 20 << 2;
    QTest::newRow("16") << true << 16 << 2;
    QTest::newRow("15") << true << 15 << 4;
    QTest::newRow("11") << true << 11 << 4;
    QTest::newRow("10") << true << 10 << 8;
    QTest::newRow("0") << true << 0 << 8;
}

void TestDiagnostic::communication()
{
    QFETCH(bool, modem);
    QFETCH(int, reception);
    QFETCH(int, level);
    QorvFrame frame;
    frame.tgsmRecord()->setModemStatus(modem);
    frame.setNetworkLevel(reception);
    QCOMPARE(Diagnostic(&frame).communication(), level);
}

void TestDiagnostic::memory_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("level");
    // Ten days would be level 0 with a module, so the 8 can only come from the missing module.
    QTest::newRow("no module") << 0 << 10 << 8;
    // The upper limits 15, 60, 220 and 235 belong to the better level, and the next day moves to
    // the worse one: 235 days is still 4, 236 days is 8.
    QTest::newRow("15 days") << 1 << 15 << 0;
    QTest::newRow("16 days") << 1 << 16 << 1;
    QTest::newRow("60 days") << 1 << 60 << 1;
    QTest::newRow("61 days") << 1 << 61 << 2;
    QTest::newRow("220 days") << 1 << 220 << 2;
    QTest::newRow("221 days") << 1 << 221 << 4;
    QTest::newRow("235 days") << 1 << 235 << 4;
    QTest::newRow("236 days") << 1 << 236 << 8;
}

void TestDiagnostic::memory()
{
    QFETCH(int, module);
    QFETCH(int, days);
    QFETCH(int, level);
    QorvFrame frame;
    frame.setMemoryModuleModel(ushort(module));
    const QDate first(2024, 1, 1);
    frame.statsInfRecord()->setStartDate(first);
    // The day count is the plain difference of the two dates, without counting both ends: 1
    // January to 16 January is 15 days.
    frame.statsInfRecord()->setEndDate(first.addDays(days));
    // Confirms the count that the frame derives from the dates first, so that a wrong level below
    // points at the limits and not at the dates.
    QCOMPARE(frame.getStatisticsDayCount(), days);
    MessageCapture log;
    QCOMPARE(Diagnostic(&frame).memory(), level);
    // The message has to appear for a missing module and stay away for a present one, whatever the
    // level.
    QCOMPARE(log.contains(QStringLiteral("Memory module missing")), module == 0);
}

void TestDiagnostic::luminosity_data()
{
    QTest::addColumn<int>("luminosity");
    QTest::addColumn<int>("level");
    // Zero and negative values are both level 8, and 1 is already enough for level 0. There are no
    // levels in between.
    QTest::newRow("0") << 0 << 8;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("-5") << -5 << 8;
}

void TestDiagnostic::luminosity()
{
    QFETCH(int, luminosity);
    QFETCH(int, level);
    QorvFrame frame;
    frame.luxRecord()->setNumericLuminosity(luminosity);
    QCOMPARE(Diagnostic(&frame).luminosity(), level);
}

void TestDiagnostic::general_data()
{
    QTest::addColumn<int>("deviceFaults");
    QTest::addColumn<int>("numericFaults");
    QTest::addColumn<int>("textFaults");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<QString>("summary");
    QTest::newRow("no fault") << 0 << 0 << 0 << 0 << QStringList() << "0 Critical= 0 Error= 0";
    // Mask 16 sets device fault bit 4, which is reported as a hardware failure and counted as
    // critical.
    QTest::newRow("device fault") << 16 << 0 << 0 << 2 << QStringList{"Hardware failure"} << "2 Critical= 1 Error= 0";
    QTest::newRow("numeric display") << 0 << 4 << 0 << 2 << QStringList{"Numeric display failure"}
                                     << "2 Critical= 1 Error= 0";
    // A text display fault on its own also gives level 2, but it is counted under Error and not
    // under Critical.
    QTest::newRow("text display only") << 0 << 0 << 1 << 2 << QStringList{"Text display failure"}
                                       << "2 Critical= 0 Error= 1";
    // With a device fault present, the text display fault adds neither a reason nor a count: one
    // line and Critical= 1 Error= 0 are expected.
    QTest::newRow("device and text display") << 1 << 0 << 8 << 2 << QStringList{"Hardware failure"}
                                             << "2 Critical= 1 Error= 0";
}

void TestDiagnostic::general()
{
    QFETCH(int, deviceFaults);
    QFETCH(int, numericFaults);
    QFETCH(int, textFaults);
    QFETCH(int, level);
    QFETCH(QStringList, reasons);
    QFETCH(QString, summary);
    QorvFrame frame;
    setDeviceFaults(frame, deviceFaults);
    // The display faults go in as one value, with a flag that is false for zero, unlike the device
    // faults, which are written bit by bit.
    frame.aftyRecord()->setNumericDefaultBit(ushort(numericFaults), numericFaults != 0);
    frame.aftyRecord()->setTextDefaultBit(ushort(textFaults), textFaults != 0);
    MessageCapture log;
    QCOMPARE(Diagnostic(&frame).general(), level);
    // The whole log is compared, so an extra line fails as much as a missing one. The device fault
    // row expects "Hardware failure" first, then "General diagnostic :  2 Critical= 1 Error= 0
    // Warning= 0".
    QStringList expected;
    for (const QString &reason : qAsConst(reasons))
        expected << "debug\t" + reason;
    expected << "debug\tGeneral diagnostic :  " + summary + " Warning= 0";
    QCOMPARE(log.lines(), expected);
}

void TestDiagnostic::generalWithoutDevice()
{
    MessageCapture log;
    // Without a frame the result is -1, which stays distinct from 0, the level of a device without
    // faults.
    QCOMPARE(Diagnostic().general(), -1);
    QCOMPARE(log.lines(), QStringList{"debug\tGeneral diagnostic : no device available"});
}

void TestDiagnostic::faultBits_data()
{
    QTest::addColumn<int>("deviceFaults");
    QTest::addColumn<int>("numericFaults");
    QTest::addColumn<int>("textFaults");
    QTest::addColumn<QVector<int>>("levels"); // radar, numeric, text, numeric faults, text faults
    QTest::newRow("none") << 0 << 0 << 0 << QVector<int>{0, 0, 0, 0, 0};
    // 4 | 2 is mask 6, so bits 1 and 2 are set and two levels rise together. The next row sets bit
    // 2 alone and raises only the radar, which ties bit 1 to the numeric display.
    QTest::newRow("radar and numeric display") << (4 | 2) << 0 << 0 << QVector<int>{8, 8, 0, 0, 0};
    QTest::newRow("radar only") << 4 << 0 << 0 << QVector<int>{8, 0, 0, 0, 0};
    QTest::newRow("text display") << 32 << 0 << 0 << QVector<int>{0, 0, 8, 0, 0};
    // The display fault values raise the last two levels and leave the first three at 0, so they
    // are independent of the device fault bits.
    QTest::newRow("display fault masks") << 0 << 2 << 16 << QVector<int>{0, 0, 0, 8, 8};
}

void TestDiagnostic::faultBits()
{
    QFETCH(int, deviceFaults);
    QFETCH(int, numericFaults);
    QFETCH(int, textFaults);
    QFETCH(QVector<int>, levels);
    QorvFrame frame;
    setDeviceFaults(frame, deviceFaults);
    frame.aftyRecord()->setNumericDefaultBit(ushort(numericFaults), numericFaults != 0);
    frame.aftyRecord()->setTextDefaultBit(ushort(textFaults), textFaults != 0);
    const Diagnostic diagnostic(&frame);
    // The order has to follow the one noted at the levels column, since the vectors are compared
    // position by position.
    const QVector<int> actual{diagnostic.radar(), diagnostic.numericDisplay(), diagnostic.textDisplay(),
                              diagnostic.numericDisplayDefaults(), diagnostic.textDisplayDefaults()};
    QCOMPARE(actual, levels);
}

void TestDiagnostic::gprsFunctionality_data()
{
    QTest::addColumn<bool>("modemOk");
    QTest::addColumn<int>("sim");
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("reception");
    QTest::addColumn<bool>("gprs");
    QTest::addColumn<bool>("server");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("reason");
    // The base row. The failure rows below each break one condition of it, so the expected reason
    // has a single cause; which reason wins when several conditions fail is not covered.
    QTest::newRow("all working") << true << 0 << 1 << 20 << true << true << 0 << "GPRS functions OK";
    // Network types 1 and 2 both pass; only 0 is expected to fail.
    QTest::newRow("roaming") << true << 0 << 2 << 20 << true << true << 0 << "GPRS functions OK";
    QTest::newRow("modem") << false << 0 << 1 << 20 << true << true << 8 << "Modem error";
    QTest::newRow("SIM") << true << 1 << 1 << 20 << true << true << 8 << "SIM card error";
    QTest::newRow("network") << true << 0 << 0 << 20 << true << true << 8 << "GSM network error";
    QTest::newRow("reception") << true << 0 << 1 << 0 << true << true << 8 << "Bad reception level - check antenna";
    // The unreachable server is level 4, while the other failures are level 8.
    QTest::newRow("server") << true << 0 << 1 << 20 << true << false << 4 << "Cannot connect onto Internet Server";
    QTest::newRow("GPRS") << true << 0 << 1 << 20 << false << true << 8 << "Cannot connect onto GPRS network";
}

void TestDiagnostic::gprsFunctionality()
{
    QFETCH(bool, modemOk);
    QFETCH(int, sim);
    QFETCH(int, network);
    QFETCH(int, reception);
    QFETCH(bool, gprs);
    QFETCH(bool, server);
    QFETCH(int, level);
    QFETCH(QString, reason);
    QorvFrame frame;
    frame.setModemOk(modemOk);
    frame.setSimStatus(sim);
    frame.setNetworkType(network);
    frame.setNetworkLevel(reception);
    frame.setGprsConnected(gprs);
    frame.setServerConnected(server);
    MessageCapture log;
    QCOMPARE(Diagnostic(&frame).gprsFunctionality(), level);
    // The reason is logged before the level, and nothing else may be logged.
    QCOMPARE(log.lines(), (QStringList{"debug\t" + reason,
                                       QStringLiteral("debug\tGPRS full functionnality diagnostic :  %1").arg(level)}));
    // The basic modem and antenna tests read the modem record and the reception level.
    frame.tgsmRecord()->setModemStatus(modemOk);
    // The modem record is filled only after the GPRS check, which therefore had to get its result
    // from the values set on the frame itself.
    QCOMPARE(Diagnostic(&frame).modemBasic(), modemOk ? 0 : 8);
    QCOMPARE(Diagnostic(&frame).antenna(), reception > 0 ? 0 : 8);
}

void TestDiagnostic::platformName()
{
    MessageCapture log;
    // The call is static and needs no frame. The expected name is fixed and does not depend on the
    // system that runs the test.
    QCOMPARE(Diagnostic::platformName(), QStringLiteral("Q_OS_WIN32"));
    QCOMPARE(log.lines(), QStringList{"debug\tGeneric Platform detected \"Q_OS_WIN32\""});
}

void TestDiagnostic::selfCheck()
{
    QorvFrame frame;
    Diagnostic diagnostic(&frame);
    MessageCapture log;
    // Overwrites values in the frame while it runs its cases, so the frame is no longer in its
    // initial state afterwards.
    diagnostic.selfCheck();
    // On failure the whole captured log is printed, which shows the self check case that failed.
    QVERIFY2(!log.contains(QStringLiteral("failed")), qPrintable(log.lines().join('\n')));
    QVERIFY(log.contains(QStringLiteral("debug\tTest 5 Memory usage")));
    // The last case of each section stays in the model.
    QCOMPARE(frame.getTemperature(), short(-1));
    QCOMPARE(frame.getNetworkLevel(), 0);

    // A V5 sign counts its days elsewhere: the memory cases it cannot take are reported.
    QorvFrame v5;
    v5.setFirmwareRevision(QStringLiteral("500"));
    // Drops the lines of the first run, so that the two checks after the second run see the V5
    // sign alone.
    log.clear();
    Diagnostic(&v5).selfCheck();
    QVERIFY(log.contains(QStringLiteral("warning\tMemory usage # 2 failed")));
    QVERIFY(!log.contains(QStringLiteral("Clock accuracy test #")));

    diagnostic.setCounter(3);
    QCOMPARE(diagnostic.counter(), 3);
}

// The class is declared in this .cpp, so its generated .moc has to be included here as well;
// without it the meta-object is missing and the program does not link.
VYR_TEST_CORE_MAIN(TestDiagnostic)
#include "tst_diagnostic.moc"
