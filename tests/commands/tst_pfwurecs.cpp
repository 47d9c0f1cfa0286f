/*
 * Checks, with Qt Test, the request texts and the answer parsing of the four firmware update
 * records: initialisation, two packet senders and status. A slot builds its own DeviceRevision and
 * record, sets fields or feeds tokens to parse, then compares getters and the texts from
 * errorTexts. The packet tests show that the packet list survives answers and refused requests.
 * The status tests start from a good answer, because some faults keep the old number while others
 * replace it.
 */
#include "pfwurecs.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

#include <QTemporaryDir>

namespace {
template <class Record>
Record newRecord(DeviceRevision *revision, QorvFrame::FunctionCode code)
{
    return makeRecord<Record>(revision, code, code);
}
} // namespace

// Qt Test runs a slot once for each row of the _data slot with the same name, so the two names
// must change together.
class TestPfwuRecs : public QObject
{
    Q_OBJECT

private slots:
    void initialisationRequest_data();
    void initialisationRequest();
    void initialisationAnswer();
    void packetRequests_data();
    void packetRequests();
    void packetOutOfRange_data();
    void packetOutOfRange();
    void packetAnswer();
    void firmwareFile();
    void statusRequests();
    void statusAnswer();
    void statusFaults_data();
    void statusFaults();
};

void TestPfwuRecs::initialisationRequest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::newRow("MAIN") << "MAIN" << "MAIN" + QString(27, ' ');
    const QString name31 = QString(31, 'a');
    QTest::newRow("31 characters") << name31 << name31;
    // The field is 31 characters wide. A name of exactly 31 is kept whole, but a longer one is cut
    // to 30 plus a space, and a shorter one is filled with spaces.
    QTest::newRow("40 characters") << QString(40, 'b') << QString(30, 'b') + ' ';
    QTest::newRow("empty") << "" << QString(31, ' ');
}

void TestPfwuRecs::initialisationRequest()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    DeviceRevision revision;
    auto record = newRecord<PFwuIRec>(&revision, QorvFrame::PFWUI);
    QCOMPARE(record.getRequest(), QString("PFWUI"));
    QCOMPARE(record.getDigest(), QString(84, '0'));
    record.setFirmwareName(name);
    record.setFirmwareSize(123456);
    const QString request = record.setRequest();
    // The size is padded to seven digits, so 123456 becomes 0123456, and an unset digest is sent
    // as 84 zeros.
    QCOMPARE(request, "PFWUI-" + field + "|0123456|" + QString(84, '0'));
    QCOMPARE(record.getFirmwareName(), field);
    QCOMPARE(record.getLastRequest(), request);
}

void TestPfwuRecs::initialisationAnswer()
{
    DeviceRevision revision;
    auto record = newRecord<PFwuIRec>(&revision, QorvFrame::PFWUI);
    record.setFirmwareName("MAIN");
    record.setFirmwareSize(5);
    record.setDigest("ab");
    // An accepted answer also resets the record: name, size and digest have to be set again before
    // another initialisation request.
    QVERIFY(record.parse(QVariantList{"OK", "PFWUI", "OK"}));
    QCOMPARE(record.getFirmwareName(), QString());
    QCOMPARE(record.getFirmwareSize(), 0);
    QCOMPARE(record.getDigest(), QString(84, '0'));
    QVERIFY(!record.parse(QVariantList{"OK", "PFWUI", "NO"}));
    QCOMPARE(errorTexts(record), QStringList{"0 Firmware initialization rejected NO"});
    QVERIFY(!record.parse(QVariantList{"OK", "PFWUI"}));
}

void TestPfwuRecs::packetRequests_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("request");
    // The fields are the packet number, a flag that is 1 for the last packet, the length and the
    // data. Numbers start at 0, so 9 is the last of 10. The length counts hex characters, not
    // bytes: 0A1B2C3D gives 0008.
    QTest::newRow("3 of 10") << 3 << 10 << "PFWUD-0003-0-0008-0A1B2C3D";
    QTest::newRow("9 of 10") << 9 << 10 << "PFWUD-0009-1-0008-0A1B2C3D";
    QTest::newRow("0 of 1") << 0 << 1 << "PFWUD-0000-1-0008-0A1B2C3D";
}

void TestPfwuRecs::packetRequests()
{
    QFETCH(int, number);
    QFETCH(int, count);
    QFETCH(QString, request);
    DeviceRevision revision;
    auto data = newRecord<PFwuDRec>(&revision, QorvFrame::PFWUD);
    auto optimised = newRecord<PFwuERec>(&revision, QorvFrame::PFWUE);
    QList<QString> packets;
    for (int i = 0; i < count; ++i)
        packets << "0A1B2C3D";
    data.setPacketList(packets);
    data.setPacketNumber(number);
    optimised.setPacketList(packets);
    optimised.setPacketNumber(number);
    QCOMPARE(data.setRequest(), request);
    QCOMPARE(optimised.setRequest(), QString(request).replace("PFWUD", "PFWUE"));
    QCOMPARE(data.getPacketCount(), count);
    QVERIFY(data.getErrors().isEmpty());
}

// Valid numbers run from 0 to count - 1, so an empty list has none and with two packets the number
// 2 is already refused.
void TestPfwuRecs::packetOutOfRange_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::newRow("empty list") << 0 << 0;
    QTest::newRow("past the end") << 2 << 2;
    QTest::newRow("negative") << -1 << 2;
}

void TestPfwuRecs::packetOutOfRange()
{
    QFETCH(int, number);
    QFETCH(int, count);
    DeviceRevision revision;
    auto record = newRecord<PFwuDRec>(&revision, QorvFrame::PFWUD);
    QList<QString> packets;
    for (int i = 0; i < count; ++i)
        packets << "00";
    record.setPacketList(packets);
    record.setPacketNumber(number);
    // A refused number gives an empty text instead of a request, and the last request is not
    // filled either.
    QCOMPARE(record.setRequest(), QString());
    QCOMPARE(record.getLastRequest(), QString());
    QCOMPARE(errorTexts(record),
             QStringList{QStringLiteral("6 Packet number %1 out of range (%2 packets) - [Abort]").arg(number).arg(count)});
}

void TestPfwuRecs::packetAnswer()
{
    DeviceRevision revision;
    auto record = newRecord<PFwuDRec>(&revision, QorvFrame::PFWUD);
    record.setPacketList({"00", "11"});
    record.setPacketNumber(1);
    QVERIFY(record.parse(QVariantList{"OK", "PFWUD"}));
    // Unlike the initialisation record, this one keeps its data after a good answer, because the
    // next packet comes from the same list.
    QCOMPARE(record.getPacketCount(), 2);
    // A refused request, then an answer: the firmware is still there for the next packet.
    record.setPacketNumber(5);
    QCOMPARE(record.setRequest(), QString());
    QCOMPARE(record.getErrors().size(), 1);
    QVERIFY(record.parse(QVariantList{"OK", "PFWUD"}));
    // parse drops the errors left by the refused request, so they do not spoil this answer.
    QVERIFY(record.getErrors().isEmpty());
    QCOMPARE(record.getPacketCount(), 2);
    record.setPacketNumber(1);
    QCOMPARE(record.setRequest(), QString("PFWUD-0001-1-0002-11"));
    QVERIFY(record.getErrors().isEmpty());
}

void TestPfwuRecs::firmwareFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("main.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("0a1b2c3d4e"));
    file.close();

    DeviceRevision revision;
    auto record = newRecord<PFwuERec>(&revision, QorvFrame::PFWUE);
    QVERIFY(record.loadFirmwareFile(path, 3)); // rounded up to two bytes a packet
    // The size counts hex characters: 3 is rounded up to 4, and the ten characters of the file
    // split into 4, 4 and 2. The last packet stays short, without padding.
    QCOMPARE(record.getPacketList(), (QList<QString>{"0A1B", "2C3D", "4E"}));
    QVERIFY(record.loadFirmwareFile(path, 100));
    QCOMPARE(record.getPacketList(), QList<QString>{"0A1B2C3D4E"});
    MessageCapture capture;
    record.dumpPacketList();
    QVERIFY(capture.contains("debug\t0000 0A1B2C3D4E"));
    QVERIFY(!record.loadFirmwareFile(folder.filePath("missing.bin"), 8));
    // A failed load empties the list, so packets of the former file do not remain.
    QVERIFY(record.getPacketList().isEmpty());
}

void TestPfwuRecs::statusRequests()
{
    DeviceRevision revision;
    auto record = newRecord<PFwuSRec>(&revision, QorvFrame::PFWUS);
    QCOMPARE(record.getExpectedTokenCount(), 3);
    QCOMPARE(record.getRequest(), QString("PFWUS"));
    QCOMPARE(record.setRequest(), QString("PFWUS"));
}

void TestPfwuRecs::statusAnswer()
{
    DeviceRevision revision;
    auto record = newRecord<PFwuSRec>(&revision, QorvFrame::PFWUS);
    // Splitting at the dashes gives three tokens. The third one holds seven fields separated by
    // bars and numbered from 0.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PFWUS-V2|1|main|12|1|35|ok")));
    QCOMPARE(record.getField0(), QString("V2"));
    QCOMPARE(record.getField2(), QString("main"));
    QCOMPARE(record.getField6(), QString("ok"));
    QCOMPARE(record.getUpdateStatus(), 1);
    QCOMPARE(record.getLastPacket(), 12);
    QCOMPARE(record.getMemoryStatus(), 1);
    // This field is hexadecimal, 3 * 16 + 5 = 53, while the packet number 12 is read as decimal.
    QCOMPARE(record.getSecondMemoryStatus(), 53);
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PFWUS-V2|1|main|12|1|3a|ok")));
    QCOMPARE(record.getSecondMemoryStatus(), 58);
}

void TestPfwuRecs::statusFaults_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QList<int>>("numbers");
    // With a wrong field count nothing is taken over: all four numbers are still those of the good
    // answer parsed before.
    QTest::newRow("six fields") << "V3|2|x|7|0|13" << QStringList{"1 Incorrect field number=6 expected 7"}
                                << QList<int>{1, 12, 1, 53};
    // 58 passes in statusAnswer, 59 does not. A number out of range is replaced by a fixed mark:
    // 255 here, 99 for the update status and the first memory status, 0 for the packet number.
    QTest::newRow("3B") << "V2|1|main|12|1|3B|ok"
                        << QStringList{"4 Incorrect memory status value 59 [replaced by unknown [Ignored]"}
                        << QList<int>{1, 12, 1, 255};
    QTest::newRow("memory 7") << "V2|1|main|12|7|35|ok"
                              << QStringList{"4 Incorrect memory status value 7 [replaced by unknown [Ignored]"}
                              << QList<int>{1, 12, 99, 53};
    QTest::newRow("status 4") << "V2|4|main|12|1|35|ok"
                              << QStringList{"4 Incorrect status value 4 [replaced by unknown [Ignored]"}
                              << QList<int>{99, 12, 1, 53};
    QTest::newRow("packet 65536") << "V2|1|main|65536|1|35|ok"
                                  << QStringList{"4 Incorrect last packet number 65536 [replaced by unknown [Ignored]"}
                                  << QList<int>{1, 0, 1, 53};
    // Text that is no number leaves the old value 1 in place, and the later fields are still read:
    // 13, 2 and hexadecimal 14, which is 20.
    QTest::newRow("status word") << "V2|x|main|13|2|14|ok" << QStringList{"5 Incorrect field x"}
                                 << QList<int>{1, 13, 2, 20};
}

void TestPfwuRecs::statusFaults()
{
    QFETCH(QString, fields);
    QFETCH(QStringList, errors);
    QFETCH(QList<int>, numbers);
    DeviceRevision revision;
    auto record = newRecord<PFwuSRec>(&revision, QorvFrame::PFWUS);
    // The good answer gives the record known numbers, so a kept value can be told from a replaced
    // one.
    QVERIFY(record.parse(VyrPacket::tokenize("OK-PFWUS-V2|1|main|12|1|35|ok")));
    QVERIFY(!record.parse(QVariantList{"OK", "PFWUS", fields}));
    QVERIFY(!record.isValid());
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE((QList<int>{record.getUpdateStatus(), record.getLastPacket(), record.getMemoryStatus(),
                         record.getSecondMemoryStatus()}),
             numbers);
}

// The class with Q_OBJECT is declared in a source file, so its moc output must be included after
// it or the program does not link.
VYR_TEST_CORE_MAIN(TestPfwuRecs)
#include "tst_pfwurecs.moc"
