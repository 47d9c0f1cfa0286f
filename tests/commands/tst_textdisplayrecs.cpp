/*
 * Checks two records for display texts that travel as hexadecimal digits: AftmRec keeps a table of
 * 51 messages of 256 digits, AftsRec two areas of 64. A setter selects the message number or
 * source, the request asks for it, and the parse compares the answer with that selection before
 * storing the text. The selection therefore has to be made before parsing. The tests read the
 * stored text back to see whether a mismatch or malformed text left it untouched.
 */
#include "textdisplayrecs.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

namespace {
// Builds a text of full length from one repeated digit. The default a is a hexadecimal digit, so
// the result is a valid matrix.
QString matrix(QChar digit = QLatin1Char('a'))
{
    return QString(AftmRec::kMatrixLength, digit);
}

// Puts OK in front and joins the fields with dashes, so AFTM and 00 become OK-AFTM-00. A field
// must not contain a dash itself, since that is where the answer is split.
QString answer(const QStringList &fields)
{
    return QStringLiteral("OK-") + fields.join('-');
}
} // namespace

class TestTextDisplayRecs : public QObject
{
    Q_OBJECT

private slots:
    void messageRequest_data();
    void messageRequest();
    void messageNumberSetter();
    void messageParse_data();
    void messageParse();
    void messageTable();
    void matrixCheck_data();
    void matrixCheck();
    void sourceRequestAndSetter();
    void sourceParse_data();
    void sourceParse();
};

// The message number is padded to two digits, display and option are not: 7, 2, 3 gives 07-2-3.
// The display starts at 1, the other two at 0.
void TestTextDisplayRecs::messageRequest_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("get");
    QTest::addColumn<QString>("set");
    QTest::newRow("defaults") << 0 << 1 << 0 << "GAFTM-00-1-0" << "SAFTM-00-1-0";
    QTest::newRow("7 2 3") << 7 << 2 << 3 << "GAFTM-07-2-3" << "SAFTM-07-2-3";
    QTest::newRow("12") << 12 << 1 << 0 << "GAFTM-12-1-0" << "SAFTM-12-1-0";
}

void TestTextDisplayRecs::messageRequest()
{
    QFETCH(int, number);
    QFETCH(int, display);
    QFETCH(int, option);
    QFETCH(QString, get);
    QFETCH(QString, set);
    DeviceRevision revision;
    AftmRec record = makeRecord<AftmRec>(&revision, QorvFrame::SAFTM, QorvFrame::GAFTM);
    // OK, AFTM, number, display, option and matrix.
    QCOMPARE(record.getExpectedTokenCount(), 6);
    QVERIFY(record.setMessageNumber(ushort(number)));
    record.setDisplay(ushort(display));
    record.setOption(ushort(option));
    QCOMPARE(record.getRequest(), get);
    // Building a get request records it as the last request, so this check has to come before
    // setRequest.
    QCOMPARE(record.getLastRequest(), get);
    QCOMPARE(record.setRequest(), set);
}

void TestTextDisplayRecs::messageNumberSetter()
{
    DeviceRevision revision;
    AftmRec record = makeRecord<AftmRec>(&revision, QorvFrame::SAFTM, QorvFrame::GAFTM);
    QVERIFY(record.setMessageNumber(50));
    MessageCapture capture;
    QVERIFY(!record.setMessageNumber(51));
    // 50 is the highest number. A refused one leaves the old selection in place instead of going
    // back to a default, so the next request still asks for message 50.
    QCOMPARE(int(record.getMessageNumber()), 50);
    QCOMPARE(errorTexts(record), QStringList{"7 Message ID=51 out-of-bound"});
    QVERIFY(capture.contains("warning\tGAFTM/SAFTM : Message ID=51 out-of-bound"));
}

// The record asks for message 0, display 1 and option 0, its defaults. The column stored tells
// whether the matrix reaches the table, which is separate from whether the answer is valid.
void TestTextDisplayRecs::messageParse_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("matching") << QStringList{"AFTM", "00", "1", "0", matrix()} << true << true << QStringList();
    // Numbers are compared by value, so 0 matches the 00 of the request. Upper-case digits are
    // stored as they came.
    QTest::newRow("upper-case digits") << QStringList{"AFTM", "0", "1", "0", matrix('F')} << true << true
                                       << QStringList();
    // A wrong message number stops the parse before storing, as the text would land under the
    // wrong number.
    QTest::newRow("other message aborts")
        << QStringList{"AFTM", "03", "1", "0", matrix()} << false << false
        << QStringList{"8 Message number=3 expected 0 - [Abort]"};
    // A wrong display or option is reported and makes the answer invalid, but the matrix is stored
    // all the same. An invalid result does not mean an unchanged table.
    QTest::newRow("other display continues")
        << QStringList{"AFTM", "00", "2", "0", matrix()} << false << true
        << QStringList{"8 Display number=2 expected 1 - [Continue]"};
    QTest::newRow("other option continues")
        << QStringList{"AFTM", "00", "1", "4", matrix()} << false << true
        << QStringList{"8 Option number=4 expected 0 - [Continue]"};
    // Fields that are no numbers are not compared at all, and the answer stays valid.
    QTest::newRow("number not checked when no number")
        << QStringList{"AFTM", "x", "y", "z", matrix()} << true << true << QStringList();
    const QString shortMatrix = matrix().left(255);
    QTest::newRow("255 digits") << QStringList{"AFTM", "00", "1", "0", shortMatrix} << false << false
                                << QStringList{"3 Message encoding malformed [" + shortMatrix + "]"};
    // Replaces the first four digits, so the length is still 256 and only the G can cause the
    // refusal.
    const QString badGroup = QStringLiteral("00G0") + matrix().mid(4);
    QTest::newRow("bad group") << QStringList{"AFTM", "00", "1", "0", badGroup} << false << false
                               << QStringList{"3 Message encoding malformed [" + badGroup + "]"};
    // Qt's number conversion skips leading blanks, so a check that relied on it alone would let
    // this group pass.
    const QString blankGroup = QStringLiteral(" 12a") + matrix().mid(4);
    QTest::newRow("blank in group") << QStringList{"AFTM", "00", "1", "0", blankGroup} << false << false
                                    << QStringList{"3 Message encoding malformed [" + blankGroup + "]"};
}

void TestTextDisplayRecs::messageParse()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, valid);
    QFETCH(bool, stored);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    AftmRec record = makeRecord<AftmRec>(&revision, QorvFrame::SAFTM, QorvFrame::GAFTM);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer(fields))), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(errorTexts(record), warnings);
    // Message 0 is the one asked for. If nothing was stored it still holds its initial 256 zeros.
    QCOMPARE(record.getMessageText(0), stored ? fields.last() : QString(256, '0'));
}

void TestTextDisplayRecs::messageTable()
{
    DeviceRevision revision;
    AftmRec record = makeRecord<AftmRec>(&revision, QorvFrame::SAFTM, QorvFrame::GAFTM);
    // Numbers 0 to 50 are legal, which makes 51 entries.
    QCOMPARE(record.getMessageTable().size(), 51);
    QCOMPARE(record.getMessageText(50), QString(256, '0'));
    // Reading past the end gives an empty text, and writing there returns false.
    QCOMPARE(record.getMessageText(51), QString());
    QVERIFY(!record.setMessageText(51, "x"));
    // The setter checks the number but not the content. The matrix check belongs to the parse, so
    // a text set directly need not be a valid matrix.
    QVERIFY(record.setMessageText(50, "anything"));
    QCOMPARE(record.getMessageText(50), QString("anything"));

    // A parse stores under the number asked for, and a later one replaces it.
    QVERIFY(record.setMessageNumber(9));
    QVERIFY(record.parse(VyrPacket::tokenize(answer({"AFTM", "09", "1", "0", matrix('1')}))));
    QVERIFY(record.parse(VyrPacket::tokenize(answer({"AFTM", "09", "1", "0", matrix('2')}))));
    QCOMPARE(record.getMessageText(9), matrix('2'));
    // The neighbouring entry shows that the parse touched message 9 and not the one before it.
    QCOMPARE(record.getMessageText(8), QString(256, '0'));
    // Puts the zeros back, also over texts that were parsed.
    record.initMessageTable();
    QCOMPARE(record.getMessageText(9), QString(256, '0'));
}

// The content is checked in groups of four digits, and the log names the group that failed. A
// wrong length is reported with the actual and the expected number.
void TestTextDisplayRecs::matrixCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("log");
    QTest::newRow("matrix ok") << QString(256, 'c') << 256 << true << QString();
    QTest::newRow("matrix long") << QString(257, 'c') << 256 << false << "Matrix length 257 expected= 256";
    // Four characters and 252 zeros give the right length, so the plus sign is what fails,
    // although a number conversion could accept it.
    QTest::newRow("matrix sign") << ("+123" + QString(252, '0')) << 256 << false << "Matrix content [ +123 ] incorrect";
    QTest::newRow("area ok") << QString(64, '9') << 64 << true << QString();
    QTest::newRow("area short") << QString(63, '9') << 64 << false << "Matrix length 63 expected= 64";
    // 60 zeros put the bad group at the very end, which proves that the check runs through to the
    // last group.
    QTest::newRow("area last group") << (QString(60, '0') + "000z") << 64 << false
                                     << "Matrix content [ 000z ] incorrect";
}

void TestTextDisplayRecs::matrixCheck()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(bool, valid);
    QFETCH(QString, log);
    MessageCapture capture;
    // The length column also picks the check: 256 goes to AftmRec, another value to AftsRec. Both
    // are static, so no record is needed.
    const bool result = length == 256 ? AftmRec::isMatrixContentValid(text) : AftsRec::isTextAreaValid(text);
    QCOMPARE(result, valid);
    if (!log.isEmpty())
        QVERIFY2(capture.contains("critical\t" + log), qPrintable(capture.lines().join('\n')));
}

void TestTextDisplayRecs::sourceRequestAndSetter()
{
    DeviceRevision revision;
    AftsRec record = makeRecord<AftsRec>(&revision, QorvFrame::GAFTS, QorvFrame::GAFTS);
    QCOMPARE(record.getExpectedTokenCount(), 4);
    QCOMPARE(record.getRequest(), QString("GAFTS-0"));
    // The set request leaves out the source digit that the get request carries.
    QCOMPARE(record.setRequest(), QString("GAFTS"));
    record.setSource(1);
    QCOMPARE(record.getRequest(), QString("GAFTS-1"));
    // Source 2 is refused and the selection falls back to 0, not to the 1 set before. AftmRec
    // keeps its old number in such a case.
    record.setSource(2);
    QCOMPARE(int(record.getSource()), 0);
    QCOMPARE(record.getTextArea(1), QString(64, '0'));
    QCOMPARE(record.getTextArea(2), QString());
}

// Each row expects a text for both areas, so storing into the wrong one would show up as well.
void TestTextDisplayRecs::sourceParse_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("area0");
    QTest::addColumn<QString>("area1");
    QTest::addColumn<QStringList>("warnings");
    const QString zeros(64, '0');
    const QString area(64, 'b');
    QTest::newRow("source 0") << 0 << "OK-AFTS-0-" + area << true << area << zeros << QStringList();
    QTest::newRow("source 1") << 1 << "OK-AFTS-1-" + area << true << zeros << area << QStringList();
    // The area itself is well formed, but it belongs to a source that was not asked for, so
    // neither area changes.
    QTest::newRow("other source aborts") << 0 << "OK-AFTS-1-" + area << false << zeros << zeros
                                         << QStringList{"8 Source number=1 expected 0 - [Abort]"};
    // Ten digits instead of 64. The error does not repeat the text, unlike the one for a malformed
    // matrix.
    QTest::newRow("malformed area") << 0 << "OK-AFTS-0-" + area.left(10) << false << zeros << zeros
                                    << QStringList{"3 Text area malformed"};
}

void TestTextDisplayRecs::sourceParse()
{
    QFETCH(int, source);
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QString, area0);
    QFETCH(QString, area1);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    AftsRec record = makeRecord<AftsRec>(&revision, QorvFrame::GAFTS, QorvFrame::GAFTS);
    // Selects the area that the answer must name and that the parse will fill.
    record.setSource(ushort(source));
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(errorTexts(record), warnings);
    QCOMPARE(record.getTextArea(0), area0);
    QCOMPARE(record.getTextArea(1), area1);
}

VYR_TEST_CORE_MAIN(TestTextDisplayRecs)
#include "tst_textdisplayrecs.moc"
