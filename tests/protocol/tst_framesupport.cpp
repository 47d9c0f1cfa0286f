/*
 * Asks QorvFrame::isFunctionSupported() and isFirmwareSupported() about signs set up by hand, and
 * checks the answer and in places the logged message. Each test builds its own frame, so nothing
 * carries over between tests, but within one test the setters pile up and later checks rely on
 * earlier ones. Apart from the firmware revision, some commands also depend on the radar, antenna,
 * memory module or display model.
 */
#include "qorvframe.h"

#include "aftyrec.h"

#include "messagecapture.h"
#include "testmain.h"

// Whether a command suits the sign in hand, and the firmware range of this program.
class TestFrameSupport : public QObject
{
    Q_OBJECT

private slots:
    void revisionRules_data();
    void revisionRules();
    void codesWithoutRange();
    void malformedRevision();
    void signRevisionByDefault();
    void statisticsDirection();
    void tricolour();
    void displayFaultReports();
    void flashMode_data();
    void flashMode();
    void advancedCount();
    void firmwareSupport_data();
    void firmwareSupport();
    void unknownProgramVersion();
};

void TestFrameSupport::revisionRules_data()
{
    // The code is passed as an int, so the enum needs no metatype of its own, and is cast back in
    // the test.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("supported");
    QTest::newRow("GCOMM 399") << int(QorvFrame::GCOMM) << "399" << true;
    QTest::newRow("GCOMM 400") << int(QorvFrame::GCOMM) << "400" << false;
    QTest::newRow("ADMIN$SCOMM 400") << int(QorvFrame::ADMIN_SCOMM) << "400" << false;
    QTest::newRow("STXTM 400") << int(QorvFrame::STXTM) << "400" << false;
    // SCALD has two ranges, 234 to 399 and from 415 on, with a gap between them. The rows sit on
    // both sides of each limit, so moving a limit by one fails a row.
    QTest::newRow("SCALD 233") << int(QorvFrame::SCALD) << "233" << false;
    QTest::newRow("SCALD 234") << int(QorvFrame::SCALD) << "234" << true;
    QTest::newRow("SCALD 399") << int(QorvFrame::SCALD) << "399" << true;
    QTest::newRow("SCALD 400") << int(QorvFrame::SCALD) << "400" << false;
    QTest::newRow("SCALD 414") << int(QorvFrame::SCALD) << "414" << false;
    QTest::newRow("SCALD 415") << int(QorvFrame::SCALD) << "415" << true;
    QTest::newRow("GTMCH 999") << int(QorvFrame::GTMCH) << "999" << true;
    QTest::newRow("SPNTS 499") << int(QorvFrame::SPNTS) << "499" << true;
    QTest::newRow("SPNTS 500") << int(QorvFrame::SPNTS) << "500" << false;
    QTest::newRow("STATS-INFO 499") << int(QorvFrame::STATS_INFO) << "499" << false;
    QTest::newRow("STATS-INFO 500") << int(QorvFrame::STATS_INFO) << "500" << true;
    QTest::newRow("SAFST 998") << int(QorvFrame::SAFST) << "998" << false;
    QTest::newRow("SAFST 999") << int(QorvFrame::SAFST) << "999" << true;
}

void TestFrameSupport::revisionRules()
{
    QFETCH(int, code);
    QFETCH(QString, revision);
    QFETCH(bool, supported);
    QorvFrame frame;
    QCOMPARE(frame.isFunctionSupported(QorvFrame::FunctionCode(code), revision), supported);
}

void TestFrameSupport::codesWithoutRange()
{
    QorvFrame frame;
    // A command without a revision range is refused whatever the revision, and its number is
    // logged. The capture is made anew in each pass, so a message from an earlier code cannot
    // satisfy the check.
    for (QorvFrame::FunctionCode code : {QorvFrame::POWR, QorvFrame::SPICT, QorvFrame::SDEFP}) {
        MessageCapture capture;
        QVERIFY(!frame.isFunctionSupported(code, "424"));
        QVERIFY(capture.contains(QString("No function code associated with %1").arg(int(code))));
    }
}

void TestFrameSupport::malformedRevision()
{
    QorvFrame frame;
    MessageCapture capture;
    QVERIFY(!frame.isFunctionSupported(QorvFrame::GIDEN, "4x4"));
    QVERIFY(capture.contains("Malformed revision"));
    // The same refusal must come when the bad revision is the frame's own and not the argument.
    frame.setFirmwareRevision("abc");
    QVERIFY(!frame.isFunctionSupported(QorvFrame::GMODE));
}

void TestFrameSupport::signRevisionByDefault()
{
    QorvFrame frame;
    frame.setFirmwareRevision("400");
    QVERIFY(!frame.isFunctionSupported(QorvFrame::GCOMM));
    // A revision given as argument wins over the frame's own: 399 is accepted although the sign is
    // still set to 400.
    QVERIFY(frame.isFunctionSupported(QorvFrame::GCOMM, "399"));
    frame.setFirmwareRevision("399");
    QVERIFY(frame.isFunctionSupported(QorvFrame::GCOMM));
}

// STATS_SDR needs three things together, and each is taken away in turn: the supported-functions
// value, the memory module and the radar model. The value 15 has all four lower bits set and still
// fails where 16 passes.
void TestFrameSupport::statisticsDirection()
{
    QorvFrame frame;
    frame.setMemoryModuleModel(1);
    frame.setRadarModel("RM1");
    frame.setSupportedFunctions(16);
    QVERIFY(frame.isFunctionSupported(QorvFrame::STATS_SDR, "300"));
    frame.setSupportedFunctions(15);
    QVERIFY(!frame.isFunctionSupported(QorvFrame::STATS_SDR, "300"));
    frame.setSupportedFunctions(16);
    frame.setMemoryModuleModel(0);
    QVERIFY(!frame.isFunctionSupported(QorvFrame::STATS_SDR, "300"));
    // The module number is non-zero again before the radar changes, so the refusal does not come
    // from a missing module.
    frame.setMemoryModuleModel(2);
    frame.setRadarModel("AMG1");
    QVERIFY(!frame.isFunctionSupported(QorvFrame::STATS_SDR, "300"));
}

void TestFrameSupport::tricolour()
{
    QorvFrame frame;
    frame.setNumericDisplayMaker(1);
    frame.aftyRecord()->setNumericDeviceModel("XN");
    MessageCapture capture;
    QVERIFY(!frame.isFunctionSupported(QorvFrame::GTRIC, "300"));
    // The text is matched as the frame logs it, under GMiddleSpeed, although the command asked
    // about is GTRIC.
    QVERIFY(capture.contains("GMiddleSpeed. Checking device : test device revision"));
    frame.aftyRecord()->setNumericDeviceModel("RN2");
    QVERIFY(frame.isFunctionSupported(QorvFrame::GTRIC, "300"));
    // The device model is compared with regard to case: RN2 passes, rN2 does not.
    frame.aftyRecord()->setNumericDeviceModel("rN2");
    QVERIFY(!frame.isFunctionSupported(QorvFrame::GTRIC, "300"));
    // With maker 0 the device model no longer matters: rN2, refused just above, is now accepted.
    frame.setNumericDisplayMaker(0);
    QVERIFY(frame.isFunctionSupported(QorvFrame::GTRIC, "300"));
}

void TestFrameSupport::displayFaultReports()
{
    QorvFrame frame;
    frame.aftyRecord()->setNumericDeviceModel("R7");
    QVERIFY(frame.isFunctionSupported(QorvFrame::GAFNE, "300"));
    frame.aftyRecord()->setNumericDeviceModel("D7");
    QVERIFY(!frame.isFunctionSupported(QorvFrame::GAFNE, "300"));

    // GAFTE looks at the text display alone. The numeric model is still D7, which GAFNE refused,
    // and yet each of these four is accepted.
    for (const char *model : {"RM", "RQ", "RJ", "RZ"}) {
        frame.aftyRecord()->setTextDeviceModel(model);
        QVERIFY2(frame.isFunctionSupported(QorvFrame::GAFTE, "300"), model);
    }
    frame.aftyRecord()->setTextDeviceModel("RX");
    QVERIFY(!frame.isFunctionSupported(QorvFrame::GAFTE, "300"));
}

// For the RM, RQ and RZ models the text display's own revision decides: 5 and A pass, 4 fails even
// with firmware 509. For another model it is ignored and the firmware must be 500 or later, so
// text revision 9 fails at 499 and 0 passes at 500.
void TestFrameSupport::flashMode_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("textRevision");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("supported");
    QTest::newRow("own display revision 5") << "RQ" << "5" << "300" << true;
    QTest::newRow("own display revision A") << "RM" << "A" << "300" << true;
    QTest::newRow("own display revision 4") << "RZ" << "4" << "509" << false;
    QTest::newRow("other display V4") << "XX" << "9" << "499" << false;
    QTest::newRow("other display V5") << "XX" << "0" << "500" << true;
}

void TestFrameSupport::flashMode()
{
    QFETCH(QString, model);
    QFETCH(QString, textRevision);
    QFETCH(QString, revision);
    QFETCH(bool, supported);
    QorvFrame frame;
    frame.aftyRecord()->setTextDeviceModel(model);
    frame.aftyRecord()->setTextDeviceRevision(textRevision);
    MessageCapture capture;
    QCOMPARE(frame.isFunctionSupported(QorvFrame::SFLSH, revision), supported);
    if (!supported)
        QVERIFY(capture.contains("doesn't support flash mode"));
}

void TestFrameSupport::advancedCount()
{
    QorvFrame frame;
    frame.setRadarModel("RM1");
    QVERIFY(frame.isFunctionSupported(QorvFrame::SRDEX, "300"));
    QVERIFY(frame.isFunctionSupported(QorvFrame::GRDEX, "300"));
    // The antenna is set after the radar because setRadarModel() also settles the antenna model;
    // tst_parametersfile gets antenna 05 from RM05. With antenna RM0 the command is refused at 300
    // and accepted at 500.
    frame.setAntennaModel("RM0");
    QVERIFY(!frame.isFunctionSupported(QorvFrame::GRDEX, "300"));
    QVERIFY(frame.isFunctionSupported(QorvFrame::GRDEX, "500"));
    // With this radar even revision 500, enough for the RM0 antenna above, is refused.
    frame.setRadarModel("AGD1");
    MessageCapture capture;
    QVERIFY(!frame.isFunctionSupported(QorvFrame::SRDEX, "500"));
    QVERIFY(capture.contains("Advanced account not available for hardware/firmware"));
}

// Program version 5.58 accepts firmware 211 to 509. Below that range the user gets a message;
// above it only the too-recent flag is raised, and the caller has to act on it.
void TestFrameSupport::firmwareSupport_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("tooRecent");
    QTest::addColumn<bool>("messageSet");
    QTest::newRow("210") << "210" << false << false << true;
    QTest::newRow("211") << "211" << true << false << false;
    QTest::newRow("509") << "509" << true << false << false;
    QTest::newRow("510") << "510" << false << true << false;
}

void TestFrameSupport::firmwareSupport()
{
    QFETCH(QString, revision);
    QFETCH(bool, supported);
    QFETCH(bool, tooRecent);
    QFETCH(bool, messageSet);
    QorvFrame frame;
    frame.setFirmwareRevision(revision);
    // Starts as the opposite of the expected flag, so the comparison passes only if the call
    // really wrote it. The flag is checked for refused revisions only.
    bool recent = !tooRecent;
    QString message = "untouched";
    QCOMPARE(frame.isFirmwareSupported("5.58", &recent, &message), supported);
    if (!supported)
        QCOMPARE(recent, tooRecent);
    if (messageSet)
        QVERIFY(message.contains(QString("Le logiciel version %1 de votre radar").arg(revision)));
    else
        QCOMPARE(message, QString("untouched"));
}

// A program version that is not registered is refused before any firmware range applies. The
// message is set, but the too-recent flag keeps the caller's value, here true, so it tells nothing
// in this case.
void TestFrameSupport::unknownProgramVersion()
{
    QorvFrame frame;
    bool recent = true;
    QString message;
    MessageCapture capture;
    QVERIFY(!frame.isFirmwareSupported("5.59", &recent, &message));
    QCOMPARE(message, QString("Erreur interne - contactez votre revendeur"));
    QVERIFY(recent);
    QVERIFY(capture.contains("not registered"));
}

VYR_TEST_CORE_MAIN(TestFrameSupport)
#include "tst_framesupport.moc"
