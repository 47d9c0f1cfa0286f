/*
 * Checks how GstchRec reads an OK-STCH answer, how it appends that state to a text file, and how
 * SignFilePath builds the name of such a file. parse takes 18 tokens by position, checks each
 * against its range or its allowed letters, and clears the state when one fails. writeFeederState
 * then writes a date line and a labelled block for the values held. Most parsing tests start from
 * one good answer and replace single tokens, so a refusal can be traced to the changed field. Time
 * comes from VyrClock, which is shared by the tests and therefore reset after each.
 */
#include "gstchrec.h"
#include "signfilepath.h"

#include "clock.h"
#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Counting from 0, token 2 is the source, 3 the battery, 4 to 14 the switch, detector, voltage and
// current fields, 15 the raw temperature, 16 the state in hexadecimal and 17 its text. The data
// rows below use these indexes, so moving a field here breaks them.
const QString kAnswer = QStringLiteral("OK-STCH-E-B-1.5-1-0-1-12.75-18.2-0.125-2-0-1.25-1.2-75-1a-CHARGE_CV");

// The same word serves for both setting and getting, which is why setRequest yields the plain
// query GSTCH.
GstchRec makeState(DeviceRevision *revision)
{
    return makeRecord<GstchRec>(revision, QorvFrame::GSTCH, QorvFrame::GSTCH);
}

// Replaces the token after the split, so a value is passed on whole even if it holds a dash. The
// index must lie within the 18 tokens, since operator[] on the list does not extend it.
QVariantList withField(int index, const QString &value)
{
    QVariantList tokens = VyrPacket::tokenize(kAnswer);
    tokens[index] = value;
    return tokens;
}

// Samples the fields at both ends and in the middle. A cleared temperature is 0, which differs
// from a received token of 0: that one reads as -50.
void verifyCleared(const GstchRec &record)
{
    QCOMPARE(int(record.getSolarSource()), 0);
    QCOMPARE(int(record.getBatteryPresent()), 0);
    QCOMPARE(record.getTargetCurrent(), 0.0f);
    QCOMPARE(record.getBatteryVoltage(), 0.0f);
    QCOMPARE(int(record.getTemperature()), 0);
    QCOMPARE(int(record.getStateMachine()), 0);
    QCOMPARE(record.getStateMachineText(), QString("N/A"));
}

// The block of kAnswer as the file must hold it, written out by hand.
const char kBlock[] =
    "Source alimentation externe (1=Solaire, 0=AC/DC)..........: 0\n"
    "Présence batterie.........................................: 1\n"
    "Courant target (A)........................................: 1.5\n"
    "Etat du switch............................................: 1\n"
    "Etat détecteur UVLO.......................................: 0\n"
    "Etat détecteur OVP........................................: 1\n"
    "Tension batterie (V)......................................: 12.75\n"
    "Tension crête externe (V).................................: 18.2\n"
    "Courant consommation carte (A)............................: 0.125\n"
    "Courant issu du chargeur (couvre charge+conso) (A)........: 2\n"
    "Courant crête en solaire (A)..............................: 0\n"
    "Courant de charge efficace (batterie) instantané (A)......: 1.25\n"
    "Courant de charge efficace (batterie) filtré (lissé) (A)  : 1.2\n"
    "Température (°C)..........................................: 25\n"
    "Etat de la state machine..................................: 0X1A\n"
    "Etat de la state machine..................................: CHARGE_CV\n"
    "\n";
} // namespace

// Q_OBJECT gives QTest the list of private slots to run. cleanup is not a test: QTest recognises
// the name and calls it after each test function, and after each data row.
class TestGstchRec : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void requestsAndClearedState();
    void parseFullAnswer();
    void tokensAfterTheEighteenthIgnored();
    void sourceAndBattery_data();
    void sourceAndBattery();
    void fieldChecks_data();
    void fieldChecks();
    void temperatureOffset_data();
    void temperatureOffset();
    void feederFileBytes();
    void feederFileRefusals();
    void pathHelper_data();
    void pathHelper();
};

void TestGstchRec::cleanup()
{
    // Runs even when a check has failed and left its function early, so the time fixed in
    // feederFileBytes does not stay in force for the next test.
    VyrClock::setFixedNow(QDateTime());
}

void TestGstchRec::requestsAndClearedState()
{
    DeviceRevision revision;
    GstchRec record = makeState(&revision);
    QCOMPARE(record.getExpectedTokenCount(), 18);
    QCOMPARE(record.getRequest(), QString("GSTCH"));
    QCOMPARE(record.setRequest(), QString("GSTCH"));
    QCOMPARE(record.getLastRequest(), QString("GSTCH"));
    verifyCleared(record);
}

void TestGstchRec::parseFullAnswer()
{
    DeviceRevision revision;
    // Must come before parse, which logs the revision held at that moment as the context version.
    revision.setRevision("500");
    GstchRec record = makeState(&revision);
    MessageCapture capture;
    QVERIFY(record.parse(VyrPacket::tokenize(kAnswer)));
    QVERIFY(record.isValid());
    QVERIFY(capture.contains("Context version= 500"));
    QCOMPARE(int(record.getSolarSource()), 0);
    QCOMPARE(int(record.getBatteryPresent()), 1);
    QCOMPARE(record.getTargetCurrent(), 1.5f);
    QCOMPARE(int(record.getSwitchState()), 1);
    QCOMPARE(int(record.getUvloState()), 0);
    QCOMPARE(int(record.getOvpState()), 1);
    QCOMPARE(record.getBatteryVoltage(), 12.75f);
    QCOMPARE(record.getExternalPeakVoltage(), 18.2f);
    QCOMPARE(record.getBoardCurrent(), 0.125f);
    QCOMPARE(record.getChargerCurrent(), 2.0f);
    QCOMPARE(record.getSolarPeakCurrent(), 0.0f);
    QCOMPARE(record.getInstantChargeCurrent(), 1.25f);
    QCOMPARE(record.getFilteredChargeCurrent(), 1.2f);
    // The raw token 75 less the offset of 50.
    QCOMPARE(int(record.getTemperature()), 25);
    // The token "1a" is read as hexadecimal: 1 * 16 + 10 = 26.
    QCOMPARE(int(record.getStateMachine()), 26);
    QCOMPARE(record.getStateMachineText(), QString("CHARGE_CV"));
}

void TestGstchRec::tokensAfterTheEighteenthIgnored()
{
    DeviceRevision revision;
    GstchRec record = makeState(&revision);
    // The suffix adds a nineteenth token, so the expected count of 18 is a minimum here and not an
    // exact number.
    QVERIFY(record.parse(VyrPacket::tokenize(kAnswer + "-junk")));
    QCOMPARE(record.getStateMachineText(), QString("CHARGE_CV"));
}

// The letters are E or S for the source, and B or N for the battery. E goes with both battery
// letters, but S only with B. In the refused rows solar and present are 0 because the whole state
// is cleared: "S N" gives solar 0 although S itself is a known source.
void TestGstchRec::sourceAndBattery_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("battery");
    QTest::addColumn<int>("solar");
    QTest::addColumn<int>("present");
    QTest::addColumn<QString>("warning");
    QTest::newRow("E B") << "E" << "B" << 0 << 1 << QString();
    QTest::newRow("E N") << "E" << "N" << 0 << 0 << QString();
    QTest::newRow("S B") << "S" << "B" << 1 << 1 << QString();
    QTest::newRow("S N") << "S" << "N" << 0 << 0 << "4 Incorrect battery detected value='N' (solar mode)";
    QTest::newRow("E X") << "E" << "X" << 0 << 0 << "4 Incorrect battery detected value='X'";
    // Letters are compared with their case, so a small e is unknown.
    QTest::newRow("source e") << "e" << "B" << 0 << 0 << "4 Incorrect electrical power source value='e'";
}

void TestGstchRec::sourceAndBattery()
{
    QFETCH(QString, source);
    QFETCH(QString, battery);
    QFETCH(int, solar);
    QFETCH(int, present);
    QFETCH(QString, warning);
    DeviceRevision revision;
    GstchRec record = makeState(&revision);
    QVariantList tokens = withField(2, source);
    tokens[3] = battery;
    const bool valid = warning.isEmpty();
    QCOMPARE(record.parse(tokens), valid);
    QCOMPARE(int(record.getSolarSource()), solar);
    QCOMPARE(int(record.getBatteryPresent()), present);
    // Exactly one entry is expected, so a bad source must not bring a second warning about the
    // battery.
    QCOMPARE(errorTexts(record), valid ? QStringList() : QStringList{warning});
    if (!valid)
        verifyCleared(record);
}

// The number that opens a warning tells the kind of failure: 3 for text that is no number, 4 for a
// number out of range, 5 for a state that is not hexadecimal. In the rows with code 3 or 4 the
// field is named by the label that kBlock has in the file, so changing a label touches both.
void TestGstchRec::fieldChecks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("warning");
    // The upper limit belongs to the range; 9.999 passes and 10 does not.
    QTest::newRow("target current top") << 4 << "9.999" << QString();
    QTest::newRow("target current above") << 4 << "10" << "4 Courant target (A) : incorrect value 10 [0..9.999]";
    QTest::newRow("switch 2") << 5 << "2" << "4 Etat du switch : incorrect value 2 [0..1]";
    QTest::newRow("ovp no number") << 7 << "o" << "3 Incorrect Etat détecteur OVP encoding o";
    QTest::newRow("battery voltage above") << 8 << "100" << "4 Tension batterie (V) : incorrect value 100 [0..99.99]";
    // A decimal comma is refused, unlike in a revision, where it parts two numbers.
    QTest::newRow("filtered current no number")
        << 14 << "1,2" << "3 Incorrect Courant de charge efficace (batterie) filtré (lissé) (A) encoding 1,2";
    // The range applies to the raw token, before the offset of 50 is taken off.
    QTest::newRow("temperature 256") << 15 << "256" << "4 Température (°C) : incorrect value 256 [0..255]";
    QTest::newRow("state machine no hex") << 16 << "zz" << "5 Incorrect state machine value='zz' (solar mode)";
}

void TestGstchRec::fieldChecks()
{
    QFETCH(int, index);
    QFETCH(QString, value);
    QFETCH(QString, warning);
    DeviceRevision revision;
    GstchRec record = makeState(&revision);
    const bool valid = warning.isEmpty();
    // The return value and isValid are checked apart, since callers may look at either and they
    // must agree.
    QCOMPARE(record.parse(withField(index, value)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(errorTexts(record), valid ? QStringList() : QStringList{warning});
    if (!valid)
        verifyCleared(record);
}

// Degrees are the token less 50, so the range 0 to 255 becomes -50 to 205. That span does not fit
// a signed byte, whose top is 127, nor an unsigned one, so the stored type must be wider.
void TestGstchRec::temperatureOffset_data()
{
    QTest::addColumn<QString>("temperatureToken");
    QTest::addColumn<QString>("stateToken");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("state");
    QTest::newRow("75 gives 25") << "75" << "1a" << 25 << 26;
    QTest::newRow("0 gives -50") << "0" << "0" << -50 << 0;
    QTest::newRow("255 gives 205") << "255" << "FF" << 205 << 255;
    // 0x1A2 is 418, and its low byte 0xA2 is 162. A state that is too large is cut, whereas a
    // temperature that is too large is refused.
    QTest::newRow("state keeps its low byte") << "50" << "1A2" << 0 << 0xA2;
}

void TestGstchRec::temperatureOffset()
{
    QFETCH(QString, temperatureToken);
    QFETCH(QString, stateToken);
    QFETCH(int, temperature);
    QFETCH(int, state);
    DeviceRevision revision;
    GstchRec record = makeState(&revision);
    QVariantList tokens = withField(15, temperatureToken);
    tokens[16] = stateToken;
    QVERIFY(record.parse(tokens));
    QCOMPARE(int(record.getTemperature()), temperature);
    QCOMPARE(int(record.getStateMachine()), state);
}

void TestGstchRec::feederFileBytes()
{
    QTemporaryDir share;
    QVERIFY(share.isValid());
    const QString path = SignFilePath::build(share.path() + "/", "0123456789AB", "-loader_state.txt");
    QCOMPARE(path, share.path() + "/0123456789AB-loader_state.txt");

    DeviceRevision revision;
    GstchRec record = makeState(&revision);
    QVERIFY(record.parse(VyrPacket::tokenize(kAnswer)));
    // Fixing the clock makes the date line predictable, so the whole file can be compared byte by
    // byte.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7)));
    MessageCapture capture;
    QVERIFY(record.writeFeederState(path));
    QVERIFY(capture.contains("Storing feeder state into " + path));
    // The step is in milliseconds: 61 seconds after 09:05:07 is 09:06:08, which changes both
    // minutes and seconds in the second date line.
    VyrClock::advance(61 * 1000);
    // The second write must append; if it replaced the content, the first block expected below
    // would be missing.
    QVERIFY(record.writeFeederState(path));

    QFile file(path);
    // Opened without the Text flag, because that flag would drop carriage returns on reading and
    // the check for '\r' below could no longer find one.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray expected = QByteArray("# Date : 2026-03-14 09:05:07\n") + kBlock
                                + QByteArray("# Date : 2026-03-14 09:06:08\n") + kBlock;
    const QByteArray content = file.readAll();
    QCOMPARE(content, expected);
    QVERIFY(!content.contains('\r'));
    // Each label is 60 characters, its name, dots and ": ".
    for (const QString &line : QString::fromUtf8(kBlock).split('\n', Qt::SkipEmptyParts))
        QCOMPARE(line.mid(58, 2), QString(": "));
}

void TestGstchRec::feederFileRefusals()
{
    DeviceRevision revision;
    GstchRec record = makeState(&revision);
    MessageCapture capture;
    QVERIFY(!record.writeFeederState(QString()));
    QTemporaryDir share;
    // The folder does not exist and must not be created: the write fails, logs the path and leaves
    // nothing behind.
    const QString missing = share.path() + "/no-such-folder/x-loader_state.txt";
    QVERIFY(!record.writeFeederState(missing));
    QVERIFY(capture.contains("critical\tCannot open " + missing + " - abort"));
    QVERIFY(!QFile::exists(missing));
}

// A good row gives folder, identifier and suffix joined, with a slash added if the folder lacks
// one. A refused row expects an empty path: separators, a colon, a bare ".." or an empty
// identifier could lead out of the folder or name no sign. A dot inside a name is allowed.
void TestGstchRec::pathHelper_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/share/" << "0123456789AB" << "/share/0123456789AB-loader_state.txt";
    QTest::newRow("folder without slash") << "/share" << "ABCD" << "/share/ABCD-loader_state.txt";
    QTest::newRow("single dot stays inside") << "/share/" << "a.b" << "/share/a.b-loader_state.txt";
    QTest::newRow("parent") << "/share/" << "../x" << QString();
    QTest::newRow("dots only") << "/share/" << ".." << QString();
    QTest::newRow("subfolder") << "/share/" << "a/b" << QString();
    QTest::newRow("backslash") << "/share/" << "a\\b" << QString();
    QTest::newRow("drive") << "/share/" << "C:x" << QString();
    QTest::newRow("empty") << "/share/" << "" << QString();
}

void TestGstchRec::pathHelper()
{
    QFETCH(QString, folder);
    QFETCH(QString, identifier);
    QFETCH(QString, path);
    MessageCapture capture;
    QCOMPARE(SignFilePath::build(folder, identifier, "-loader_state.txt"), path);
    // Holds the two functions together: isIdentifierSafe must say yes exactly where build returns
    // a path.
    QCOMPARE(SignFilePath::isIdentifierSafe(identifier), !path.isEmpty());
    if (path.isEmpty()) {
        // Giving both texts to one arg call fills %1 and %2 in a single pass, so a percent sign
        // within the identifier would not be taken for a marker.
        QVERIFY(capture.contains(QString("critical\tSign identifier '%1' cannot name a file in %2 - refused")
                                     .arg(identifier, folder)));
        // The record refuses the empty path: nothing is written anywhere.
        DeviceRevision revision;
        QVERIFY(!makeState(&revision).writeFeederState(path));
    }
}

VYR_TEST_CORE_MAIN(TestGstchRec)
#include "tst_gstchrec.moc"
