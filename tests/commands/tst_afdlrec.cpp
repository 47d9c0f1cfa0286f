/*
 * Checks how AfdlRec builds its set command and reads the device's answer, with the firmware
 * revision deciding which layout applies. Each test makes its own DeviceRevision and hands the
 * record a pointer to it, so the revision is declared first and outlives the record. setRequest
 * and parse run once per row of their _data functions, and the firmware text goes into the
 * revision before the record is used. The last two tests look at what a failed or repeated parse
 * leaves behind.
 */
#include "afdlrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

class TestAfdlRec : public QObject
{
    Q_OBJECT

private slots:
    void wordsFromTheTable();
    void setRequest_data();
    void setRequest();
    void parse_data();
    void parse();
    void wrongCountChangesNothing();
    void newParseForgetsErrors();
};

// Nothing is built or parsed here, so the last request is still the get word from construction.
// The count of 4 covers OK, AFDL and the two values.
void TestAfdlRec::wordsFromTheTable()
{
    DeviceRevision revision;
    AfdlRec record = makeRecord<AfdlRec>(&revision, QorvFrame::SAFDL, QorvFrame::GAFDL);
    QCOMPARE(record.getExpectedTokenCount(), 4);
    QCOMPARE(record.getRequest(), QString("GAFDL"));
    QCOMPARE(record.getLastRequest(), QString("GAFDL"));
    QCOMPARE(record.commandLabel(), QString("GAFDL/SAFDL"));
}

// From 500 on the test value is left out of the command: 499 still gives SAFDL-05-00, 509 gives
// SAFDL-05. Numbers are padded to at least two digits, so 5 becomes 05 while 123 stays as it is.
void TestAfdlRec::setRequest_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("shutdown");
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("request");
    QTest::newRow("defaults before V5") << "424" << 1 << 8 << "SAFDL-01-08";
    QTest::newRow("defaults V5") << "500" << 1 << 8 << "SAFDL-01";
    QTest::newRow("123 before V5") << "211" << 123 << 8 << "SAFDL-123-08";
    QTest::newRow("5 0 before V5") << "499" << 5 << 0 << "SAFDL-05-00";
    QTest::newRow("5 0 V5") << "509" << 5 << 0 << "SAFDL-05";
    QTest::newRow("no number is not V5") << "abc" << 5 << 0 << "SAFDL-05-00";
}

void TestAfdlRec::setRequest()
{
    QFETCH(QString, firmware);
    QFETCH(int, shutdown);
    QFETCH(int, test);
    QFETCH(QString, request);
    DeviceRevision revision;
    revision.setRevision(firmware);
    AfdlRec record = makeRecord<AfdlRec>(&revision, QorvFrame::SAFDL, QorvFrame::GAFDL);
    record.setAutoShutdown(ushort(shutdown));
    record.setAutoTest(ushort(test));
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
}

void TestAfdlRec::parse_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("shutdown");
    QTest::addColumn<int>("test");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("four tokens") << "424" << "OK-AFDL-12-30" << true << 12 << 30 << QStringList();
    QTest::newRow("four tokens V5") << "500" << "OK-AFDL-12-30" << true << 12 << 30 << QStringList();
    QTest::newRow("three tokens V5") << "500" << "OK-AFDL-12" << true << 12 << 8 << QStringList();
    // Before V5 the second value is required, yet the 12 read ahead of the error is kept and the
    // test value stays at its default of 8.
    QTest::newRow("three tokens 499") << "499" << "OK-AFDL-12" << false << 12 << 8
                                      << QStringList{"Missing auto test field"};
    // A bad first value does not stop the parse: shutdown keeps its default of 1 and the 30 behind
    // it is still stored.
    QTest::newRow("bad shutdown") << "424" << "OK-AFDL-X1-30" << false << 1 << 30
                                  << QStringList{"Incorrect auto shutdown format=X1"};
    QTest::newRow("bad test") << "424" << "OK-AFDL-7-3y" << false << 7 << 8
                              << QStringList{"Incorrect auto test format=3y"};
    QTest::newRow("no range check") << "424" << "OK-AFDL-300-99" << true << 300 << 99 << QStringList();
}

void TestAfdlRec::parse()
{
    QFETCH(QString, firmware);
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(int, shutdown);
    QFETCH(int, test);
    QFETCH(QStringList, warnings);
    DeviceRevision revision;
    revision.setRevision(firmware);
    AfdlRec record = makeRecord<AfdlRec>(&revision, QorvFrame::SAFDL, QorvFrame::GAFDL);
    // The capture has to exist before parse runs, because the warnings looked for below are logged
    // during that call.
    MessageCapture capture;
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(int(record.getAutoShutdown()), shutdown);
    QCOMPARE(int(record.getAutoTest()), test);
    QStringList texts;
    for (const VyrPacketError &error : record.getErrors())
        texts << error.text;
    QCOMPARE(texts, warnings);
    for (const QString &warning : warnings)
        QVERIFY(capture.contains("warning\tGAFDL/SAFDL : " + warning));
}

void TestAfdlRec::wrongCountChangesNothing()
{
    DeviceRevision revision;
    AfdlRec record = makeRecord<AfdlRec>(&revision, QorvFrame::SAFDL, QorvFrame::GAFDL);
    // 4 and 2 differ both from the defaults 1 and 8 and from the 12 and 30 in the answer, so a
    // reset or a partial read would show.
    record.setAutoShutdown(4);
    record.setAutoTest(2);
    // Five tokens, then two, on the same record. A single error after the second pass also shows
    // that the list does not grow from call to call.
    for (const QString &answer : {QString("OK-AFDL-12-30-1"), QString("OK-AFDL")}) {
        QVERIFY(!record.parse(VyrPacket::tokenize(answer)));
        QCOMPARE(record.getErrors().size(), 1);
        QCOMPARE(record.getErrors()[0].code, 1);
        QCOMPARE(record.getErrors()[0].text,
                 QString("Incorrect field number=%1 expected 4").arg(VyrPacket::tokenize(answer).size()));
        QCOMPARE(int(record.getAutoShutdown()), 4);
        QCOMPARE(int(record.getAutoTest()), 2);
    }
}

void TestAfdlRec::newParseForgetsErrors()
{
    DeviceRevision revision;
    AfdlRec record = makeRecord<AfdlRec>(&revision, QorvFrame::SAFDL, QorvFrame::GAFDL);
    // X1 and Y2 are both reported, so the list holds two entries that the next, correct answer has
    // to clear.
    QVERIFY(!record.parse(VyrPacket::tokenize("OK-AFDL-X1-Y2")));
    QCOMPARE(record.getErrors().size(), 2);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-AFDL-3-4")));
    QVERIFY(record.getErrors().isEmpty());
    QVERIFY(record.isValid());
}

VYR_TEST_CORE_MAIN(TestAfdlRec)
#include "tst_afdlrec.moc"
