/*
 * Checks how a revision text sorts a device into a firmware generation, which XON byte goes with
 * it, and how an illegal flow control block size is replaced. A function ending in _data builds a
 * table, and Qt Test runs the function of the same name once per row. Every run starts from a new
 * DeviceRevision, so rows do not influence one another.
 */
#include "devicerevision.h"

#include "messagecapture.h"
#include "testmain.h"

class TestDeviceRevision : public QObject
{
    Q_OBJECT

private slots:
    void initialValues();
    void generations_data();
    void generations();
    void blockSize_data();
    void blockSize();
};

void TestDeviceRevision::initialValues()
{
    DeviceRevision revision;
    QCOMPARE(revision.getRevision(), QString("211"));
    QVERIFY(revision.isRadarDevice());
    QCOMPARE(int(revision.getXonByte()), 99);
    QCOMPARE(revision.getFlowControlBlockSize(), 8);
    QVERIFY(revision.isLegacyFirmware());
    QVERIFY(revision.isRevisionAbove209());
}

void TestDeviceRevision::generations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<bool>("v4");
    QTest::addColumn<bool>("v5");
    QTest::addColumn<bool>("above209");
    QTest::addColumn<int>("xon");
    QTest::newRow("209") << "209" << true << false << false << false << 99;
    QTest::newRow("210") << "210" << true << false << false << true << 99;
    QTest::newRow("214") << "214" << true << false << false << true << 99;
    QTest::newRow("215") << "215" << false << true << false << true << 99;
    QTest::newRow("498") << "498" << false << true << false << true << 99;
    // Legacy ends at 214, V4 covers 215 to 498 and V5 begins at 500, so 499 belongs to none of
    // them. Code that branches on the three flags has to cope with all of them being false.
    QTest::newRow("499") << "499" << false << false << false << true << 99;
    QTest::newRow("500") << "500" << false << false << true << true << 9;
    // Text that is no whole number gets the same flags as 209, yet getRevision still returns it
    // unchanged.
    QTest::newRow("not a number") << "5.09" << true << false << false << false << 99;
    QTest::newRow("empty") << "" << true << false << false << false << 99;
}

void TestDeviceRevision::generations()
{
    QFETCH(QString, text);
    QFETCH(bool, legacy);
    QFETCH(bool, v4);
    QFETCH(bool, v5);
    QFETCH(bool, above209);
    QFETCH(int, xon);
    DeviceRevision revision;
    revision.setRevision("509"); // the XON byte must follow every change
    revision.setRevision(text);
    QCOMPARE(revision.getRevision(), text);
    QCOMPARE(revision.isLegacyFirmware(), legacy);
    QCOMPARE(revision.isV4Firmware(), v4);
    QCOMPARE(revision.isV5Firmware(), v5);
    QCOMPARE(revision.isRevisionAbove209(), above209);
    QCOMPARE(int(revision.getXonByte()), xon);
}

void TestDeviceRevision::blockSize_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("0") << 0 << 0 << QString();
    QTest::newRow("2") << 2 << 2 << QString();
    QTest::newRow("255") << 255 << 255 << QString();
    // 0 and 2 are kept but 1 between them is refused. 1 and -5 fall back to 8, whereas 256 is cut
    // to 255 with a milder message.
    QTest::newRow("1") << 1 << 8 << "critical\tIllegal flow control value 1. Default value 8 used";
    QTest::newRow("-5") << -5 << 8 << "critical\tIllegal flow control value -5. Default value 8 used";
    QTest::newRow("256") << 256 << 255 << "warning\tOut-of-bound flow control value 256. Default value 255 used";
}

void TestDeviceRevision::blockSize()
{
    QFETCH(int, value);
    QFETCH(int, kept);
    QFETCH(QString, logLine);
    DeviceRevision revision;
    MessageCapture capture;
    revision.setFlowControlBlockSize(value);
    QCOMPARE(revision.getFlowControlBlockSize(), kept);
    // Comparing the whole list means that an accepted value must log nothing. An empty logLine
    // becomes an empty list, since a list holding one empty string would not match.
    QCOMPARE(capture.lines(), logLine.isEmpty() ? QStringList() : QStringList{logLine});
}

VYR_TEST_CORE_MAIN(TestDeviceRevision)
#include "tst_devicerevision.moc"
