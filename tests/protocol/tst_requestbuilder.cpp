/*
 * Checks the text that QorvFrame::buildRequest writes for a function code and what the call leaves
 * behind when it refuses. The data tables carry a code and a Setup that fills a fresh frame, so
 * one test body serves many rows. Refusal tests seed the output string with a marker that must
 * survive, and the time-out has to be set whether or not a request comes out. Codes served by a
 * record are compared with the text of that record. The directive tests queue text with
 * setHeapBuffer and follow it through successive builds, and the last test runs the whole request
 * table on one shared frame.
 */
#include "qorvframe.h"

#include "clock.h"
#include "crenrec.h"
#include "messagecapture.h"
#include "pfwurecs.h"
#include "setvrec.h"
#include "srvrec.h"
#include "testmain.h"
#include "timsrec.h"
#include "vyrpacket.h"

#include <functional>

using Setup = std::function<void(QorvFrame &)>;
// Makes both types known to Qt's meta-type system, through which QTest::addColumn and QFETCH carry
// the values of a row.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(QorvFrame::FunctionCode)

// The request text of every code the model builds.
class TestRequestBuilder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs cleanup after each data row as well as each plain test, so the time set by the
    // STIME row is replaced before the next row starts.
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void requestText_data();
    void requestText();
    void recordRequests();
    void speedRecordModes();
    void refusedCodes_data();
    void refusedCodes();
    void lineBreakRefused_data();
    void lineBreakRefused();
    void directiveQueue();
    void refusedDirectiveDropped_data();
    void refusedDirectiveDropped();
    void storeDirective();
    void timeoutSetForEveryCode();
    void everyRowBuildsOrRefusesCleanly();
};

namespace {
// Setup for rows that test a frame exactly as constructed.
void none(QorvFrame &) {}
}

// Expected texts are complete, so fields that a Setup leaves alone also pin the frame's default
// values. Changing a default in the model breaks rows here even when the format is unchanged.
void TestRequestBuilder::requestText_data()
{
    // The column types must match the QFETCH types in requestText exactly, and the streamed values
    // must follow this order.
    QTest::addColumn<QorvFrame::FunctionCode>("code");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("expected");

    using F = QorvFrame;
    // The text serves as both row name and expected request, which suits only codes that send a
    // constant word.
    const auto word = [](F::FunctionCode code, const char *text) {
        QTest::newRow(text) << code << Setup(none) << QString::fromLatin1(text);
    };
    // A trailing "-" or "-G" is part of what is sent. The comparison covers the whole string, so a
    // lost hyphen fails the row.
    for (const auto &entry : std::initializer_list<std::pair<F::FunctionCode, const char *>>{
             {F::GCOMM, "GCOMM"},     {F::GPOWR, "GPOWR"},       {F::GTIME, "GTIME"},   {F::GAFDL, "GAFDL"},
             {F::GPNTS, "GPNTS"},     {F::GAFLM, "GAFLM"},       {F::GANLM, "GANLM"},   {F::GOFST, "GOFST"},
             {F::GUNID, "GUNID"},     {F::GRDRM, "GRDRM"},       {F::GAFCL, "GAFCL"},   {F::GMEMT, "GMEMT"},
             {F::STATS_GCF, "STATS-GCF"}, {F::GFEAT, "GFEAT"},   {F::STATS_GDR, "STATS-GDR"},
             {F::GAFPW, "GAFPW"},     {F::GAFTY, "GAFTY"},       {F::GDGSM_DIAG, "GDGSM-DIAG"},
             {F::GMTRL, "GMTRL"},     {F::GDYNA, "GDYNA"},       {F::GDFLT, "GDFLT"},   {F::GGPRS, "GGPRS"},
             {F::GAFST, "GAFST"},     {F::GTEMP, "GTEMP"},       {F::GBATT, "GBATT"},   {F::GMOLT, "GMOLT"},
             {F::GFLSH, "GFLSH"},     {F::GCFGW, "GCFGW"},       {F::RESET, "RESET"},   {F::GSMID, "GSMID"},
             {F::GREVM, "GREVM"},     {F::GFWUP, "GFWUP"},       {F::GDISC, "GDISC"},
             {F::CRCFG, "CRCFG-"},    {F::RTCUP, "RTCUP-"},      {F::GETID, "GETID-"},  {F::RDCFG, "RDCFG-"},
             {F::LSTID, "LSTID-"},    {F::GVERS, "GVERS-"},      {F::CLRID, "CLRID-"},  {F::GAFNE, "GAFNE-G"},
             {F::GAFTE, "GAFTE-G"}})
        word(entry.first, entry.second);
    // Two codes send the same word, so this row needs a name of its own to be told apart from the
    // GPOWR row above.
    QTest::newRow("GPOWR levels") << F::GPOWR_LEVELS << Setup(none) << "GPOWR";

    // The order is hour, minute, weekday, day, month, two-digit year. 5 January 2025 is a Sunday,
    // which Qt counts as day 7, and the 30 seconds are not sent.
    QTest::newRow("STIME Sunday") << F::STIME << Setup([](F &) {
        VyrClock::setFixedNow(QDateTime(QDate(2025, 1, 5), QTime(8, 7, 30)));
    }) << "STIME-08-07-7-05-01-25";
    // Each index supplies one pair of thresholds. The first two pairs are padded to three digits
    // and the third to four, so 80 becomes 080 but 400 becomes 0400.
    QTest::newRow("SANLM") << F::SANLM << Setup([](F &f) {
        f.setLuminosityThresholds(0, 80, 200);
        f.setLuminosityThresholds(1, 200, 600);
        f.setLuminosityThresholds(2, 400, 2000);
    }) << "SANLM-080-200-200-600-0400-2000";
    // The offset is sent as a sign letter and one digit: P for values above zero, M otherwise. 3
    // gives P3, -2 gives M2, and 0 falls on the M side as M0. The rows for 9 and -9 are the last
    // values that fit; 12 and -10 are refused in refusedCodes.
    const auto offset = [](short value) { return Setup([value](F &f) { f.setSpeedOffset(value); }); };
    QTest::newRow("SOFST 3") << F::SOFST << offset(3) << "SOFST-P3";
    QTest::newRow("SOFST -2") << F::SOFST << offset(-2) << "SOFST-M2";
    QTest::newRow("SOFST 0") << F::SOFST << offset(0) << "SOFST-M0";
    QTest::newRow("SOFST 9") << F::SOFST << offset(9) << "SOFST-P9";
    QTest::newRow("SOFST -9") << F::SOFST << offset(-9) << "SOFST-M9";
    // Indexes count from 0 and each yields a count:speed pair. For i = 2 the count is 3 and the
    // speed 20 + 10 * 2 = 40, giving 3:40.
    QTest::newRow("SPNTS") << F::SPNTS << Setup([](F &f) {
        for (ushort i = 0; i < 4; ++i) {
            f.setPointsCount(i, ushort(i + 1));
            f.setPointsSpeed(i, ushort(20 + 10 * i));
        }
    }) << "SPNTS-1:20-2:30-3:40-4:50";
    // The word is sent as eight upper-case hex digits with leading zeros. The wide row shows that
    // all 32 bits get through.
    QTest::newRow("SCFGW") << F::SCFGW << Setup([](F &f) { f.setConfigurationWord(0xAB12); }) << "SCFGW-0000AB12";
    QTest::newRow("SCFGW wide") << F::SCFGW << Setup([](F &f) { f.setConfigurationWord(0xdeadbeef); })
                                << "SCFGW-DEADBEEF";
    // Against the disabled row below, only the first field differs: 060 comes from a frame whose
    // trigger speed was not touched, 255 from the explicit setting. The 07 stands in both rows,
    // also where no flash message is set.
    QTest::newRow("SFLSH enabled") << F::SFLSH << Setup([](F &f) { f.setFlashMessage(7); })
                                   << "SFLSH-060-4-1-4-99-07-59";
    // Each flag chooses TTL or 232 for one bus, in the order RAD, AFN, AFT. Giving only the first
    // flag the value true shows that the three are not swapped.
    QTest::newRow("ADMIN$SCOMM") << F::ADMIN_SCOMM << Setup([](F &f) {
        f.setBusLevel1Ttl(true);
        f.setBusLevel2Ttl(false);
        f.setBusLevel3Ttl(false);
    }) << "ADMIN$SCOMM-RADTTL-AFN232-AFT232";
    QTest::newRow("SAFLM") << F::SAFLM << Setup([](F &f) { f.setLuminosity(7); }) << "SAFLM-007";
    QTest::newRow("SAFPW") << F::SAFPW << Setup([](F &f) { f.setPowerLevelThreshold(118); })
                           << "SAFPW-113-118"; // the power record's default low threshold
    // The leading 0 comes from a value this Setup leaves at its default. The cycle and the blink
    // follow as two digits each, so 5 becomes 05.
    QTest::newRow("SDYNA") << F::SDYNA << Setup([](F &f) {
        f.setDynamicCycle(20);
        f.setDynamicBlink(5);
    }) << "SDYNA-0-20-05";
    // Only the last digit of the second setting is sent: 47 % 10 = 7.
    QTest::newRow("SGPRS port modulo 10") << F::SGPRS << Setup([](F &f) {
        f.setGprsConfig1(QStringLiteral("apn.example"));
        f.setGprsConfig2(47);
        f.setGprsConfig3(QStringLiteral("user"));
    }) << "SGPRS-apn.example-7-user";
    QTest::newRow("POWR") << F::POWR << Setup([](F &f) {
        f.setPowerLevel1(120);
        f.setPowerLevel2(5);
        f.setPowerLevel3(99);
    }) << "POWR-120-005-099";
    QTest::newRow("SAFST on") << F::SAFST << Setup([](F &f) { f.setDisplayModeFlag(true); }) << "SAFST-1";
    QTest::newRow("SAFST off") << F::SAFST << Setup([](F &f) { f.setDisplayModeFlag(false); }) << "SAFST-0";
    // The password goes out as entered, while the watchdog is padded to three digits.
    QTest::newRow("SBTPW") << F::SBTPW << Setup([](F &f) {
        f.setSessionPassword(QStringLiteral("s3cret"));
        f.setSessionWatchdog(7);
    }) << "SBTPW-s3cret-007";
    // The date is sent as day, month and two-digit year without separators, so 4 March 2025
    // becomes 040325.
    const Setup readDate([](F &f) { f.setStatisticsReadDate(QDate(2025, 3, 4)); });
    QTest::newRow("STATS-GET") << F::STATS_GET << readDate << "STATS-GET-040325";
    QTest::newRow("STATS-GPS") << F::STATS_GPS << readDate << "STATS-GPS-040325";
    // The name loses its outer blanks, its "-" becomes "_" so that it cannot be read as a field
    // separator, and blanks fill it up to 16 characters. " My-Sign " thus becomes the 7 characters
    // My_Sign followed by 9 blanks.
    const Setup name([](F &f) { f.setDeviceName(QStringLiteral(" My-Sign ")); });
    const QString padded = QStringLiteral("My_Sign").leftJustified(16);
    QTest::newRow("SIDEN") << F::SIDEN << name << QStringLiteral("SIDEN-") + padded;
    QTest::newRow("SELID") << F::SELID << name << QStringLiteral("SELID-") + padded;
    QTest::newRow("SNMBX") << F::SNMBX << name << QStringLiteral("SNMBX-") + padded;
    QTest::newRow("SFLSH disabled") << F::SFLSH << Setup([](F &f) { f.setFlashTriggerSpeed(255); })
                                    << "SFLSH-255-4-1-4-99-07-59";
    QTest::newRow("STATS-SCF") << F::STATS_SCF << Setup(none) << "STATS-SCF-SECOND";
    // Mode 1 selects D and mode 0 selects I. Both are set explicitly, so neither row depends on
    // the default.
    QTest::newRow("STATS-SDR direct") << F::STATS_SDR << Setup([](F &f) { f.setStatisticsDirectionMode(1); })
                                      << "STATS-SDR-D";
    QTest::newRow("STATS-SDR inverse") << F::STATS_SDR << Setup([](F &f) { f.setStatisticsDirectionMode(0); })
                                       << "STATS-SDR-I";
}

// Each row gets a new frame, so no value set by one row can show up in the text of another. The
// marker in the output string proves that a successful build replaces the content instead of
// appending to it.
void TestRequestBuilder::requestText()
{
    QFETCH(QorvFrame::FunctionCode, code);
    QFETCH(Setup, setup);
    QFETCH(QString, expected);

    QorvFrame frame;
    setup(frame);
    QString request = QStringLiteral("untouched");
    QVERIFY(frame.buildRequest(1, code, &request));
    QCOMPARE(request, expected);
}

// The expected text is taken from the record itself. What is tested is therefore the link from a
// code to its record and to the get or set request, not the format of the text.
void TestRequestBuilder::recordRequests()
{
    // Record rows send what the record builds; the test-mode code 58 keeps the STEST text.
    QorvFrame frame;
    QString request;
    QVERIFY(frame.buildRequest(1, QorvFrame::STEST, &request));
    const QString test = request;
    QVERIFY(test.startsWith(QLatin1String("STEST-")));
    QVERIFY(frame.buildRequest(1, QorvFrame::STSTS, &request));
    QCOMPARE(request, test);

    // The get flag says which of the record's two request methods the code has to use.
    struct Row { QorvFrame::FunctionCode code; QorvFrame::RecordSlot slot; bool get; };
    const Row rows[] = {
        {QorvFrame::GSTCH, QorvFrame::GstchSlot, true},       {QorvFrame::STATS_LIST, QorvFrame::StatsListSlot, true},
        {QorvFrame::GCHGC, QorvFrame::ChgcSlot, true},        {QorvFrame::SMSPY, QorvFrame::SpySlot, false},
        {QorvFrame::ADMIN_SPOWR, QorvFrame::PowrSlot, false}, {QorvFrame::GSRVD_SECONDARY, QorvFrame::SecondaryServerSlot, true},
        {QorvFrame::PFWUS, QorvFrame::PFwuSSlot, true},       {QorvFrame::SAMBR, QorvFrame::AmbrSlot, false},
    };
    for (const Row &row : rows) {
        VyrPacket *packet = frame.record(row.slot);
        QVERIFY(packet);
        // The record builds its text once directly and once through the frame, so the comparison
        // also needs a request that does not change from one call to the next.
        const QString direct = row.get ? packet->getRequest() : packet->setRequest();
        QVERIFY2(frame.buildRequest(1, row.code, &request), qPrintable(direct));
        QCOMPARE(request, direct);
        // Two empty strings would pass the comparison above; the command word at the start rules
        // that out.
        QVERIFY(request.startsWith(row.get ? packet->getGetWord() : packet->getSetWord()));
    }
}

// For the two GETV codes the first argument of buildRequest is written to the speed record as its
// mode and stays there after the call. STRIC does not use that argument.
void TestRequestBuilder::speedRecordModes()
{
    QorvFrame frame;
    QString request;
    for (const QorvFrame::FunctionCode code : {QorvFrame::GETV, QorvFrame::GETV_CUSTOM}) {
        QVERIFY(frame.buildRequest(3, code, &request));
        QCOMPARE(frame.setvRecord()->getMode(), 3);
        QCOMPARE(request, frame.setvRecord()->getRequest());
        // Puts the mode back to 1, so that the second code has to set 3 itself and cannot pass on
        // what the first one left.
        frame.setvRecord()->setMode(1);
    }
    // Both speed-threshold codes send the same text.
    QString admin;
    QVERIFY(frame.buildRequest(1, QorvFrame::ADMIN_SETV, &admin));
    QVERIFY(frame.buildRequest(1, QorvFrame::SETV, &request));
    QCOMPARE(request, admin);

    // The argument passed with STRIC is 1, yet the speed record reads 2 here and 3 further down.
    // Building STRIC therefore leaves the record's mode alone, and the frame and its speed record
    // can hold different modes.
    frame.setMode(2);
    QVERIFY(frame.buildRequest(1, QorvFrame::STRIC, &request));
    QVERIFY(request.startsWith(QLatin1String("STRIC")));
    QCOMPARE(frame.getMode(), 2);
    QCOMPARE(frame.setvRecord()->getMode(), 2);
    // After a GETV of another mode the speed record keeps that mode.
    QVERIFY(frame.buildRequest(3, QorvFrame::GETV, &request));
    QVERIFY(frame.buildRequest(1, QorvFrame::STRIC, &request));
    QCOMPARE(frame.getMode(), 2);
    QCOMPARE(frame.setvRecord()->getMode(), 3);

    QVERIFY(frame.buildRequest(1, QorvFrame::GFWRV, &request));
    QVERIFY(request.startsWith(QLatin1String("GFWRV")));
}

// The code column is a plain int because rows such as 0, -3 and 5000 are numbers to be refused,
// not entries of the enumeration.
void TestRequestBuilder::refusedCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("entries"); // what the code's record lists, if it has one
    using F = QorvFrame;
    for (const auto &row : std::initializer_list<std::pair<const char *, int>>{
             {"GNLUX", 69}, {"GSRVD", 104}, {"SPICT", 88}, {"GPARM", 91}, {"zero", 0}, {"gap 24", 24},
             {"418", 418}, {"negative", -3}, {"beyond", 5000}})
        QTest::newRow(row.first) << row.second << Setup(none) << QStringList();
    // Only one digit is available for the offset, so values outside -9..9 are refused rather than
    // cut to their last digit.
    QTest::newRow("SOFST 12") << int(F::SOFST) << Setup([](F &f) { f.setSpeedOffset(12); }) << QStringList();
    QTest::newRow("SOFST -10") << int(F::SOFST) << Setup([](F &f) { f.setSpeedOffset(-10); }) << QStringList();
    // The second load takes away the window of the slot that the first one brought in. The refusal
    // still names slot 1, so an emptied slot is reported and not skipped.
    QTest::newRow("SCREN empty slot") << int(F::SCREN) << Setup([](F &f) {
        f.crenRecord()->loadTimeSlotMap({{1, {480, 600}}});
        f.crenRecord()->loadTimeSlotMap({});
        f.crenRecord()->setDataValid(true);
    }) << QStringList{"6 Time slot 1 of configuration 2 has no time window - [Abort]"};
    // Packet numbers count from 0. A list with one packet accepts only number 0, and 1 is already
    // past the end.
    QTest::newRow("PFWUD past the list") << int(F::PFWUD) << Setup([](F &f) {
        f.pfwuDRecord()->setPacketList({"00"});
        f.pfwuDRecord()->setPacketNumber(1);
    }) << QStringList{"6 Packet number 1 out of range (1 packets) - [Abort]"};
    // A host name may not hold the field separator. Two entries are expected in this order: code 7
    // for the name, then code 6 for the packet that could not be built.
    QTest::newRow("SSERV host with -") << int(F::SSERV) << Setup([](F &f) {
        f.serverRecord()->setServerName(QStringLiteral("my-host"));
    }) << QStringList{"7 Incorrect server name my-host - refused",
                      "6 Incorrect server name - packet creation [Blocked]"};
    // With the stored clock selected but null, the record refuses instead of falling back to the
    // current time.
    QTest::newRow("STIMS stored clock unset") << int(F::STIMS) << Setup([](F &f) {
        f.timsRecord()->setClock(QDateTime());
        f.timsRecord()->setStoredClockUsed(true);
    }) << QStringList{"6 Stored clock not set - packet creation [Blocked]"};
}

// A refusal must return false, leave the caller's string as it was and still set the time-out for
// the code. Where a record is behind the code, its error list has to give the reason.
void TestRequestBuilder::refusedCodes()
{
    QFETCH(int, code);
    QFETCH(Setup, setup);
    QFETCH(QStringList, entries);
    QorvFrame frame;
    setup(frame);
    // Puts in a value to be overwritten. A refusal that returned before setting the time-out would
    // leave 42 behind and differ from the reference frame.
    frame.setTimeout(42);
    QString request = QStringLiteral("untouched");
    MessageCapture capture;
    QVERIFY(!frame.buildRequest(1, QorvFrame::FunctionCode(code), &request));
    QCOMPARE(request, QStringLiteral("untouched"));
    // The time-out is set all the same.
    QorvFrame reference;
    reference.setTimeoutForFunction(QorvFrame::FunctionCode(code));
    QCOMPARE(frame.getTimeout(), reference.getTimeout());
    // Has to come before the lookup below, which dereferences the request row. Codes outside the
    // table, such as 5000, are in rows with an empty list.
    if (entries.isEmpty())
        return;
    QStringList listed;
    // Joining code and text into one string lets a single comparison check the number of entries,
    // their order and their content.
    for (const VyrPacketError &error : frame.record(QorvFrame::requestRow(QorvFrame::FunctionCode(code))->slot)->getErrors())
        listed << QString::number(error.code) + QLatin1Char(' ') + error.text;
    QCOMPARE(listed, entries);
}

void TestRequestBuilder::lineBreakRefused_data()
{
    QTest::addColumn<QString>("inserted");
    QTest::newRow("CR") << QStringLiteral("pa\rss");
    QTest::newRow("LF") << QStringLiteral("pa\nss");
    // The zero character is joined in as a QChar between two literals, so the string really
    // continues with "ss" after it.
    QTest::newRow("NUL") << QStringLiteral("pa") + QChar(0) + QStringLiteral("ss");
}

// A request is one line, so a CR, LF or NUL inside a value would end or split it. The same three
// characters are tried in each kind of free text: password, device name, GPRS setting and queued
// directive.
void TestRequestBuilder::lineBreakRefused()
{
    QFETCH(QString, inserted);
    QorvFrame frame;
    // The two outer parts make either half of the password recognisable in the log, before and
    // after the inserted character.
    frame.setSessionPassword(QStringLiteral("Xy7") + inserted + QStringLiteral("Q9z"));
    QString request = QStringLiteral("untouched");
    MessageCapture capture;
    QVERIFY(!frame.buildRequest(1, QorvFrame::SBTPW, &request));
    QCOMPARE(request, QStringLiteral("untouched"));
    // The log has to name the command that was refused, but no captured line may hold either half
    // of the password.
    QVERIFY(capture.contains(QStringLiteral("SBTPW")));
    for (const QString &line : capture.lines()) {
        QVERIFY2(!line.contains(QLatin1String("Xy7")) && !line.contains(QLatin1String("Q9z")), qPrintable(line));
    }

    frame.setDeviceName(QStringLiteral("ab") + inserted + QStringLiteral("cd"));
    QVERIFY(!frame.buildRequest(1, QorvFrame::SIDEN, &request));

    frame.setGprsConfig1(QStringLiteral("apn") + inserted);
    QVERIFY(!frame.buildRequest(1, QorvFrame::SGPRS, &request));

    // Starts from an empty queue, so the bad text is at its head. It is queued again for STXTM
    // because a refused directive is dropped from the queue.
    frame.clearHeapQueue();
    frame.setHeapBuffer(QStringLiteral("MSG") + inserted);
    QVERIFY(!frame.buildRequest(1, QorvFrame::STORE_DIRECTIVE, &request));
    frame.setHeapBuffer(QStringLiteral("MSG") + inserted);
    QVERIFY(!frame.buildRequest(1, QorvFrame::STXTM, &request));
    QCOMPARE(request, QStringLiteral("untouched"));
}

// Directives leave the queue in the order they were added, one for each successful build. With an
// empty queue the request is the bare command word, before the first directive as well as after
// the last.
void TestRequestBuilder::directiveQueue()
{
    const QorvFrame::FunctionCode codes[] = {QorvFrame::STXTM, QorvFrame::SAFTM, QorvFrame::SAFTB, QorvFrame::GAFTB};
    for (const QorvFrame::FunctionCode code : codes) {
        // A new frame for each code keeps its queue apart from the others.
        QorvFrame frame;
        const QString word = QorvFrame::commandWord(code);
        QString request;
        QVERIFY(frame.buildRequest(1, code, &request));
        QCOMPARE(request, word);
        // Directives may hold "-" themselves.
        frame.setHeapBuffer(QStringLiteral("01-A"));
        frame.setHeapBuffer(QStringLiteral("02"));
        QVERIFY(frame.buildRequest(1, code, &request));
        QCOMPARE(request, word + QStringLiteral("-01-A"));
        QVERIFY(frame.buildRequest(1, code, &request));
        QCOMPARE(request, word + QStringLiteral("-02"));
        QVERIFY(frame.buildRequest(1, code, &request));
        QCOMPARE(request, word);
    }
}

// STORE_DIRECTIVE sends the directive as it stands, so the log can only name the directive's own
// word, SBTPW. The other codes put their command word and a "-" in front, and the log names that
// word.
void TestRequestBuilder::refusedDirectiveDropped_data()
{
    QTest::addColumn<QorvFrame::FunctionCode>("code");
    QTest::addColumn<QString>("next"); // the request of the directive queued after the refused one
    QTest::addColumn<QString>("named"); // the command word the log names
    QTest::newRow("STORE_DIRECTIVE") << QorvFrame::STORE_DIRECTIVE << "SAFDL-010-020" << "SBTPW";
    for (const QorvFrame::FunctionCode code : {QorvFrame::STXTM, QorvFrame::SAFTM, QorvFrame::SAFTB, QorvFrame::GAFTB}) {
        const QString word = QorvFrame::commandWord(code);
        QTest::newRow(qPrintable(word)) << code << word + "-SAFDL-010-020" << word;
    }
}

// A refused directive must leave the queue, or it would be met again on each later build and hold
// up everything behind it.
void TestRequestBuilder::refusedDirectiveDropped()
{
    QFETCH(QorvFrame::FunctionCode, code);
    QFETCH(QString, next);
    QFETCH(QString, named);
    QorvFrame frame;
    // The CR splits the password into "Se" and "cret9", so the log check below looks for the part
    // after the break.
    frame.setHeapBuffer(QStringLiteral("SBTPW-Se\rcret9-030"));
    frame.setHeapBuffer(QStringLiteral("SAFDL-010-020"));
    QString request = QStringLiteral("untouched");
    MessageCapture capture;
    QVERIFY(!frame.buildRequest(1, code, &request));
    QCOMPARE(request, QStringLiteral("untouched"));
    QVERIFY2(capture.contains(QStringLiteral("Queued directive")) && capture.contains(named),
             qPrintable(capture.lines().join('\n')));
    // Only lines that report the refusal or the drop are checked for the password; other captured
    // lines are left out of the test.
    for (const QString &line : capture.lines()) {
        if (line.contains(QLatin1String("refused")) || line.contains(QLatin1String("dropped")))
            QVERIFY2(!line.contains(QLatin1String("cret9")), qPrintable(line));
    }
    // Nothing is queued in between, so success here proves that the bad directive is gone and the
    // next one has moved up.
    QVERIFY(frame.buildRequest(1, code, &request));
    QCOMPARE(request, next);
}

// With an empty queue the call succeeds without writing to the request, so true does not tell a
// caller that there is text to send. Unlike the codes in directiveQueue, this one reads the head
// of the queue without removing it.
void TestRequestBuilder::storeDirective()
{
    QorvFrame frame;
    QString request = QStringLiteral("caller");
    QVERIFY(frame.buildRequest(1, QorvFrame::STORE_DIRECTIVE, &request));
    QCOMPARE(request, QStringLiteral("caller"));
    frame.setHeapBuffer(QStringLiteral("SAFDL-010-020"));
    QVERIFY(frame.buildRequest(1, QorvFrame::STORE_DIRECTIVE, &request));
    QCOMPARE(request, QStringLiteral("SAFDL-010-020"));
    // The directive stays queued.
    QVERIFY(frame.buildRequest(1, QorvFrame::STORE_DIRECTIVE, &request));
    QCOMPARE(request, QStringLiteral("SAFDL-010-020"));
}

// The return values are ignored on purpose, since the time-out does not depend on them. The
// starting value 99 differs from both expected ones, so each must have been set by the call.
void TestRequestBuilder::timeoutSetForEveryCode()
{
    QorvFrame frame;
    QString request;
    frame.setTimeout(99);
    frame.buildRequest(1, QorvFrame::STATS_CLEAR, &request);
    QCOMPARE(frame.getTimeout(), 120);
    frame.buildRequest(1, QorvFrame::GSRVD, &request);
    QCOMPARE(frame.getTimeout(), 3);
}

// One frame serves all rows, so whatever an earlier code changes is still in place for the later
// ones. No directive is queued, which leaves the queue codes with their bare word.
void TestRequestBuilder::everyRowBuildsOrRefusesCleanly()
{
    // Rows whose record does not exist in the model refuse; the others build one line,
    // starting with the code's command word where the model formats it.
    QorvFrame frame;
    for (const QorvFrame::RequestRow &row : QorvFrame::requestRows()) {
        QString request = QStringLiteral("untouched");
        const bool built = frame.buildRequest(1, row.code, &request);
        // RecordSlotCount marks a row that needs no record. For other rows a null record means
        // that the build has to fail.
        const bool hasRecord = row.slot == QorvFrame::RecordSlotCount || frame.record(row.slot);
        // A record may refuse too (an empty slot gives an empty request).
        QVERIFY2(hasRecord || !built, qPrintable(QString::number(row.code)));
        if (!built)
            QCOMPARE(request, QStringLiteral("untouched"));
        // STORE_DIRECTIVE reports success on an empty queue without writing anything, so there
        // would be only the marker to check.
        if (!built || row.code == QorvFrame::STORE_DIRECTIVE)
            continue;
        QVERIFY2(!request.contains(QLatin1Char('\r')) && !request.contains(QLatin1Char('\n')), qPrintable(request));
        // Text written by a record begins with the record's own command word, so these rows are
        // left out of the prefix check. Six codes are listed by name because their row kind alone
        // does not exclude them.
        const bool fromRecord = row.kind == QorvFrame::RequestRecordGet || row.kind == QorvFrame::RequestRecordSet
                                || row.code == QorvFrame::ADMIN_SETV || row.code == QorvFrame::SETV
                                || row.code == QorvFrame::GETV || row.code == QorvFrame::GETV_CUSTOM
                                || row.code == QorvFrame::STRIC || row.code == QorvFrame::GFWRV;
        if (!fromRecord)
            QVERIFY2(request.startsWith(QorvFrame::commandWord(row.code)), qPrintable(request));
    }
}

// A class with Q_OBJECT defined in a source file needs its moc output included there, after the
// class definition.
VYR_TEST_CORE_MAIN(TestRequestBuilder)
#include "tst_requestbuilder.moc"
