/*
 * Feeds answer texts to a QorvFrame and checks what it accepts, logs and stores. An answer is
 * split at "-" and passes a token count, the leading OK and the stem of its function before its
 * values reach the frame or one of its records. Most tests enter through process(), while the
 * diagnostic ones use a path of their own that reads several lines from one buffer and queues
 * steps. The last two go the other way, from a text to its function code. The fixed clock is
 * shared between tests, so cleanup() releases it.
 */
#include "qorvframe.h"

#include "clock.h"
#include "gstchrec.h"
#include "aftyrec.h"
#include "messagecapture.h"
#include "moltrec.h"
#include "statsdayrecs.h"
#include "testmain.h"

#include <functional>

using Check = std::function<void(QorvFrame &)>;
// Needed because test columns travel through Qt's meta-type system, which does not know a
// std::function by itself. Such a column lets a data row carry its own checks.
Q_DECLARE_METATYPE(Check)
using Steps = QList<QPair<qint32, bool>>;
// The alias is needed here: written out, the comma inside QPair<qint32, bool> would split the
// macro's argument in two.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(QorvFrame::FunctionCode)

// Answers of the sign turned into the model's values and its records.
class TestAnswerParser : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test and each data row, also after a failed one, so a time
    // fixed by one test cannot leak into the next. A null date lifts the fixing.
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void acknowledgements();
    void refusal();
    void rejected_data();
    void rejected();
    void tokenCountTolerances_data();
    void tokenCountTolerances();
    void stems_data();
    void stems();
    void storedByModel_data();
    void storedByModel();
    void clockDateBeforeDrift();
    void statisticsNoMemory();
    void luminosityMap();
    void chargerStateSemicolons();
    void statisticsReadRawBytes();
    void gprsDiagnosticBuffer();
    void gprsDiagnosticSections_data();
    void gprsDiagnosticSections();
    void gprsDiagnosticSteps();
    void findFunctionCode_data();
    void findFunctionCode();
    void identifyPacket();
};

namespace {
// The text has to be stored first, since processAnswer() receives just the code and reads the
// answer from the frame. It may also rewrite the stored text, as the callers check.
bool process(QorvFrame &frame, QorvFrame::FunctionCode code, const QString &answer)
{
    frame.setAnswerText(answer);
    return frame.processAnswer(code);
}
} // namespace

void TestAnswerParser::acknowledgements()
{
    QorvFrame frame;
    QVERIFY(process(frame, QorvFrame::GIDEN, QStringLiteral("OK\r\n")));
    // The line end is removed from the stored answer too, not merely ignored while comparing.
    QCOMPARE(frame.answerText(), QStringLiteral("OK"));
    QVERIFY(process(frame, QorvFrame::SAFDL, QStringLiteral("OK-STORED\r")));
    MessageCapture capture;
    QVERIFY(process(frame, QorvFrame::SCLOS, QStringLiteral("OK-CLOSE")));
    QVERIFY(capture.contains(QStringLiteral("End of connection confirmed by device [Ok]")));
    QVERIFY(!process(frame, QorvFrame::GIDEN, QString()));
    // The erase of the statistics answers in its own words only.
    QVERIFY(!process(frame, QorvFrame::STATS_CLEAR, QStringLiteral("OK\r")));
    QVERIFY(!process(frame, QorvFrame::STATS_CLEAR, QStringLiteral("OK-STORED\r")));
    // Rejected is not the same as refused: an answer the parser does not accept leaves this flag
    // alone, whereas "NO" sets it in refusal().
    QVERIFY(!frame.isAnswerRefused());
}

void TestAnswerParser::refusal()
{
    QorvFrame frame;
    QVERIFY(!process(frame, QorvFrame::SAFLM, QStringLiteral("NO\r\n")));
    QVERIFY(frame.isAnswerRefused());
    QVERIFY(process(frame, QorvFrame::SAFLM, QStringLiteral("OK")));
    // The flag speaks of the latest answer: the accepted one clears the refusal before it.
    QVERIFY(!frame.isAnswerRefused());
}

void TestAnswerParser::rejected_data()
{
    QTest::addColumn<QorvFrame::FunctionCode>("code");
    QTest::addColumn<QString>("answer");
    // Part of a log line that must appear. Empty means the opposite: the rejection must pass
    // without a critical line and without one naming a frame.
    QTest::addColumn<QString>("logged");

    // Splitting gives OK, IDEN and X, three tokens where the function wants four, as in
    // "OK-IDEN-509-SIGN01". The count is checked before the content.
    QTest::newRow("count") << QorvFrame::GIDEN << "OK-IDEN-X" << "Frame(GIDEN,4)=3 Packet [OK-IDEN-X] don't match - rejected";
    // Four tokens, so the count passes and the wrong word is what stops it.
    QTest::newRow("stem") << QorvFrame::GIDEN << "OK-XDEN-A-B" << "Frame IDEN not found [Failed]";
    QTest::newRow("first token") << QorvFrame::GOFST << "KO-OFST-P1" << QString();
    // The expected stem is "STAT-CLEAR", which holds a dash itself, while the answer splits into
    // OK, PSTAT and CLEAR: no token can match it.
    QTest::newRow("dash in word") << QorvFrame::PSTAT_CLEAR << "OK-PSTAT-CLEAR" << "Frame STAT-CLEAR not found [Failed]";
    // SAFLM has code 39 and is content with a plain OK, as refusal() shows; an answer carrying a
    // value finds no handling and is reported by number.
    QTest::newRow("no row") << QorvFrame::SAFLM << "OK-AFLM"
                            << "Frame 39 unknown. Please, contact your local reseller";
    QTest::newRow("no count entry") << QorvFrame::GPOWR_LEVELS << "OK-POWR-120-115-112" << "don't match - rejected";
    QTest::newRow("luminosity not a number") << QorvFrame::GAFLM << "OK-AFLM-5x" << "Luminosity display conversion error";
    QTest::newRow("offset not a number") << QorvFrame::GOFST << "OK-OFST-X1" << "Speed offset conversion error";
    QTest::newRow("GAFNE mode") << QorvFrame::GAFNE << "OK-AFNE-X-0101" << "Unexpected mode 'X'";
    // OK, V2 and fifteen values make the 17 tokens GETV accepts, so the answer gets as far as the
    // stem, which is V1 for a new frame.
    QTest::newRow("GETV stem") << QorvFrame::GETV << "OK-V2-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15" << "Frame V1 not found [Failed]";
    QTest::newRow("GPRS port not a number") << QorvFrame::GGPRS << "OK-GPRS-apn-12a-user" << "Speed offset conversion error";
    QTest::newRow("GAFTB energy") << QorvFrame::GAFTB << "OK-AFTB-T-5-X-1:5-5:10-10:15-50:20-100:25-1000:30-9999:35"
                                  << "Cannot set values for wDevice";
    // The third pair has lost its ":15". The number of tokens stays the same, so the fault is
    // found while the pairs are taken apart.
    QTest::newRow("GAFTB sub-field") << QorvFrame::GAFTB << "OK-AFTB-N-1-L-1:5-5:10-10-50:20-100:25-1000:30-9999:35"
                                     << "Incorrect sub-field - abort";
    // Lux values are stored tenfold, and 999999999 times ten is 9999999990, beyond the 2147483647
    // that a 32-bit integer can hold.
    QTest::newRow("GAFTB lux beyond tenfold") << QorvFrame::GAFTB
                                              << "OK-AFTB-N-1-L-1:5-5:10-999999999:5-50:20-100:25-1000:30-9999:35"
                                              << "Luminosity value out of range - abort 999999999:5";
    QTest::newRow("GAFTM record refuses") << QorvFrame::GAFTM << "OK-AFTM-99-0-0-x" << QString();
    // The "x" stands where a good answer has the target current, 1.5 in chargerStateSemicolons().
    // The record turns it down, and the frame adds no message of its own.
    QTest::newRow("record refuses") << QorvFrame::GSTCH << "OK-STCH-E-B-x-1-0-1-12.75-18.2-0.125-2-0-1.25-1.2-75-1a-CHARGE_CV"
                                    << QString();
}

void TestAnswerParser::rejected()
{
    QFETCH(QorvFrame::FunctionCode, code);
    QFETCH(QString, answer);
    QFETCH(QString, logged);
    QorvFrame frame;
    // Taken before the answer and compared again at the end: a rejected answer must not leave half
    // of its values behind.
    const short offset = frame.getSpeedOffset();
    const ushort luminosity = frame.getLuminosity();
    MessageCapture capture;
    QVERIFY(!process(frame, code, answer));
    if (logged.isEmpty()) {
        // Captured lines begin with their severity. Other messages are allowed here, so the loop
        // looks for the two unwanted kinds instead of expecting an empty log.
        for (const QString &line : capture.lines())
            QVERIFY2(!line.startsWith(QLatin1String("critical")) && !line.contains(QLatin1String("Frame")), qPrintable(line));
    } else {
        QVERIFY2(capture.contains(logged), qPrintable(capture.lines().join(QLatin1Char('\n'))));
    }
    QCOMPARE(frame.getSpeedOffset(), offset);
    QCOMPARE(frame.getLuminosity(), luminosity);
    // No earlier copy is needed: the frame is new, so an untouched curve equals that of another
    // new frame.
    QVERIFY(frame.getAdvancedLuminosity(1, 0, 1) == QorvFrame().getAdvancedLuminosity(1, 0, 1));
}

void TestAnswerParser::tokenCountTolerances_data()
{
    QTest::addColumn<QorvFrame::FunctionCode>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    using F = QorvFrame;
    // Counts include OK and the stem, so 17 stands for fifteen values. GETV also takes three more,
    // 20, but nothing is accepted at 18 in between.
    QTest::newRow("GETV table") << F::GETV << 17 << true;
    QTest::newRow("GETV plus 3") << F::GETV << 20 << true;
    QTest::newRow("GETV 18") << F::GETV << 18 << false;
    QTest::newRow("GRADR 1") << F::GRADR << 1 << true;
    QTest::newRow("GRADR 5") << F::GRADR << 5 << false;
    QTest::newRow("GAFDL 30") << F::GAFDL << 30 << true;
    QTest::newRow("GAFDL 2") << F::GAFDL << 2 << false;
    // The short and the long form are both valid, three and six tokens, whereas the four in
    // between are not.
    QTest::newRow("STATS-INF 3") << F::STATS_INF << 3 << true;
    QTest::newRow("STATS-INF 6") << F::STATS_INF << 6 << true;
    QTest::newRow("STATS-INF 4") << F::STATS_INF << 4 << false;
    // 257 tokens leave 255 identifiers after OK and LSTID; one more is rejected.
    QTest::newRow("LSTID 257") << F::LSTID << 257 << true;
    QTest::newRow("LSTID 258") << F::LSTID << 258 << false;
    QTest::newRow("GAFTY 16") << F::GAFTY << 16 << true;
    QTest::newRow("GAFTY 9") << F::GAFTY << 9 << false;
    QTest::newRow("GRDEX 14") << F::GRDEX << 14 << true;
    QTest::newRow("GRDEX 10") << F::GRDEX << 10 << false;
    QTest::newRow("GCREN 11") << F::GCREN << 11 << true;
    QTest::newRow("GCREN 12") << F::GCREN << 12 << false;
    // The usual answer has 18 tokens, as in chargerStateSemicolons(). Further ones are tolerated,
    // but with 17 a value is missing.
    QTest::newRow("GSTCH 30") << F::GSTCH << 30 << true;
    QTest::newRow("GSTCH 17") << F::GSTCH << 17 << false;
    // Seven tokens make up the header. The raw data after it may contain "-" and so add tokens,
    // which is why a larger count must not be refused.
    QTest::newRow("STATS-READ 7") << F::STATS_READ << 7 << true;
    QTest::newRow("STATS-READ 6") << F::STATS_READ << 6 << false;
    QTest::newRow("no entry") << F::GPOWR_LEVELS << 5 << false;
    QTest::newRow("GIDEN 4") << F::GIDEN << 4 << true;
    QTest::newRow("GIDEN 5") << F::GIDEN << 5 << false;
}

void TestAnswerParser::tokenCountTolerances()
{
    QFETCH(QorvFrame::FunctionCode, code);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    // A new frame for each row, since an answer handled earlier can change how the frame reads
    // later ones.
    QCOMPARE(QorvFrame().isTokenCountAccepted(code, count), accepted);
}

void TestAnswerParser::stems_data()
{
    QTest::addColumn<QorvFrame::FunctionCode>("code");
    QTest::addColumn<QString>("stem");
    using F = QorvFrame;
    QTest::newRow("GIDEN") << F::GIDEN << "IDEN";
    // Valid for a new frame. Once a V5 firmware has identified itself the stem is VI instead, as
    // the row "GIDEN V5" shows.
    QTest::newRow("GETV mode 1") << F::GETV << "V1";
    // The STATS functions share their stem, so the third token, READ or GDR, has to tell them
    // apart later on.
    QTest::newRow("STATS-READ") << F::STATS_READ << "STATS";
    QTest::newRow("STATS-GDR") << F::STATS_GDR << "STATS";
    QTest::newRow("PSTAT-READ") << F::PSTAT_READ << "PSTAT";
    QTest::newRow("GDGSM-DIAG") << F::GDGSM_DIAG << "DGSM";
    // GVERS and PFWUS keep their first letter, while GIDEN answers as IDEN: the stem cannot be
    // derived by cutting off one letter.
    QTest::newRow("GVERS") << F::GVERS << "GVERS";
    QTest::newRow("PFWUS") << F::PFWUS << "PFWUS";
    QTest::newRow("PSTAT-CLEAR") << F::PSTAT_CLEAR << "STAT-CLEAR";
}

void TestAnswerParser::stems()
{
    QFETCH(QorvFrame::FunctionCode, code);
    QFETCH(QString, stem);
    QCOMPARE(QorvFrame().answerStem(code), stem);
}

void TestAnswerParser::storedByModel_data()
{
    QTest::addColumn<QorvFrame::FunctionCode>("code");
    QTest::addColumn<QString>("answer");
    // A failing QCOMPARE inside a check leaves just that lambda. The test is marked as failed all
    // the same, and storedByModel() has nothing left to do after the call.
    QTest::addColumn<Check>("check");
    using F = QorvFrame;

    // The level names are case-sensitive: "ttl" is not taken for TTL and ends as 232.
    QTest::newRow("GCOMM") << F::GCOMM << "OK-COMM-TTL-232-ttl" << Check([](F &f) {
        QCOMPARE(f.getBusLevel1(), QStringLiteral("TTL"));
        QCOMPARE(f.getBusLevel2(), QStringLiteral("232"));
        QCOMPARE(f.getBusLevel3(), QStringLiteral("232"));
    });
    // The indexes start at 0, so the pair 4:50 is read back at 3.
    QTest::newRow("GPNTS") << F::GPNTS << "OK-PNTS-1:20-2:30-3:40-4:50" << Check([](F &f) {
        QCOMPARE(f.getPointsCount(3), ushort(4));
        QCOMPARE(f.getPointsSpeed(3), ushort(50));
        QCOMPARE(f.getPointsSpeed(0), ushort(20));
    });
    // The part "7" has no colon and is passed over, but keeps its place: index 1 holds its default
    // and 3:40 still lands at index 2.
    QTest::newRow("GPNTS without colon") << F::GPNTS << "OK-PNTS-1:20-7-3:40-4:50" << Check([](F &f) {
        QCOMPARE(f.getPointsCount(1), QorvFrame().getPointsCount(1));
        QCOMPARE(f.getPointsSpeed(2), ushort(40));
    });
    // Nothing to compare: the row pins merely that the answer is accepted.
    QTest::newRow("GETID") << F::GETID << "OK-GETID-R1" << Check([](F &) {});
    // 000 is not a brightness of zero but switches to automatic; the next row shows that a level
    // such as 012 switches it off.
    QTest::newRow("GAFLM auto") << F::GAFLM << "OK-AFLM-000" << Check([](F &f) {
        QCOMPARE(f.getLuminosity(), ushort(0));
        QVERIFY(f.isLuminosityAuto());
    });
    QTest::newRow("GAFLM level") << F::GAFLM << "OK-AFLM-012" << Check([](F &f) {
        QCOMPARE(f.getLuminosity(), ushort(12));
        QVERIFY(!f.isLuminosityAuto());
    });
    // Six numbers form three pairs of low and high. Index 2 is the last pair, and 0400 is read as
    // decimal 400 despite its leading zero.
    QTest::newRow("GANLM") << F::GANLM << "OK-ANLM-080-200-200-600-0400-2000" << Check([](F &f) {
        ushort low = 0, high = 0;
        QVERIFY(f.getLuminosityThresholds(2, &low, &high));
        QCOMPARE(low, ushort(400));
        QCOMPARE(high, ushort(2000));
    });
    // The letter carries the sign, since "-" already separates the tokens: M05 is -5 and P12 is
    // 12.
    QTest::newRow("GOFST M05") << F::GOFST << "OK-OFST-M05" << Check([](F &f) { QCOMPARE(f.getSpeedOffset(), short(-5)); });
    QTest::newRow("GOFST P12") << F::GOFST << "OK-OFST-P12" << Check([](F &f) { QCOMPARE(f.getSpeedOffset(), short(12)); });
    QTest::newRow("GAFPW") << F::GAFPW << "OK-AFPW-1-118" << Check([](F &f) { QCOMPARE(f.getPowerLevelThreshold(), ushort(118)); });
    // Character i goes to bit i, lowest first: 0101 gives binary 1010, or 0xA. Bits without a
    // character stay set, here 4 and 5, so the result is 0x3A.
    QTest::newRow("GDFLT") << F::GDFLT << "OK-DFLT-0101-0-0" << Check([](F &f) { QCOMPARE(f.getDeviceFaults(), ushort(0x3A)); });
    // Two characters clear bits 0 and 1 and leave bits 2 to 5 set, which gives 0x3C.
    QTest::newRow("GDFLT short") << F::GDFLT << "OK-DFLT-00-0-0" << Check([](F &f) { QCOMPARE(f.getDeviceFaults(), ushort(0x3C)); });
    QTest::newRow("GGPRS") << F::GGPRS << "OK-GPRS-apn.example-5000-user" << Check([](F &f) {
        QCOMPARE(f.getGprsConfig1(), QStringLiteral("apn.example"));
        QCOMPARE(f.getGprsConfig2(), ushort(5000));
        QCOMPARE(f.getGprsConfig3(), QStringLiteral("user"));
    });
    QTest::newRow("GAFST") << F::GAFST << "OK-AFST-0-3" << Check([](F &f) {
        QVERIFY(!f.getDisplayModeFlag());
        QCOMPARE(f.moltRecord()->getKnurlPosition(), ushort(3));
    });
    QTest::newRow("GTEMP") << F::GTEMP << "OK-TEMP-P25-M03-P40" << Check([](F &f) {
        QCOMPARE(f.getTemperature(), short(25));
        QCOMPARE(f.getTemperatureMin(), short(-3));
        QCOMPARE(f.getTemperatureMax(), short(40));
    });
    // Voltages arrive in hundredths of a volt: 1250 becomes 12.5, and the third number, 1380, is
    // the maximum of 13.8.
    QTest::newRow("GBATT") << F::GBATT << "OK-BATT-1250-1100-1380" << Check([](F &f) {
        QCOMPARE(f.getBatteryVoltage(), 12.5f);
        QCOMPARE(f.getBatteryVoltageMax(), 13.8f);
    });
    // An unknown display letter is no rejection: the answer counts as accepted and the curves stay
    // as they were. luminosityMap() checks the message that goes with it.
    QTest::newRow("GAFTB unknown display") << F::GAFTB << "OK-AFTB-Z-5-H-1:5-5:10-10:15-50:20-100:25-1000:30-9999:35"
                                           << Check([](F &f) {
                                                  QVERIFY(f.getAdvancedLuminosity(0, 1, 2) == QorvFrame().getAdvancedLuminosity(0, 1, 2));
                                              });
    QTest::newRow("GCFGW") << F::GCFGW << "OK-CFGW-0000AB12" << Check([](F &f) { QCOMPARE(f.getConfigurationWord(), 0xAB12u); });
    QTest::newRow("GSMID") << F::GSMID << "OK-SMID-8933" << Check([](F &f) {
        QCOMPARE(f.getRemoteSimIdentification(), QStringLiteral("8933"));
    });
    QTest::newRow("GREVM") << F::GREVM << "OK-REVM-BG96" << Check([](F &f) {
        QCOMPARE(f.getRemoteModemIdentification(), QStringLiteral("BG96"));
    });
    // The stored state is not the number received: an answer of 2 is kept as 3.
    QTest::newRow("GFWUP") << F::GFWUP << "OK-FWUP-2-0-0-0-0-0-0-0-0-0-0-0" << Check([](F &f) {
        QCOMPARE(f.getFirmwareUpdateState(), ushort(3));
    });
    QTest::newRow("GDISC") << F::GDISC << "OK-DISC-1-0-1" << Check([](F &f) {
        QVERIFY(f.isAntennaDetected());
        QVERIFY(!f.isNumericDisplayDetected());
        QVERIFY(f.isTextDisplayDetected());
    });
    QTest::newRow("GUNID") << F::GUNID << "OK-UNID-0123456789AB" << Check([](F &f) {
        QCOMPARE(f.getUnid(), QStringLiteral("0123456789AB"));
    });
    QTest::newRow("GMEMT") << F::GMEMT << "OK-MEMT-SD" << Check([](F &f) { QCOMPARE(f.getMemoryModuleModel(), ushort(1)); });
    QTest::newRow("STATS-GDR") << F::STATS_GDR << "OK-STATS-GDR-D" << Check([](F &f) {
        QCOMPARE(f.getStatisticsDirectionMode(), ushort(1));
    });
    // XDR passes the shared stem STATS and the token count, so the answer is accepted, but the
    // direction mode keeps its 0.
    QTest::newRow("STATS-GDR unexpected") << F::STATS_GDR << "OK-STATS-XDR-D" << Check([](F &f) {
        QCOMPARE(f.getStatisticsDirectionMode(), ushort(0));
    });
    // An answer without a mode is accepted and gives SECOND.
    QTest::newRow("STATS-GCF short") << F::STATS_GCF << "OK-STATS-GCF" << Check([](F &f) {
        QCOMPARE(f.getStatisticsModeCode(), QStringLiteral("SECOND"));
    });
    QTest::newRow("GMTRL KAVRO") << F::GMTRL << "OK-MTRL-KAVRO-03" << Check([](F &f) {
        QCOMPARE(f.getHardwareModel(), QStringLiteral("KAVRO"));
        QCOMPARE(f.getSlaves(), ushort(3));
    });
    // The configuration is cut at "|" and not at "-", because the directives contain dashes
    // themselves. They are taken out in the order received.
    QTest::newRow("RDCFG") << F::RDCFG << "OK-RDCFG-SAFDL-010|SIDEN-A||X" << Check([](F &f) {
        QString first;
        QVERIFY(f.takeHeapDirective(&first, true));
        QCOMPARE(first, QStringLiteral("SAFDL-010"));
        QVERIFY(f.takeHeapDirective(&first, true));
        QCOMPARE(first, QStringLiteral("SIDEN-A"));
        QVERIFY(f.takeHeapDirective(&first, true));
        QCOMPARE(first, QStringLiteral("X")); // empty parts are not queued
    });
    // The identifiers go into the same queue that RDCFG fills and are fetched with the same call.
    QTest::newRow("LSTID") << F::LSTID << "OK-LSTID-R1-R2" << Check([](F &f) {
        QString first;
        QVERIFY(f.takeHeapDirective(&first, true));
        QCOMPARE(first, QStringLiteral("R1"));
        QVERIFY(f.takeHeapDirective(&first, true));
        QCOMPARE(first, QStringLiteral("R2"));
    });
    // The identification changes how later answers are read: revision 509 marks the frame as V5,
    // and GETV then expects the stem VI. It therefore has to be handled before the values are
    // asked for.
    QTest::newRow("GIDEN V5") << F::GIDEN << "OK-IDEN-509-SIGN01" << Check([](F &f) {
        QCOMPARE(f.getFirmwareRevision(), QStringLiteral("509"));
        QVERIFY(f.revisionObject().isV5Firmware());
        QCOMPARE(f.getSupportedFunctions(), ushort(255));
        QVERIFY(f.isDangerReminder());
        QCOMPARE(f.answerStem(QorvFrame::GETV), QStringLiteral("VI"));
    });
    QTest::newRow("GVERS") << F::GVERS << "OK-GVERS-RCP-231" << Check([](F &f) {
        QCOMPARE(f.getDeviceName().trimmed(), QStringLiteral("RCP"));
        QCOMPARE(f.getFirmwareRevision(), QStringLiteral("231"));
    });
    // An unknown device name is tolerated, but its revision is not taken over.
    QTest::newRow("GVERS other") << F::GVERS << "OK-GVERS-XYZ-231" << Check([](F &f) {
        QCOMPARE(f.getFirmwareRevision(), QorvFrame().getFirmwareRevision());
    });
    // The same bit order as in GDFLT: 0101 sets bits 1 and 3, which is 0xA. The mask leaves out
    // the bits this answer does not speak of.
    QTest::newRow("GAFNE") << F::GAFNE << "OK-AFNE-G-0101" << Check([](F &f) {
        QCOMPARE(f.aftyRecord()->getNumericDefaults() & 0xF, 0xA);
    });
    // Two characters for five bits: bit 0 is cleared, bit 1 is set, and bits 2 to 4 stay set,
    // which gives 0x1E.
    QTest::newRow("GAFTE short") << F::GAFTE << "OK-AFTE-G-01" << Check([](F &f) {
        QCOMPARE(f.aftyRecord()->getTextDefaults() & 0x1F, 0x1E);
    });
    QTest::newRow("GDYNA") << F::GDYNA << "OK-DYNA-1-12-03" << Check([](F &f) {
        QVERIFY(f.isDynamicDisplayEnabled());
        QCOMPARE(f.getDynamicPreset(), ushort(2));
    });
    QTest::newRow("GFLSH") << F::GFLSH << "OK-FLSH-070-4-1-12-99-07-59" << Check([](F &f) {
        QCOMPARE(f.getFlashTriggerSpeed(), ushort(70));
        QVERIFY(f.isFlashEnabled());
        QCOMPARE(f.getFlashMessage(), ushort(7));
    });
    // The text ends with "-", so splitting leaves an empty last token, and that must not be queued
    // as an identifier.
    QTest::newRow("LSTID empty") << F::LSTID << "OK-LSTID-" << Check([](F &f) { QVERIFY(!f.takeHeapDirective(nullptr, false)); });
}

void TestAnswerParser::storedByModel()
{
    QFETCH(QorvFrame::FunctionCode, code);
    QFETCH(QString, answer);
    QFETCH(Check, check);
    QorvFrame frame;
    // The line end is added here so that the rows need not carry it. QVERIFY returns on failure,
    // so the check does not run on a rejected answer.
    QVERIFY(process(frame, code, answer + QStringLiteral("\r\n")));
    check(frame);
}

void TestAnswerParser::clockDateBeforeDrift()
{
    QorvFrame frame;
    // The drift is worked out while the answer is handled, so the clock has to be fixed
    // beforehand.
    VyrClock::setFixedNow(QDateTime(QDate(2025, 1, 6), QTime(8, 7)));
    // Hour, minute, weekday, day, month and two-digit year: Sunday 5 January 2025, 8:07.
    QVERIFY(process(frame, QorvFrame::GTIME, QStringLiteral("OK-TIME-08-07-7-05-01-25")));
    QCOMPARE(frame.getDeviceDateTime(), QDateTime(QDate(2025, 1, 5), QTime(8, 7)));
    // Computer time minus device time: the device is exactly one day behind, 24 * 3600 = 86400
    // seconds.
    QCOMPARE(frame.getClockDrift(), 86400);

    VyrClock::setFixedNow(QDateTime(QDate(2025, 1, 5), QTime(8, 7, 40)));
    QVERIFY(process(frame, QorvFrame::GTIME, QStringLiteral("OK-TIME-08-07-7-05-01-25")));
    // The answer has no seconds, so the 40 seconds of the computer's clock must not count as
    // drift.
    QCOMPARE(frame.getClockDrift(), 0);

    MessageCapture capture;
    QVERIFY(process(frame, QorvFrame::GTIME, QStringLiteral("OK-TIME-8x-07-7-06-01-25")));
    QVERIFY(capture.contains(QStringLiteral("Radar clock incorrect")));
    // The unreadable hour does not reject the answer: the new date, 6 January, is stored, while
    // the time stays at the 8:07 of the answer before.
    QCOMPARE(frame.getDeviceDateTime(), QDateTime(QDate(2025, 1, 6), QTime(8, 7)));
}

void TestAnswerParser::statisticsNoMemory()
{
    QorvFrame frame;
    QVERIFY(process(frame, QorvFrame::STATS_GCF, QStringLiteral("OK-STATS-NOMEM")));
    // The stored text is replaced by an ordinary GCF answer, so later readers of answerText() see
    // the mode 30MNTE and not NOMEM.
    QCOMPARE(frame.answerText(), QStringLiteral("OK-STATS-GCF-30MNTE"));
    QCOMPARE(frame.getStatisticsModeCode(), QStringLiteral("30MNTE"));
    MessageCapture capture;
    QVERIFY(process(frame, QorvFrame::STATS_GCF, QStringLiteral("OK-STATS-NOMEM-X")));
    QVERIFY(capture.contains(QStringLiteral("Carte sans mémoire")));
    // The extra token changes the outcome: a message is logged and the mode is SECOND instead of
    // 30MNTE.
    QCOMPARE(frame.getStatisticsModeCode(), QStringLiteral("SECOND"));
}

void TestAnswerParser::luminosityMap()
{
    QorvFrame frame;
    QVERIFY(process(frame, QorvFrame::GAFTB, QStringLiteral("OK-AFTB-T-5-H-1:5-5:10-10:15-50:20-100:25-1000:30-9999:35")));
    // The lux values are stored tenfold, so 1:5 becomes {10, 5} and 9999:35 becomes {99990, 35};
    // the second number of a pair is kept as it is.
    const QorvFrame::LuminosityCurve expected{{10, 5}, {50, 10}, {100, 15}, {500, 20}, {1000, 25}, {10000, 30}, {99990, 35}};
    QCOMPARE(frame.getAdvancedLuminosity(0, 1, 2), expected);

    MessageCapture capture;
    QVERIFY(process(frame, QorvFrame::GAFTB, QStringLiteral("OK-AFTB-Z-5-H-1:5-5:10-10:15-50:20-100:25-1000:30-9999:35")));
    QVERIFY(capture.contains(QStringLiteral("Unknown device - abort")));
    // The answer still counts as accepted, so the critical severity of this line is what reports
    // the abort.
    QVERIFY(capture.lines().filter(QStringLiteral("Unknown device")).first().startsWith(QLatin1String("critical")));
}

void TestAnswerParser::chargerStateSemicolons()
{
    QorvFrame frame;
    QString answer = QStringLiteral("OK-STCH-E;B;1.5;1;0;1;12.75;18.2;0.125;2;0;1.25;1.2;75;1a;CHARGE_CV\r\n");
    // Called directly instead of through process() because parseAnswer() changes the text it is
    // given: semicolons become dashes and the line end goes. From there the charger state is
    // handled like other answers.
    QVERIFY(frame.parseAnswer(QorvFrame::GSTCH, answer));
    QCOMPARE(answer, QStringLiteral("OK-STCH-E-B-1.5-1-0-1-12.75-18.2-0.125-2-0-1.25-1.2-75-1a-CHARGE_CV"));
    QCOMPARE(frame.gstchRecord()->getTargetCurrent(), 1.5f);
    QCOMPARE(frame.gstchRecord()->getBatteryVoltage(), 12.75f);
}

void TestAnswerParser::statisticsReadRawBytes()
{
    QorvFrame frame;
    // The data holds single and double dashes, so joining the split tokens would be a risky way to
    // recover it; it has to come out byte for byte.
    const QByteArray data("ab-c--d-efgh-ijk"); // 16 bytes, holding "-"
    const QByteArray header = QStringLiteral("OK-STATS-READ-%1-010122-0000-000010-")
                                  .arg(frame.getFlowControlBlockSize(), 2, 16, QLatin1Char('0'))
                                  .toLatin1();
    // 14 characters for "OK-STATS-READ-", then 3, 7, 5 and 7 with their dashes make 36. The last
    // field, 000010, is hexadecimal for the 16 bytes that follow.
    QCOMPARE(header.size(), 36);
    frame.setAnswerBytes(header + data);
    // Latin-1 turns each byte into exactly one character, so positions in the text and in the raw
    // bytes agree.
    QVERIFY(process(frame, QorvFrame::STATS_READ, QString::fromLatin1(frame.answerBytes())));
    QCOMPARE(frame.statsReadRecord()->getData(), data);
    QCOMPARE(frame.statsReadRecord()->getDay(), QDate(2022, 1, 1));
}

void TestAnswerParser::gprsDiagnosticBuffer()
{
    QorvFrame frame;
    frame.clearGprsDiagnosticSteps(); // the model starts with a step of its own
    frame.setAnswerText(QStringLiteral("OK-DGSM-START\rOK-DGSM-MODEM-1\rOK-DGSM-ENDED\r"));
    QVERIFY(frame.processGprsDiagnosticAnswer(QorvFrame::GDGSM_DIAG));
    // START sets state 1 and ENDED state 2, so the whole buffer was read, including the modem line
    // between them.
    QCOMPARE(frame.getGprsDiagnosticState(), 2);
    QVERIFY(frame.isModemOk());
    QCOMPARE(frame.gprsDiagnosticSteps(), (QList<QPair<qint32, bool>>{{1, true}}));

    // A section line that fails stops the buffer with its result.
    frame.setAnswerText(QStringLiteral("OK-DGSM-START\rOK-DGSM-SIMCD\rOK-DGSM-ERROR\r"));
    QVERIFY(!frame.processGprsDiagnosticAnswer(QorvFrame::GDGSM_DIAG));
    // The SIMCD line lacks its value and fails. State 1 is what START had set, which shows that
    // the ERROR line after it was not reached.
    QCOMPARE(frame.getGprsDiagnosticState(), 1);

    frame.setAnswerText(QStringLiteral("OK-DGSM-NOSFW\r"));
    QVERIFY(frame.processGprsDiagnosticAnswer(QorvFrame::GDGSM_DIAG));
    QCOMPARE(frame.getGprsDiagnosticState(), 4);
    frame.setAnswerText(QStringLiteral("\r\r"));
    // Empty lines are skipped and the buffer is accepted, while a wholly empty text, below, is a
    // failure.
    QVERIFY(frame.processGprsDiagnosticAnswer(QorvFrame::GDGSM_DIAG));
    frame.setAnswerText(QString());
    QVERIFY(!frame.processGprsDiagnosticAnswer(QorvFrame::GDGSM_DIAG));
}

void TestAnswerParser::gprsDiagnosticSections_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Check>("check");
    // The steps the line must queue, as number and outcome. The numbers are powers of two, one for
    // each section: 1 modem, 2 SIM, 4 network, 8 GPRS, 16 server.
    QTest::addColumn<Steps>("queued");
    using F = QorvFrame;
    const auto none = Check([](F &) {});
    QTest::newRow("modem ok") << "OK-DGSM-MODEM-1" << Check([](F &f) { QVERIFY(f.isModemOk()); }) << Steps{{1, true}};
    QTest::newRow("modem failed") << "OK-DGSM-MODEM-0" << Check([](F &f) { QVERIFY(!f.isModemOk()); })
                                  << Steps{{1, false}};
    QTest::newRow("SIM ok") << "OK-DGSM-SIMCD-OK" << Check([](F &f) { QCOMPARE(f.getSimStatus(), 0); })
                            << Steps{{2, true}};
    QTest::newRow("SIM missing") << "OK-DGSM-SIMCD-NO" << Check([](F &f) { QCOMPARE(f.getSimStatus(), 1); })
                                 << Steps{{2, false}};
    QTest::newRow("SIM PIN") << "OK-DGSM-SIMCD-PN" << Check([](F &f) { QCOMPARE(f.getSimStatus(), 2); })
                             << Steps{{2, false}};
    // A code outside OK, NO and PN is not a failure of the parser: it is stored as status 4 and
    // queued as a failed step.
    QTest::newRow("SIM other") << "OK-DGSM-SIMCD-ZZ" << Check([](F &f) { QCOMPARE(f.getSimStatus(), 4); })
                               << Steps{{2, false}};
    // One letter for the kind of network and two digits for the level: N18 is type 1 at level 18.
    QTest::newRow("standard") << "OK-DGSM-NETWK-N18" << Check([](F &f) {
        QCOMPARE(f.getNetworkType(), 1);
        QCOMPARE(f.getNetworkLevel(), 18);
    }) << Steps{{4, true}};
    QTest::newRow("roaming") << "OK-DGSM-NETWK-R15" << Check([](F &f) {
        QCOMPARE(f.getNetworkType(), 2);
        QCOMPARE(f.getNetworkLevel(), 15);
    }) << Steps{{4, true}};
    QTest::newRow("unknown network") << "OK-DGSM-NETWK-X15" << Check([](F &f) { QCOMPARE(f.getNetworkType(), 0); })
                                     << Steps{{4, false}};
    // NNO begins with the N of a standard network and has the same length, so it must be
    // recognised as a whole; otherwise type 1 would be stored.
    QTest::newRow("no network") << "OK-DGSM-NETWK-NNO" << Check([](F &f) {
        QCOMPARE(f.getNetworkType(), 4);
        QCOMPARE(f.getNetworkLevel(), 0);
    }) << Steps{{4, false}};
    // One character short, so no type or level is taken from it, yet the failed step is still
    // queued.
    QTest::newRow("network wrong size") << "OK-DGSM-NETWK-N1" << Check([](F &f) { QCOMPARE(f.getNetworkType(), 0); })
                                        << Steps{{4, false}};
    QTest::newRow("GPRS") << "OK-DGSM-DGPRS-OK" << Check([](F &f) { QVERIFY(f.isGprsConnected()); })
                          << Steps{{8, true}};
    QTest::newRow("GPRS failed") << "OK-DGSM-DGPRS-KO" << Check([](F &f) { QVERIFY(!f.isGprsConnected()); })
                                 << Steps{{8, false}};
    QTest::newRow("server") << "OK-DGSM-DSERV-OK" << Check([](F &f) { QVERIFY(f.isServerConnected()); })
                            << Steps{{16, true}};
    QTest::newRow("server failed") << "OK-DGSM-DSERV-KO" << Check([](F &f) { QVERIFY(!f.isServerConnected()); })
                                   << Steps{{16, false}};
    // An unknown section is accepted without effect, so an additional line does not stop a
    // diagnostic.
    QTest::newRow("unknown section") << "OK-DGSM-OTHER-1" << none << Steps{};
}

void TestAnswerParser::gprsDiagnosticSections()
{
    QFETCH(QString, line);
    QFETCH(Check, check);
    QFETCH(Steps, queued);
    QorvFrame frame;
    frame.clearGprsDiagnosticSteps();
    // Gives the network type a known start, so that the rows expecting 0 do not depend on the
    // default of the model.
    frame.setNetworkType(0);
    frame.setAnswerText(line + QLatin1Char('\r'));
    QVERIFY(frame.processGprsDiagnosticAnswer(QorvFrame::GDGSM_DIAG));
    check(frame);
    QCOMPARE(frame.gprsDiagnosticSteps(), queued);
    // With an empty queue there is no current step to compare.
    if (!queued.isEmpty())
        QCOMPARE(frame.getGprsDiagnosticStep(), queued.first().first);
}

void TestAnswerParser::gprsDiagnosticSteps()
{
    QorvFrame frame;
    frame.clearGprsDiagnosticSteps();
    int step = -1;
    bool flag = false;
    QVERIFY(!frame.takeGprsDiagnosticStep(&step, &flag));
    // Taking from an empty queue returns false and leaves the caller's variable untouched.
    QCOMPARE(step, -1);
    frame.pushGprsDiagnosticStep(1);
    frame.appendGprsDiagnosticStep(8, false);
    // Looking at the step does not remove it: the take that follows still returns 1.
    QCOMPARE(frame.getGprsDiagnosticStep(), 1);
    QVERIFY(frame.takeGprsDiagnosticStep(&step, &flag));
    QCOMPARE(step, 1);
    // pushGprsDiagnosticStep() got no outcome, and the step counts as successful.
    QVERIFY(flag);
    QVERIFY(frame.takeGprsDiagnosticStep(&step, &flag));
    QCOMPARE(step, 8);
    QVERIFY(!flag);
}

void TestAnswerParser::findFunctionCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // The argument is changed by the search, so the text left behind is checked as well.
    QTest::addColumn<QString>("after");
    // Plain numbers instead of the enumerators, so that a value inserted into the enumeration,
    // which would shift the codes, shows here.
    QTest::newRow("GETV") << "OK-GETV-1-2" << 13 << "GETV-1-2";
    QTest::newRow("GPOWR") << "GPOWR" << 15 << "GPOWR";
    QTest::newRow("GNLUX") << "GNLUX-" << 69 << "GNLUX-";
    QTest::newRow("GSRVD") << "GSRVD" << 104 << "GSRVD";
    // The second OK- in the middle goes too, not just the one in front.
    QTest::newRow("every OK- removed") << "OK-SAFLM-OK-050" << 39 << "SAFLM-050";
    // A text without a match gives 21, the same as an empty one, so a caller cannot detect failure
    // by a special code.
    QTest::newRow("unknown") << "XYZ-1" << 21 << "XYZ-1";
    QTest::newRow("empty") << "" << 21 << "";
}

void TestAnswerParser::findFunctionCode()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, after);
    QorvFrame frame;
    QCOMPARE(int(frame.findFunctionCode(text)), code);
    QCOMPARE(text, after);
}

void TestAnswerParser::identifyPacket()
{
    QorvFrame frame;
    // A code that none of the calls below should return, so that a missing assignment would be
    // seen.
    QorvFrame::FunctionCode code = QorvFrame::SETV;
    QVERIFY(frame.identifyPacket(QStringLiteral("GAFLM"), &code));
    QCOMPARE(code, QorvFrame::GAFLM);

    MessageCapture capture;
    QVERIFY(!frame.identifyPacket(QStringLiteral("GETV-1"), &code));
    // The code is written even though the call fails, so callers have to go by the return value
    // and not by the code.
    QCOMPARE(code, QorvFrame::GETV);
    QVERIFY(capture.contains(QStringLiteral("Multiples occurences occurred [Failed]")));

    QVERIFY(!frame.identifyPacket(QStringLiteral("ZZZ"), &code));
    // Without a match the code is reset to GIDEN and does not keep the GETV of the call before.
    QCOMPARE(code, QorvFrame::GIDEN);
    QVERIFY(capture.contains(QStringLiteral("No occurrence found [Failed]")));

    // A set text is parsed as an answer: it does not start with "OK".
    QVERIFY(!frame.identifyPacket(QStringLiteral("SAFLM-050"), &code));
    // The function was still recognised: what failed is the parsing, after the code had been
    // written.
    QCOMPARE(code, QorvFrame::SAFLM);
}

VYR_TEST_CORE_MAIN(TestAnswerParser)
#include "tst_answerparser.moc"
