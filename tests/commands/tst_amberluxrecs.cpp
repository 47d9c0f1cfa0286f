/*
 * Checks two small records: AmbrRec, a mode switch with a set and a get command, and LuxRec, a set
 * of light readings that can only be asked for. AmbrRec is run through its request text and the
 * answers 0, 1 and two bad ones. LuxRec reads one value before V5 and seven from V5 on, so its
 * tests set the firmware first and compare the seven readings as one list. Both records drop bad
 * values, but a wrong token count leaves the stored LuxRec readings alone.
 */
#include "ambrrec.h"
#include "luxrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

namespace {
// The record has no set word of its own, so the get code fills both places and setRequest returns
// GNLUX too.
LuxRec makeLux(DeviceRevision *revision)
{
    return makeRecord<LuxRec>(revision, QorvFrame::GNLUX_AMBIENT, QorvFrame::GNLUX_AMBIENT);
}

// The order is that of tokens 2 to 8 in the nine-token answer, so OK-NLUX-10-1-20-1-30-0-40
// compares as 10, 1, 20, 1, 30, 0, 40.
QList<int> luxValues(const LuxRec &record)
{
    return {record.getGlobalLuminosity(),  record.getNumericCellStatus(), record.getNumericLuminosity(),
            record.getTextCell1Status(),   record.getText1Luminosity(),   record.getTextCell2Status(),
            record.getText2Luminosity()};
}
} // namespace

class TestAmberLuxRecs : public QObject
{
    Q_OBJECT

private slots:
    void amberRequests();
    void amberParse_data();
    void amberParse();
    void luxRequests();
    void luxParse_data();
    void luxParse();
    void luxWrongCountKeepsValues();
};

// The mode is off in a new record, hence SAMBR-0 first. Changing the mode changes the next
// request, so the command text is not kept from the earlier call.
void TestAmberLuxRecs::amberRequests()
{
    DeviceRevision revision;
    AmbrRec record = makeRecord<AmbrRec>(&revision, QorvFrame::SAMBR, QorvFrame::GAMBR);
    QCOMPARE(record.getExpectedTokenCount(), 3);
    QCOMPARE(record.getRequest(), QString("GAMBR"));
    QCOMPARE(record.setRequest(), QString("SAMBR-0"));
    QVERIFY(record.setAmberMode(true));
    QCOMPARE(record.setRequest(), QString("SAMBR-1"));
    QCOMPARE(record.getLastRequest(), QString("SAMBR-1"));
}

// Both bad answers end with the mode off. They differ in the code: 4 for a number other than 0 or
// 1, 3 for text that is no number.
void TestAmberLuxRecs::amberParse_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("0") << "OK-AMBR-0" << true << false << QStringList();
    QTest::newRow("1") << "OK-AMBR-1" << true << true << QStringList();
    QTest::newRow("2") << "OK-AMBR-2" << false << false << QStringList{"4 Incorrect Amber mode value=2"};
    QTest::newRow("A") << "OK-AMBR-A" << false << false << QStringList{"3 Incorrect Amber format value=A"};
}

void TestAmberLuxRecs::amberParse()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(bool, mode);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    AmbrRec record = makeRecord<AmbrRec>(&revision, QorvFrame::SAMBR, QorvFrame::GAMBR);
    // The previous mode never survives a bad answer.
    record.setAmberMode(true);
    MessageCapture capture;
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(record.getAmberMode(), mode);
    QCOMPARE(errorTexts(record), warnings);
    // mid(2) cuts the code and the blank, such as "4 ", which errorTexts puts in front and the log
    // line does not have. This works for one-digit codes only.
    for (const QString &warning : warnings)
        QVERIFY(capture.contains("warning\tGAMBR/SAMBR : " + warning.mid(2)));
}

void TestAmberLuxRecs::luxRequests()
{
    DeviceRevision revision;
    LuxRec record = makeLux(&revision);
    // The table's count is that of the one-value answer: OK, NLUX and the reading. The nine tokens
    // of V5 are not reflected in it.
    QCOMPARE(record.getExpectedTokenCount(), 3);
    QCOMPARE(record.getRequest(), QString("GNLUX"));
    QCOMPARE(record.setRequest(), QString("GNLUX"));
    QCOMPARE(record.commandLabel(), QString("GNLUX"));
}

void TestAmberLuxRecs::luxParse_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("warnings");
    const QList<int> zeros{0, 0, 0, 0, 0, 0, 0};
    // The single value before V5 is the numeric luminosity, third in the list. In a V5 answer the
    // same token 2 is the global luminosity.
    QTest::newRow("one value before V5") << "424" << "OK-NLUX-57" << true << QList<int>{0, 0, 57, 0, 0, 0, 0}
                                         << QStringList();
    QTest::newRow("nine tokens before V5 reads token 2 only")
        << "424" << "OK-NLUX-57-1-20-1-30-0-40" << true << QList<int>{0, 0, 57, 0, 0, 0, 0} << QStringList();
    QTest::newRow("bad value before V5") << "424" << "OK-NLUX-5x" << false << zeros
                                         << QStringList{"3 Incorrect numeric luminosity encoding 5x [Continue]"};
    QTest::newRow("V5 nine tokens") << "500" << "OK-NLUX-10-1-20-1-30-0-40" << true
                                    << QList<int>{10, 1, 20, 1, 30, 0, 40} << QStringList();
    // The short form is refused from V5 on, and the message then names 9 alone. Before V5 it names
    // 3 or 9, as in the last row.
    QTest::newRow("V5 three tokens") << "500" << "OK-NLUX-57" << false << zeros
                                     << QStringList{"1 Incorrect field number=3 expected 9"};
    // One bad reading is enough to discard the whole answer: the six good values are not stored
    // either.
    QTest::newRow("V5 bad text 1") << "500" << "OK-NLUX-10-1-20-1-X-0-40" << false << zeros
                                   << QStringList{"3 Incorrect text 1 luminosity encoding X [Continue]"};
    // Parsing goes on after the first error, so both bad fields are reported, in token order.
    QTest::newRow("V5 bad global and cell 2")
        << "500" << "OK-NLUX-g-1-20-1-30-c-40" << false << zeros
        << QStringList{"3 Incorrect global luminosity encoding g [Continue]", "3 Incorrect text cell 2 status c [Continue]"};
    QTest::newRow("five tokens") << "424" << "OK-NLUX-1-2-3" << false << zeros
                                 << QStringList{"1 Incorrect field number=5 expected 3 or 9"};
}

void TestAmberLuxRecs::luxParse()
{
    QFETCH(QString, firmware);
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    revision.setRevision(firmware);
    LuxRec record = makeLux(&revision);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(luxValues(record), values);
    QCOMPARE(errorTexts(record), warnings);
}

void TestAmberLuxRecs::luxWrongCountKeepsValues()
{
    for (const QString &firmware : {QString("424"), QString("500")}) {
        DeviceRevision revision;
        revision.setRevision(firmware);
        LuxRec record = makeLux(&revision);
        // 33 and 44 are neither the initial 0 nor part of the answers, so a reset or a partial
        // store would be noticed.
        record.setNumericLuminosity(33);
        record.setGlobalLuminosity(44);
        // Each firmware needs its own wrong length: three tokens are too few for V5 but correct
        // before it, so 424 gets four.
        const QString answer = firmware == "500" ? "OK-NLUX-57" : "OK-NLUX-57-1";
        QVERIFY(!record.parse(VyrPacket::tokenize(answer)));
        QCOMPARE(record.getNumericLuminosity(), 33);
        QCOMPARE(record.getGlobalLuminosity(), 44);
    }
}

VYR_TEST_CORE_MAIN(TestAmberLuxRecs)
#include "tst_amberluxrecs.moc"
