/*
 * Checks the tricolor record, which holds a speed and an offset for each of seven positions plus
 * an on/off mode. The firmware revision selects the request layout: the long one with seven
 * values, or the mode alone. Parsing clears the positions, then puts the values of a long answer
 * into the offsets, and consolidate can later take the speed out of them. The dynamic flag shifts
 * values by one, up when sending and down when reading.
 */
#include "tricrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

class TestTricRec : public QObject
{
    Q_OBJECT

private slots:
    void setRequest_data();
    void setRequest();
    void parse_data();
    void parse();
    void parseResetsThePositions();
    void consolidate_data();
    void consolidate();
    void accessorsRefuseOtherPositions();
};

// Position 3 has speed 50 and offset 10, position 7 offset 200. Switched off, each field is speed
// plus offset, so 060 and 200; the dynamic flag adds one to each of the seven, giving 061, 201 and
// 001 for the empty ones. Switched on, the speed goes alone, so 050 and 000. Revision 500 sends
// just the mode.
void TestTricRec::setRequest_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("tricolor");
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<QString>("request");
    QTest::newRow("499 off dynamic") << "499" << false << true << "STRIC-001-001-061-001-001-001-201-0";
    QTest::newRow("499 off") << "499" << false << false << "STRIC-000-000-060-000-000-000-200-0";
    QTest::newRow("499 on") << "499" << true << false << "STRIC-000-000-050-000-000-000-000-1";
    QTest::newRow("500 off") << "500" << false << true << "STRIC-0";
    QTest::newRow("500 on") << "500" << true << false << "STRIC-1";
}

void TestTricRec::setRequest()
{
    QFETCH(QString, firmware);
    QFETCH(bool, tricolor);
    QFETCH(bool, dynamic);
    QFETCH(QString, request);
    DeviceRevision revision;
    // The revision must be set before setRequest or parse, as both choose their layout by it.
    revision.setRevision(firmware);
    auto record = makeRecord<TricRec>(&revision, QorvFrame::STRIC, QorvFrame::GTRIC);
    record.setPositionSpeed(3, 50);
    record.setPositionOffset(3, 10);
    // Sums above 255 are sent as they are.
    record.setPositionOffset(7, 200);
    record.setTriColor(tricolor);
    record.setDynamicMode(dynamic);
    QCOMPARE(record.setRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    QCOMPARE(record.getRequest(), QString("GTRIC"));
}

// A long answer has ten tokens: OK, TRIC, seven values and the mode; a short one has three.
// Revision 499 takes both lengths, revision 500 the short one alone.
void TestTricRec::parse_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<bool>("tricolor");
    QTest::addColumn<QStringList>("errors");
    // Expected when the answer carries no positions, or is refused for its number of tokens.
    const QList<int> none{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("499") << "499" << false << "OK-TRIC-40-41-42-43-44-45-46-1" << true
                         << QList<int>{40, 41, 42, 43, 44, 45, 46} << true << QStringList();
    // Reading takes off the one that a dynamic request adds, so 40 is stored as 39.
    QTest::newRow("499 dynamic") << "499" << true << "OK-TRIC-40-41-42-43-44-45-46-1" << true
                                 << QList<int>{39, 40, 41, 42, 43, 44, 45} << true << QStringList();
    // The offset is an unsigned byte, so 0 - 1 is stored as 255.
    QTest::newRow("499 zero with dynamic wraps") << "499" << true << "OK-TRIC-0-41-42-43-44-45-46-0" << true
                                                 << QList<int>{255, 40, 41, 42, 43, 44, 45} << false
                                                 << QStringList();
    // Mode 1 alone means on; a 2 is read as off without an error.
    QTest::newRow("mode 2 is off and valid") << "499" << false << "OK-TRIC-40-41-42-43-44-45-46-2" << true
                                             << QList<int>{40, 41, 42, 43, 44, 45, 46} << false << QStringList();
    // The unreadable value leaves its position at 0, while the later positions and the mode are
    // still read. The answer as a whole is invalid.
    QTest::newRow("bad value goes on") << "499" << false << "OK-TRIC-40-X-42-43-44-45-46-1" << false
                                       << QList<int>{40, 0, 42, 43, 44, 45, 46} << true
                                       << QStringList{"3 Incorrect field format value=X"};
    QTest::newRow("bad mode") << "499" << false << "OK-TRIC-40-41-42-43-44-45-46-Y" << false
                              << QList<int>{40, 41, 42, 43, 44, 45, 46} << false
                              << QStringList{"3 Incorrect field format value=Y"};
    QTest::newRow("499 three tokens") << "499" << false << "OK-TRIC-1" << true << none << true << QStringList();
    QTest::newRow("500 three tokens") << "500" << false << "OK-TRIC-1" << true << none << true << QStringList();
    QTest::newRow("500 ten tokens") << "500" << false << "OK-TRIC-40-41-42-43-44-45-46-1" << false << none << false
                                    << QStringList{"1 Incorrect field number=10 expected 3"};
    QTest::newRow("five tokens") << "499" << false << "OK-TRIC-1-2-3" << false << none << false
                                 << QStringList{"1 Incorrect field number=5 expected 10 (or 3)"};
}

void TestTricRec::parse()
{
    QFETCH(QString, firmware);
    QFETCH(bool, dynamic);
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QList<int>, offsets);
    QFETCH(bool, tricolor);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    revision.setRevision(firmware);
    auto record = makeRecord<TricRec>(&revision, QorvFrame::STRIC, QorvFrame::GTRIC);
    // Set in each row, as the flag can outlast a record and its earlier value would shift the
    // offsets.
    record.setDynamicMode(dynamic);
    QCOMPARE(record.parse(VyrPacket::tokenize(answer)), valid);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE(record.getTriColor(), tricolor);
    QList<int> stored;
    for (int position = 1; position <= 7; ++position) {
        stored << record.getPositionOffset(position);
        // An answer gives one number per position and it goes to the offset; the speed stays 0.
        // The cast is there because QCOMPARE needs both sides of one type.
        QCOMPARE(int(record.getPositionSpeed(position)), 0);
    }
    QCOMPARE(stored, offsets);
}

void TestTricRec::parseResetsThePositions()
{
    // No revision is set here, and the request at the end still takes the long layout.
    DeviceRevision revision;
    auto record = makeRecord<TricRec>(&revision, QorvFrame::STRIC, QorvFrame::GTRIC);
    record.setPositionSpeed(2, 30);
    record.setPositionOffset(2, 5);
    record.setTriColor(true);
    record.setDynamicMode(true);
    // This short answer names no position, so the values set above can disappear only through the
    // reset.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-TRIC-0")));
    QCOMPARE(int(record.getPositionSpeed(2)), 0);
    QCOMPARE(int(record.getPositionOffset(2)), 0);
    QVERIFY(!record.getTriColor());
    // The dynamic flag is not the record's own: it survives the reset.
    QCOMPARE(record.setRequest(), QString("STRIC-001-001-001-001-001-001-001-0"));
}

// An offset above the speed is taken as the full value and reduced by it: 60 - 50 = 10. One below
// the speed is kept, so 30 stays 30. With speed 0 there is nothing to take off.
void TestTricRec::consolidate_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("consolidated");
    QTest::newRow("above the threshold") << 50 << 60 << 10;
    QTest::newRow("at the threshold") << 50 << 50 << 0;
    QTest::newRow("below the threshold") << 50 << 30 << 30;
    QTest::newRow("no threshold") << 0 << 60 << 60;
}

void TestTricRec::consolidate()
{
    QFETCH(int, speed);
    QFETCH(int, offset);
    QFETCH(int, consolidated);
    DeviceRevision revision;
    auto record = makeRecord<TricRec>(&revision, QorvFrame::STRIC, QorvFrame::GTRIC);
    record.setPositionSpeed(4, quint8(speed));
    record.setPositionOffset(4, quint8(offset));
    record.consolidate(4);
    QCOMPARE(int(record.getPositionOffset(4)), consolidated);
    // The speed itself is left alone. A second call would compare it with the offset already
    // reduced.
    QCOMPARE(int(record.getPositionSpeed(4)), speed);
}

void TestTricRec::accessorsRefuseOtherPositions()
{
    DeviceRevision revision;
    auto record = makeRecord<TricRec>(&revision, QorvFrame::STRIC, QorvFrame::GTRIC);
    MessageCapture capture;
    // Positions run from 1 to 7, so 8 is the first one outside. Setting it is logged and dropped,
    // reading it gives 0 and a log line.
    record.setPositionSpeed(8, 10);
    QVERIFY(capture.contains("Knurl position 8 out-of-bounds"));
    QCOMPARE(int(record.getPositionSpeed(8)), 0);
    QVERIFY(capture.contains("No speed found at position 8"));
    record.consolidate(8);
    QVERIFY(capture.contains("Invalid position 8 [Ignored]"));
    // A mode out of range returns false and switches the mode off.
    QVERIFY(!record.setTriColorMode(3));
    QVERIFY(capture.contains("Tricolor mode 3 incorrect - setting mode to [Off]"));
    QVERIFY(record.setTriColorMode(1));
    QVERIFY(record.getTriColor());
}

VYR_TEST_CORE_MAIN(TestTricRec)
#include "tst_tricrec.moc"
