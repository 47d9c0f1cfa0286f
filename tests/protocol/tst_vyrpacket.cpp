/*
 * Tests what VyrPacket offers to derived records: request text, token splitting, checked
 * conversion of fields, and the list of warnings and errors. SampleRec is a small record whose
 * parse runs beginParse, the converters and endParse in that order. A failing converter adds an
 * entry and returns a substitute value instead of stopping, so one parse can report several bad
 * fields before it returns false. The records read the device's revision through a pointer, so
 * each test declares the DeviceRevision first and lets it outlive the record.
 */
#include "vyrpacket.h"

#include "app/core/clock.h"
#include "messagecapture.h"
#include "testmain.h"

#include <limits>

namespace {
// Two fields: a speed 1..99 and a flag 0/1; accepts the expected count or one less.
class SampleRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;
    // The defaults differ from the values the tests parse, which shows whether a field was taken
    // or left alone.
    ushort speed = 50;
    bool flag = false;

    // storeRequest returns the text and also keeps it for getLastRequest. With the defaults 50 and
    // false the result for SSAMP is SSAMP-050-0.
    QString setRequest() override
    {
        return storeRequest(getSetWord() + '-' + decimalField(speed, 3) + '-' + (flag ? "1" : "0"));
    }
    // Tokens 0 and 1 hold the status and the command word, so the fields start at index 2. With 4
    // expected tokens, an answer of 3 is accepted too and leaves the flag as it was.
    bool parse(const QVariantList &rgData) override
    {
        // Nothing may be read from the list before this check: it drops the entries of the
        // previous parse and refuses a wrong token count.
        if (!beginParse(rgData, getExpectedTokenCount() - 1))
            return false;
        const ushort value = toUShort(token(rgData, 2), 1, 99, "Speed", 10);
        // 65535 is what toUShort returns on failure. It lies outside 1..99, so it cannot be
        // mistaken for a speed, and the old value is kept. Parsing goes on so that a bad flag is
        // reported as well.
        if (value != 65535)
            speed = value;
        // The shorter answer has no index 3, hence the size check. Unlike the speed, the flag
        // takes whatever the converter returns, so a refused text sets it to false.
        if (rgData.size() > 3)
            flag = toBool(token(rgData, 3), 0, 1, "Flag");
        // Returns false when a field above was refused, even if the others were good.
        return endParse();
    }
};

} // namespace

class TestVyrPacket : public QObject
{
    Q_OBJECT

private slots:
    // Replaces the time set by the severity test, so that it does not reach the tests that follow.
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void construction();
    void labels_data();
    void labels();
    void entriesCarrySeverityTimeAndLogLine();
    void tokenCount_data();
    void tokenCount();
    void flowControlField_data();
    void flowControlField();
    void revisionAnswers();
    void toUShort_data();
    void toUShort();
    void toShort_data();
    void toShort();
    void toFloat_data();
    void toFloat();
    void toBool_data();
    void toBool();
    void tokenize();
    void failingParseKeepsItsErrors();
    void newParseForgetsOldErrors();
};

// A new record counts as valid, with no errors, although its jsonValid flag is still false.
void TestVyrPacket::construction()
{
    DeviceRevision revision;
    SampleRec record(&revision, "SSAMP", "GSAMP", 4);
    QVERIFY(record.isValid());
    QVERIFY(!record.jsonValid);
    QVERIFY(record.getErrors().isEmpty());
    QCOMPARE(record.getExpectedTokenCount(), 4);
    QCOMPARE(record.getRequest(), QString("GSAMP"));
    QCOMPARE(record.getLastRequest(), QString()); // the base get request stores nothing
    QCOMPARE(record.setRequest(), QString("SSAMP-050-0"));
    QCOMPARE(record.getLastRequest(), QString("SSAMP-050-0"));
    // The base read and write do nothing: the key already in the object survives alone, and the
    // speed of 3 offered to read is not taken.
    QJsonObject json{{"kept", 1}};
    record.write(json);
    record.read(QJsonObject{{"speed", 3}});
    QCOMPARE(json, (QJsonObject{{"kept", 1}}));
    QCOMPARE(record.speed, ushort(50));
}

// The label put in front of log lines is the single word when both are equal. Otherwise it is the
// get word, a slash and the set word, so SAFDL and GAFDL give GAFDL/SAFDL.
void TestVyrPacket::labels_data()
{
    QTest::addColumn<QString>("setWord");
    QTest::addColumn<QString>("getWord");
    QTest::addColumn<QString>("label");
    QTest::newRow("equal") << "GCHGC" << "GCHGC" << "GCHGC";
    QTest::newRow("different") << "SAFDL" << "GAFDL" << "GAFDL/SAFDL";
}

void TestVyrPacket::labels()
{
    QFETCH(QString, setWord);
    QFETCH(QString, getWord);
    QFETCH(QString, label);
    DeviceRevision revision;
    SampleRec record(&revision, setWord, getWord, 4);
    MessageCapture capture;
    record.addWarning(7, "refused");
    QCOMPARE(capture.lines(), QStringList{"warning\t" + label + " : refused"});
}

// The code is the caller's number, while the severity follows from the method: 2 for addWarning, 4
// for addError. The time is taken from VyrClock, which is why the test can compare it with a set
// instant.
void TestVyrPacket::entriesCarrySeverityTimeAndLogLine()
{
    const QDateTime fixed(QDate(2026, 3, 1), QTime(10, 20, 30));
    VyrClock::setFixedNow(fixed);
    DeviceRevision revision;
    SampleRec record(&revision, "STEST", "STEST", 5);
    MessageCapture capture;
    record.addWarning(2, "first");
    record.addError(6, "second");
    // Errors too go to the log at warning level.
    QCOMPARE(capture.lines(), (QStringList{"warning\tSTEST : first", "warning\tSTEST : second"}));
    const QVector<VyrPacketError> errors = record.getErrors();
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors[0].code, 2);
    QCOMPARE(errors[0].severity, 2);
    QCOMPARE(errors[0].text, QString("first"));
    QCOMPARE(errors[1].code, 6);
    QCOMPARE(errors[1].severity, 4);
    QCOMPARE(errors[1].time, fixed);
    record.clearErrors();
    QVERIFY(record.getErrors().isEmpty());
}

// An alternative of 0 switches the check off. With 4 expected and 3 as alternative, 3 and 4 tokens
// pass while 2 and 5 fail.
void TestVyrPacket::tokenCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("alternative");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("any 0") << 0 << 0 << true;
    QTest::newRow("any 9") << 9 << 0 << true;
    QTest::newRow("alt 3, 3") << 3 << 3 << true;
    QTest::newRow("alt 3, 4") << 4 << 3 << true;
    QTest::newRow("alt 3, 5") << 5 << 3 << false;
    QTest::newRow("alt 3, 2") << 2 << 3 << false;
}

// The check itself stays silent: even a refused count adds no entry and no log line. The message
// about a wrong count appears when a record calls beginParse.
void TestVyrPacket::tokenCount()
{
    QFETCH(int, count);
    QFETCH(int, alternative);
    QFETCH(bool, accepted);
    DeviceRevision revision;
    SampleRec record(&revision, "S", "G", 4);
    QVariantList list;
    // Only the length of the list matters here, so the tokens are plain counters.
    for (int i = 0; i < count; ++i)
        list << QString::number(i);
    MessageCapture capture;
    QCOMPARE(record.isTokenCountValid(list, alternative), accepted);
    QVERIFY(capture.lines().isEmpty());
    QVERIFY(record.getErrors().isEmpty());
}

// The block size is written as two lower-case hex digits, so 10 becomes 0a and 255, the largest
// value that fits, becomes ff.
void TestVyrPacket::flowControlField_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("field");
    QTest::newRow("0") << 0 << "00";
    QTest::newRow("8") << 8 << "08";
    QTest::newRow("10") << 10 << "0a";
    QTest::newRow("255") << 255 << "ff";
}

void TestVyrPacket::flowControlField()
{
    QFETCH(int, size);
    QFETCH(QString, field);
    DeviceRevision revision;
    SampleRec record(&revision, "S", "G", 4);
    revision.setFlowControlBlockSize(size); // the record follows the shared object
    QCOMPARE(record.getFlowControlBlockSize(), size);
    QCOMPARE(record.getFlowControlField(), field);
}

// Version 5 starts at revision 500, with 499 just below it. A revision that is not a number
// answers false to both revision questions instead of failing.
void TestVyrPacket::revisionAnswers()
{
    DeviceRevision revision;
    SampleRec record(&revision, "S", "G", 4);
    QCOMPARE(record.getFirmwareRevision(), QString("211"));
    QVERIFY(!record.isV5Firmware());
    revision.setRevision("499");
    QVERIFY(!record.isV5Firmware());
    revision.setRevision("500");
    QVERIFY(record.isV5Firmware());
    revision.setRevision("abc");
    QVERIFY(!record.isV5Firmware());
    QVERIFY(!record.isRevisionAbove209());
    revision.setRadarDevice(false);
    QVERIFY(!record.isRadarDevice());

    SampleRec orphan(nullptr, "S", "G", 4); // answers as a default sign
    QCOMPARE(orphan.getFirmwareRevision(), QString("211"));
    QVERIFY(orphan.isRadarDevice());
    QCOMPARE(orphan.getFlowControlField(), QString("08"));
}

// Code 3 stands for text that is not a number in the given base, code 4 for a number outside the
// range. Both bounds belong to the range, and 0 in the code column means that no entry is
// expected.
void TestVyrPacket::toUShort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("12") << "12" << 10 << 12 << 0 << QString();
    QTest::newRow("bounds 1") << "1" << 10 << 1 << 0 << QString();
    QTest::newRow("bounds 99") << "99" << 10 << 99 << 0 << QString();
    QTest::newRow("100") << "100" << 10 << 65535 << 4 << "Speed : incorrect value 100 [1..99]";
    QTest::newRow("0") << "0" << 10 << 65535 << 4 << "Speed : incorrect value 0 [1..99]";
    QTest::newRow("1x") << "1x" << 10 << 65535 << 3 << "Incorrect Speed encoding 1x";
    QTest::newRow("empty") << "" << 10 << 65535 << 3 << "Incorrect Speed encoding ";
    QTest::newRow("hex 0a") << "0a" << 16 << 10 << 0 << QString();
    // These numbers do not fit in 16 bits. Cut to 16 bits, 65537 would become 1 and pass as a
    // speed, so the range has to be checked before the value is narrowed.
    QTest::newRow("70000 refused") << "70000" << 10 << 65535 << 4 << "Speed : incorrect value 70000 [1..99]";
    QTest::newRow("65537 refused") << "65537" << 10 << 65535 << 4 << "Speed : incorrect value 65537 [1..99]";
}

// The result is compared as an int, with 65535 for each refused text. A refusal adds exactly one
// entry, at warning severity.
void TestVyrPacket::toUShort()
{
    QFETCH(QString, text);
    QFETCH(int, base);
    QFETCH(int, result);
    QFETCH(int, code);
    QFETCH(QString, message);
    DeviceRevision revision;
    SampleRec record(&revision, "S", "G", 4);
    QCOMPARE(int(record.toUShort(text, 1, 99, "Speed", base)), result);
    const QVector<VyrPacketError> errors = record.getErrors();
    QCOMPARE(errors.size(), code ? 1 : 0);
    if (code) {
        QCOMPARE(errors[0].code, code);
        QCOMPARE(errors[0].severity, 2);
        QCOMPARE(errors[0].text, message);
    }
}

// The failure value is 32767, which is also a legal result when the range reaches that far. Only
// the entry list then tells a refused text from a real 32767.
void TestVyrPacket::toShort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("-40 inside") << "-40" << -50 << 100 << -40 << QString();
    QTest::newRow("101 above") << "101" << -50 << 100 << 32767 << "Temp : incorrect value 101 [-50..100]";
    // Narrowed to 16 bits, 70000 would become 70000 - 65536 = 4464. The next row shows that 4464
    // itself is accepted, so the two must not be confused.
    QTest::newRow("70000 full range") << "70000" << -32768 << 32767 << 32767
                                      << "Temp : incorrect value 70000 [-32768..32767]";
    QTest::newRow("4464 accepted") << "4464" << -32768 << 32767 << 4464 << QString();
    // A number too large for 32 bits fails in the conversion itself, so it is reported as an
    // encoding error and not as out of range.
    QTest::newRow("beyond 32 bits") << "99999999999" << -32768 << 32767 << 32767
                                    << "Incorrect Temp encoding 99999999999";
    QTest::newRow("word") << "abc" << 0 << 10 << 32767 << "Incorrect Temp encoding abc";
}

void TestVyrPacket::toShort()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, result);
    QFETCH(QString, message);
    DeviceRevision revision;
    SampleRec record(&revision, "S", "G", 4);
    // The table holds the limits as int, and the casts lose nothing because they stay within
    // -32768..32767.
    QCOMPARE(int(record.toShort(text, short(minimum), short(maximum), "Temp", 10)), result);
    const QVector<VyrPacketError> errors = record.getErrors();
    QCOMPARE(errors.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(errors[0].text, message);
}

// Both kinds of failure return 0, and the limits belong to the range, as 3 shows. Messages print
// the number with six significant digits, so 123456789 reads 1.23457e+08. A decimal comma is
// refused as bad encoding.
void TestVyrPacket::toFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("12.5") << "12.5" << 12.5f << QString();
    QTest::newRow("bound") << "3" << 3.0f << QString();
    QTest::newRow("below") << "2.25" << 0.0f << "Volt : incorrect value 2.25 [3..14.5]";
    QTest::newRow("above") << "20" << 0.0f << "Volt : incorrect value 20 [3..14.5]";
    QTest::newRow("long") << "123456789" << 0.0f << "Volt : incorrect value 1.23457e+08 [3..14.5]";
    QTest::newRow("word") << "1,5" << 0.0f << "Incorrect Volt encoding 1,5";
}

void TestVyrPacket::toFloat()
{
    QFETCH(QString, text);
    QFETCH(float, result);
    QFETCH(QString, message);
    DeviceRevision revision;
    SampleRec record(&revision, "S", "G", 4);
    QCOMPARE(record.toFloat(text, 3.0f, 14.5f, "Volt"), result);
    const QVector<VyrPacketError> errors = record.getErrors();
    QCOMPARE(errors.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(errors[0].text, message);
}

// A refused text gives false, the same as a valid 0, so a caller has to look at the entries to
// tell them apart.
void TestVyrPacket::toBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << "0" << false << 0 << QString();
    QTest::newRow("1") << "1" << true << 0 << QString();
    QTest::newRow("2") << "2" << false << 4 << "Flag : incorrect value 2 [0..1]";
    QTest::newRow("y") << "y" << false << 3 << "Incorrect Flag encoding y";
}

void TestVyrPacket::toBool()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(int, code);
    QFETCH(QString, message);
    DeviceRevision revision;
    SampleRec record(&revision, "S", "G", 4);
    QCOMPARE(record.toBool(text, 0, 1, "Flag"), result);
    const QVector<VyrPacketError> errors = record.getErrors();
    QCOMPARE(errors.size(), code ? 1 : 0);
    if (code) {
        QCOMPARE(errors[0].code, code);
        QCOMPARE(errors[0].text, message);
    }
}

// Splits at "-" after removing the line end, whether CR LF or a lone LF. Empty fields are kept so
// that later fields hold their index, and a CR inside the line stays as data. A bare line end
// still gives one empty token, not an empty list.
void TestVyrPacket::tokenize()
{
    QCOMPARE(VyrPacket::tokenize("OK-AFDL-01-08\r\n"), (QVariantList{"OK", "AFDL", "01", "08"}));
    QCOMPARE(VyrPacket::tokenize("OK-INF--2\n"), (QVariantList{"OK", "INF", "", "2"}));
    QCOMPARE(VyrPacket::tokenize("\r\n"), QVariantList{QString()});
    QCOMPARE(VyrPacket::tokenize("OK-\r-1"), (QVariantList{"OK", "\r", "1"}));
}

// Both fields are bad, so both are reported in field order, and the speed keeps its default of 50.
void TestVyrPacket::failingParseKeepsItsErrors()
{
    DeviceRevision revision;
    SampleRec record(&revision, "SSAMP", "GSAMP", 4);
    MessageCapture capture;
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-SAMP-100-2")));
    QVERIFY(!record.isValid());
    QCOMPARE(record.speed, ushort(50));
    QCOMPARE(capture.lines(), (QStringList{"warning\tGSAMP/SSAMP : Speed : incorrect value 100 [1..99]",
                                           "warning\tGSAMP/SSAMP : Flag : incorrect value 2 [0..1]"}));
    const QVector<VyrPacketError> errors = record.getErrors();
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors[0].code, 4);
    QCOMPARE(errors[1].code, 4);

    capture.clear();
    // Six tokens fail the count check, so no field is read and one entry of code 1 is added. The
    // two entries of the first parse are gone by then.
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-SAMP-1-2-3-4")));
    QCOMPARE(capture.lines(), QStringList{"warning\tGSAMP/SSAMP : Incorrect field number=6 expected 4"});
    QCOMPARE(record.getErrors().size(), 1);
    QCOMPARE(record.getErrors()[0].code, 1);
}

// The first answer has a bad speed and a good flag; the second has only a speed and uses the
// shorter form. Its success must clear the old entry and make the record valid again.
void TestVyrPacket::newParseForgetsOldErrors()
{
    DeviceRevision revision;
    SampleRec record(&revision, "SSAMP", "GSAMP", 4);
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-SAMP-x-1")));
    QCOMPARE(record.getErrors().size(), 1);
    QVERIFY(record.flag); // a good field after a bad one is still taken
    QVERIFY(record.parse(VyrPacket::tokenize("OK-SAMP-12")));
    QVERIFY(record.isValid());
    QVERIFY(record.getErrors().isEmpty());
    QCOMPARE(record.speed, ushort(12));
}

VYR_TEST_CORE_MAIN(TestVyrPacket)
#include "tst_vyrpacket.moc"
