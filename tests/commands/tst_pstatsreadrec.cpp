/*
 * Checks the record that reads one day of energy statistics and writes it to three CSV files.
 * Helpers build a daily buffer and a buffer of 240 samples as hexadecimal text, and answer puts
 * them into the token list for parse. The day has to be set before parse, which compares it with
 * the day inside the daily buffer. After a good parse, writeCsvFiles stores the day, its samples
 * and its critical events. The fault tests alter one place of a valid buffer and then check the
 * message and what the record still holds.
 */
#include "pstatsreadrec.h"

#include "messagecapture.h"
#include "recordfactory.h"
#include "testmain.h"

#include <QTemporaryDir>

namespace {
PstatsReadRec newRecord(DeviceRevision *revision)
{
    return makeRecord<PstatsReadRec>(revision, QorvFrame::PSTAT_READ, QorvFrame::PSTAT_READ);
}

// Overwrites characters in place, so the buffer keeps its length as long as the text fits.
// Positions count hex characters, two for a byte.
QString &setAt(QString &buffer, int position, const QString &text)
{
    return buffer.replace(position, text.size(), text);
}

// The buffer comes in by value, so the caller's good buffer stays as it was and can serve for the
// next row.
QString replaced(QString buffer, int position, const QString &text)
{
    return setAt(buffer, position, text);
}

// A daily buffer every field of which passes its check: magic, the day, table version 1,
// external energy 12.34, used energy 1, loader state 3 for 10, critical event 0 at 12:30
// (source 2, reason 3), card temperatures -30 and 100 (bytes 14 and 96), battery 12 to 15,
// solar peak 9, AC/DC peak 1, 5 OVP events.
QString dailyBuffer(const QString &ddMMyy = "140324", const QString &version = "01")
{
    // Zeros are the starting point, so fields that are not set below read as 0.
    QString buffer(PstatsReadRec::kDailyLength, '0');
    setAt(buffer, 0, "3A8C" + ddMMyy + version);
    // Energies are in hundredths: 04D2 is 1234 and gives 12.34, 0064 is 100 and gives 1.
    setAt(buffer, 16, "04D2");
    setAt(buffer, 20, "0064");
    // Each loader state takes four characters from position 56, so state 3 is at 68. The stored 5
    // is read as 10.
    setAt(buffer, 56 + 4 * 3, "0005");
    // One byte each for hour, minute, source and reason: 0C is 12 and 1E is 30.
    setAt(buffer, 120, "0C1E0203");
    // Temperatures are stored 50 too high to avoid negative numbers: 14 is 20 and means -30, 96 is
    // 150 and means 100.
    setAt(buffer, 152, "1496");
    // Four characters per value and two for the last: 04B0 is 1200 for 12 V, 05DC is 1500 for 15
    // V, then 0 for the lighting voltage, 2328 is 9000 for a peak of 9, 03E8 is 1000 for 1, and 05
    // counts the events.
    setAt(buffer, 156, "04B005DC0000232803E805");
    return buffer;
}

QString periodicalBuffer(const QString &first = "7D4B468507060F00")
{
    // A sample has 16 characters, and the 240 samples of a day are six minutes apart.
    QString buffer(PstatsReadRec::kPeriodicalCount * PstatsReadRec::kPeriodicalRecordLength, '0');
    return setAt(buffer, 0, first);
}

QVariantList answer(const QString &daily, const QString &periodical, const QString &day = "140324",
                    const QString &blockSize = "08")
{
    // These are the seven tokens the record expects. They are put together directly, without going
    // through tokenize.
    return QVariantList{"OK", "PSTAT", "READ", blockSize, day, daily, periodical};
}

// The day 14 March 2024 of the worked example, read successfully.
bool readExampleDay(PstatsReadRec *record)
{
    // parse compares the day in the buffer with this one and fails when they differ.
    record->setDay(QDate(2024, 3, 14));
    return record->parse(answer(dailyBuffer(), periodicalBuffer()));
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty list, so a missing file shows up as a difference
    // in the comparison.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

const QString kDailyHeader =
    "date;externalEnergy;usedEnergy;batteryLoadingEnergy;publicLightingDuration;solarDuration;powerSupplyDuration;"
    "nominalStateDuration;sleepStateDuration;deepSleepStateDuration;offStateDuration;minTemperature;maxTemperature;"
    "minBatteryVoltage;maxBatteryVoltage;publicLightingMaxVoltage;peakCurrentMaxSolarLoader;peakCurrentMaxAcdcLoader;"
    "ovpLoadingEvents;Etat 1;Etat 2;Etat 3;Etat 4;Etat 5;Etat 6;Etat 7;Etat 8;Etat 9;Etat 10;Etat 11;Etat 12;"
    "Etat 13;Etat 14;Etat 15;Etat 16;";
const QString kPeriodicalHeader =
    "Date;Hour;batteryVoltage;externalVoltage;temperature;powerSource;loaderState;batteryLoadCurrent;"
    "loaderPeakCurrent;defaultBattery;defaultDisplay;defaultRadar;defaultExtended;defaultMemory;defaultText";
const QString kCriticalHeader = "Date;Hour;source;reason;";
const QString kZeroPeriodical = "0;0;0;0;0;0;0;0;0;0;0;0;0;";

QString dailyLine(const QString &day, const QString &externalEnergy)
{
    // The duration 10 of loader state 3 stands in the column Etat 4, because the headings count
    // from 1 and the states from 0.
    return day + ";" + externalEnergy + ";1;0;0;0;0;0;0;0;0;-30;100;12;15;0;9;1;5;0;0;0;10;0;0;0;0;0;0;0;0;0;0;0;0;";
}
} // namespace

class TestPstatsReadRec : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void exampleAnswer();
    void periodicalExample();
    void sourceStateAndTemperature_data();
    void sourceStateAndTemperature();
    void dailyFaults_data();
    void dailyFaults();
    void tableVersion();
    void blockSizeEcho_data();
    void blockSizeEcho();
    void companionBase_data();
    void companionBase();
    void csvFiles();
    void csvSecondReadReplaces();
    void csvDaylightSavingDays();
    void csvUnwritableFolder();
};

void TestPstatsReadRec::requests_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("request");
    QTest::newRow("8") << 8 << QDate(2024, 3, 14) << "PSTAT-READ-08-140324";
    QTest::newRow("16") << 16 << QDate(2024, 3, 14) << "PSTAT-READ-10-140324";
    // A null date is not refused; it leaves the last field of the request empty.
    QTest::newRow("null day") << 8 << QDate() << "PSTAT-READ-08-";
}

void TestPstatsReadRec::requests()
{
    QFETCH(int, blockSize);
    QFETCH(QDate, day);
    QFETCH(QString, request);
    DeviceRevision revision;
    revision.setFlowControlBlockSize(blockSize);
    PstatsReadRec record = newRecord(&revision);
    QCOMPARE(record.getExpectedTokenCount(), 7);
    record.setDay(day);
    QCOMPARE(record.getRequest(), request);
    QCOMPARE(record.getLastRequest(), request);
    QCOMPARE(record.setRequest(), QString("PSTAT-READ"));
}

void TestPstatsReadRec::exampleAnswer()
{
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    record.setDay(QDate(2024, 3, 14));
    QVERIFY2(record.parse(answer(dailyBuffer(), periodicalBuffer())), qPrintable(errorTexts(record).join('\n')));
    QVERIFY(record.isValid());
    QCOMPARE(record.getDay(), QDate(2024, 3, 14));
    // QCOMPARE compares float values with a tolerance, so the rounding in 1234 / 100 does not
    // matter.
    QCOMPARE(record.getExternalEnergy(), 12.34f);
    QCOMPARE(record.getUsedEnergy(), 1.0f);
    QCOMPARE(record.getLoaderStateDurations().value(3), 10.0f);
    QCOMPARE(record.getLoaderStateDurations().size(), 16);
    const PstatsReadRec::CriticalEvent event = record.getCriticalEvents().value(0);
    QCOMPARE(int(event.hour), 12);
    QCOMPARE(int(event.minute), 30);
    QCOMPARE(int(event.source), 2);
    QCOMPARE(int(event.reason), 3);
    QCOMPARE(record.getCardMinTemperature(), short(-30));
    QCOMPARE(record.getCardMaxTemperature(), short(100));
    QCOMPARE(record.getBatteryMinVoltage(), 12.0f);
    QCOMPARE(record.getBatteryMaxVoltage(), 15.0f);
    QCOMPARE(record.getPeakCurrentMaxSolarLoader(), 9.0f);
    QCOMPARE(record.getPeakCurrentMaxAcdcLoader(), 1.0f);
    QCOMPARE(record.getOvpLoadingEvents(), short(5));
}

void TestPstatsReadRec::periodicalExample()
{
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    record.setDay(QDate(2024, 3, 14));
    // The capture has to exist before parse, or warnings written while the samples are decoded
    // would be missed.
    MessageCapture capture;
    QVERIFY(record.parse(answer(dailyBuffer(), periodicalBuffer())));
    // The all-zero samples are taken without a check, though 0 is no battery voltage.
    QVERIFY(capture.lines().filter("warning").isEmpty());
    const QMap<int, PstatsReadRec::PeriodicalRecord> records = record.getPeriodicalRecords();
    QCOMPARE(records.size(), 240);
    const PstatsReadRec::PeriodicalRecord first = records.value(0);
    // The sample 7D4B468507060F00 byte by byte: 7D is 125 for 12.5 V, 4B is 75 for 15 V, 46 is 70
    // - 50 = 20 degrees. 85 has the top bit set for source 1 and the low part 5 as loader state.
    // 07 and 06 count steps of 0.05, giving 0.35 and 0.3.
    QCOMPARE(first.batteryVoltage, 12.5f);
    QCOMPARE(first.externalVoltage, 15.0f);
    QCOMPARE(int(first.temperature), 20);
    QCOMPARE(int(first.energySource), 1);
    QCOMPARE(int(first.loaderState), 5);
    QCOMPARE(first.batteryLoadCurrent, 0.35f);
    QCOMPARE(first.loaderPeakCurrent, 0.3f);
    // The byte 0F has its four low bits set, which are these four faults, while the other two
    // flags stay off.
    QVERIFY(first.defaultBattery && first.defaultDisplay && first.defaultRadar && first.defaultExtended);
    QVERIFY(!first.defaultMemory && !first.defaultText);
    QCOMPARE(records.value(239).batteryVoltage, 0.0f);
}

void TestPstatsReadRec::sourceStateAndTemperature_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<QString>("error");
    // Source and loader state share one byte: 8F is 128 + 15, source 1 with state 15. It is also
    // the highest value allowed, 143, so 90 is refused.
    QTest::newRow("8F") << "7D4B468F07060F00" << 1 << 15 << 20 << "";
    QTest::newRow("0F") << "7D4B460F07060F00" << 0 << 15 << 20 << "";
    QTest::newRow("90") << "7D4B469007060F00" << 1 << 15 << 20
                        << "4 Energy source / Loader state machine : incorrect value 144 [0..143]";
    // 0A is 10, the lowest temperature allowed, and 10 - 50 gives -40.
    QTest::newRow("temperature 10") << "7D4B0A8507060F00" << 1 << 5 << -40 << "";
    QTest::newRow("temperature 151") << "7D4B978507060F00" << 1 << 5 << int(qint8(65535 - 50))
                                     << "4 Temperature : incorrect value 151 [10..150]";
    QTest::newRow("battery 39") << "274B468507060F00" << 1 << 5 << 20 << "4 Battery voltage : incorrect value 39 [40..174]";
}

void TestPstatsReadRec::sourceStateAndTemperature()
{
    QFETCH(QString, sample);
    QFETCH(int, source);
    QFETCH(int, state);
    QFETCH(int, temperature);
    QFETCH(QString, error);
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    record.setDay(QDate(2024, 3, 14));
    QString periodical = periodicalBuffer();
    // The changed sample is number 7, at position 112. Sample 0 keeps its 12.5 V, so the check for
    // 0 after a failed parse proves that the samples were reset.
    setAt(periodical, 16 * 7, sample);
    const bool valid = record.parse(answer(dailyBuffer(), periodical));
    if (error.isEmpty()) {
        QVERIFY(valid);
        const PstatsReadRec::PeriodicalRecord decoded = record.getPeriodicalRecords().value(7);
        QCOMPARE(int(decoded.energySource), source);
        QCOMPARE(int(decoded.loaderState), state);
        QCOMPARE(int(decoded.temperature), temperature);
    } else {
        QVERIFY(!valid);
        QCOMPARE(errorTexts(record), QStringList{error});
        // A failed parse puts back zero samples and forgets the day.
        QCOMPARE(record.getPeriodicalRecords().value(0).batteryVoltage, 0.0f);
        QVERIFY(record.getDay().isNull());
    }
}

void TestPstatsReadRec::dailyFaults_data()
{
    QTest::addColumn<QString>("daily");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<float>("externalEnergy");
    // The energy column shows how far the decoding came. 0 means the check stopped before the
    // energy was read, and 12.34 that the fault was found later or did not stop the reading.
    const QString good = dailyBuffer();
    QString temperature13 = good;
    setAt(temperature13, 152, "13");
    QString badEnergy = good;
    setAt(badEnergy, 16, "zz12");
    QTest::newRow("255 characters") << good.left(255)
                                    << QStringList{"3 Monitoring buffer length incorrect " + good.left(255)
                                                   + " (expected 256) - [Abort]"}
                                    << 0.0f;
    QTest::newRow("magic") << "3A8D" + good.mid(4)
                           << QStringList{"4 Monitoring field magic number incorrect 3A8D - [Abort]"} << 0.0f;
    QTest::newRow("day 32") << replaced(good, 4, "32")
                            << QStringList{"7 Monitoring day number incorrect 32 - [Abort]"} << 0.0f;
    QTest::newRow("month 13") << replaced(good, 6, "13")
                              << QStringList{"7 Monitoring month number incorrect 13 - [Abort]"} << 0.0f;
    QTest::newRow("year 21") << replaced(good, 8, "21")
                             << QStringList{"7 Monitoring year number incorrect 21 - [Abort]"} << 0.0f;
    // Day 30 and month 2 pass their own checks; the fault shows only when they are put together as
    // a date.
    QTest::newRow("30 February") << replaced(good, 4, "3002")
                                 << QStringList{"6 Monitoring date incorrect 24-2-30 - [Abort]"} << 0.0f;
    // 15 March is a valid date but not the one that was requested. The energy is already read by
    // then and stays in the record.
    QTest::newRow("other day") << replaced(good, 4, "15")
                               << QStringList{"8 Monitoring date 2024-03-15 incorrect (expected 2024-03-14) - [Abort]"}
                               << 12.34f;
    // Hexadecimal 13 is 19, one below the limit 20 that the example buffer uses.
    QTest::newRow("temperature 13") << temperature13
                                    << QStringList{"4 Card min temperature : incorrect value 19 [20..150]"} << 12.34f;
    // An unreadable energy is stored as the highest 16-bit number: 65535 / 100 = 655.35.
    QTest::newRow("energy not hexadecimal") << badEnergy << QStringList{"3 Incorrect External energy encoding zz12"}
                                            << 655.35f;
}

void TestPstatsReadRec::dailyFaults()
{
    QFETCH(QString, daily);
    QFETCH(QStringList, errors);
    QFETCH(float, externalEnergy);
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    record.setDay(QDate(2024, 3, 14));
    QVERIFY(!record.parse(answer(daily, periodicalBuffer())));
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE(record.getExternalEnergy(), externalEnergy);
    // A failed parse forgets the requested day, so setDay is needed again before the next attempt.
    QVERIFY(record.getDay().isNull());
    // The periodical buffer was decoded all the same, then reset by the failure.
    QCOMPARE(record.getPeriodicalRecords().size(), 240);
    QCOMPARE(record.getPeriodicalRecords().value(0).batteryVoltage, 0.0f);
}

void TestPstatsReadRec::tableVersion()
{
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    record.setDay(QDate(2024, 3, 14));
    QVERIFY(record.parse(answer(dailyBuffer(), periodicalBuffer())));
    record.setDay(QDate(2024, 3, 14));
    QString other = dailyBuffer("140324", "02");
    // The new energy would be 0.01. That the getter still gives 12.34 shows that an unknown table
    // version ends the reading before the daily values are replaced.
    setAt(other, 16, "0001");
    QVERIFY(!record.parse(answer(other, periodicalBuffer())));
    QCOMPARE(errorTexts(record), QStringList{"7 Monitoring table version unattended 02 - [Continue]"});
    QCOMPARE(record.getErrors().first().severity, 4);
    QCOMPARE(record.getExternalEnergy(), 12.34f);
}

void TestPstatsReadRec::blockSizeEcho_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QStringList>("errors");
    // This record reads the echo as hexadecimal, unlike the list record: 10 means 16. The same
    // text is therefore wrong for a block size of 8.
    QTest::newRow("16 as 10") << 16 << "10" << QStringList();
    QTest::newRow("8 as 10") << 8 << "10" << QStringList{"9 Expected block size 8 differs from received value 10"};
    QTest::newRow("word") << 8 << "xy" << QStringList{"3 Incorrect field for block flow control xy"};
}

void TestPstatsReadRec::blockSizeEcho()
{
    QFETCH(int, blockSize);
    QFETCH(QString, echo);
    QFETCH(QStringList, errors);
    DeviceRevision revision;
    revision.setFlowControlBlockSize(blockSize);
    PstatsReadRec record = newRecord(&revision);
    record.setDay(QDate(2024, 3, 14));
    QCOMPARE(record.parse(answer(dailyBuffer(), periodicalBuffer(), "140324", echo)), errors.isEmpty());
    QCOMPARE(errorTexts(record), errors);
}

void TestPstatsReadRec::companionBase_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    // Besides the extension, the last letter of the name is removed as well. The two companion
    // files are named from this base.
    QTest::newRow("energy file") << "/data/share/ABC123-energy.csv" << "/data/share/ABC123-energ";
    // A dot in a folder name is not taken for the start of an extension, and the path stays whole.
    QTest::newRow("no extension") << "/data/share.d/ABC123" << "/data/share.d/ABC123";
}

void TestPstatsReadRec::companionBase()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QCOMPARE(PstatsReadRec::companionBase(path), base);
}

void TestPstatsReadRec::csvFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ABC123-energy.csv");
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    QVERIFY(readExampleDay(&record));
    MessageCapture capture;
    QVERIFY(record.writeCsvFiles(path));
    QVERIFY(capture.contains("debug\tStoring Energy statistics into " + path));

    QCOMPARE(readLines(path), (QStringList{kDailyHeader, dailyLine("2024-03-14", "12.34")}));

    const QStringList periodical = readLines(folder.filePath("ABC123-energ-periodical.csv"));
    // One heading and 240 samples.
    QCOMPARE(periodical.size(), 241);
    QCOMPARE(periodical.at(0), kPeriodicalHeader);
    QCOMPARE(periodical.at(1), QString("2024-03-14;00:00:00;12.5;15;20;1;5;0.35;0.3;1;1;1;1;0;0;"));
    // Sample 1 stands six minutes after midnight, and the last one, 239, at 239 * 6 = 1434
    // minutes, which is 23:54.
    QCOMPARE(periodical.at(2), "2024-03-14;00:06:00;" + kZeroPeriodical);
    QCOMPARE(periodical.at(240), "2024-03-14;23:54:00;" + kZeroPeriodical);

    // All four critical event places are written, also the three unused ones, which appear as
    // 00:00 with zeros.
    QCOMPARE(readLines(folder.filePath("ABC123-energ-critical.csv")),
             (QStringList{kCriticalHeader, "2024-03-14;12:30;2;3;", "2024-03-14;00:00;0;0;", "2024-03-14;00:00;0;0;",
                          "2024-03-14;00:00;0;0;"}));
    QVERIFY(!QFile::exists(folder.filePath("ABC123-energy-periodical.csv")));
}

void TestPstatsReadRec::csvSecondReadReplaces()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ABC123-energy.csv");
    const QString periodicalPath = folder.filePath("ABC123-energ-periodical.csv");
    const QString criticalPath = folder.filePath("ABC123-energ-critical.csv");
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    // QVERIFY inside a lambda leaves just the lambda, so after a failure the rest of the test
    // still runs.
    const auto readDay = [&](const QString &ddMMyy, const QDate &day, const QString &energy, const QString &sample) {
        record.setDay(day);
        QString daily = dailyBuffer(ddMMyy);
        setAt(daily, 16, energy);
        QVERIFY(record.parse(answer(daily, periodicalBuffer(sample), ddMMyy)));
        QVERIFY(record.writeCsvFiles(path));
    };
    readDay("140324", QDate(2024, 3, 14), "04D2", "7D4B468507060F00");
    readDay("150324", QDate(2024, 3, 15), "0001", "7D4B468507060F00");
    // Today's record grew since: the second read replaces its lines where they stood.
    readDay("140324", QDate(2024, 3, 14), "04D3", "7E4B468507060F00");

    // The day that was read again keeps its first place before 15 March, although it was written
    // last.
    QCOMPARE(readLines(path), (QStringList{kDailyHeader, dailyLine("2024-03-14", "12.35"), dailyLine("2024-03-15", "0.01")}));

    const QStringList periodical = readLines(periodicalPath);
    // One heading and two blocks of 240: the repeated day must not add a third block or a second
    // heading.
    QCOMPARE(periodical.size(), 1 + 2 * 240);
    QCOMPARE(periodical.filter(QRegularExpression("^Date;")).size(), 1);
    QCOMPARE(periodical.at(1), QString("2024-03-14;00:00:00;12.6;15;20;1;5;0.35;0.3;1;1;1;1;0;0;"));
    QCOMPARE(periodical.at(240), "2024-03-14;23:54:00;" + kZeroPeriodical);
    QCOMPARE(periodical.at(241), QString("2024-03-15;00:00:00;12.5;15;20;1;5;0.35;0.3;1;1;1;1;0;0;"));

    const QStringList critical = readLines(criticalPath);
    QCOMPARE(critical.size(), 1 + 2 * 4);
    QCOMPARE(critical.filter("2024-03-14;").size(), 4);
    QCOMPARE(critical.at(1), QString("2024-03-14;12:30;2;3;"));
    QCOMPARE(critical.at(5), QString("2024-03-15;12:30;2;3;"));
}

void TestPstatsReadRec::csvDaylightSavingDays()
{
    // Europe/Paris: the clock moves forward on 31 March 2024 and back on 27 October 2024.
    QTemporaryDir folder;
    const QString path = folder.filePath("S1-energy.csv");
    const QString periodicalPath = folder.filePath("S1-energ-periodical.csv");
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    record.setDay(QDate(2024, 3, 31));
    QVERIFY(record.parse(answer(dailyBuffer("310324"), periodicalBuffer(), "310324")));
    QVERIFY(record.writeCsvFiles(path));
    QStringList periodical = readLines(periodicalPath);
    // Samples follow elapsed time, not the clock on the wall. Sample 20 comes 120 minutes after
    // midnight, when 02:00 does not exist on this day and the clock shows 03:00.
    QCOMPARE(periodical.at(1 + 20).section(';', 0, 1), QString("2024-03-31;03:00:00"));
    // This day has 23 hours, so the last sample, 23 h 54 min after midnight, falls at 00:54 of the
    // next day. The ten samples from 230 on are written with that next date.
    QCOMPARE(periodical.at(240).section(';', 0, 1), QString("2024-04-01;00:54:00"));

    // The spilled lines carry the next date: reading that day again still replaces a block.
    record.setDay(QDate(2024, 4, 1));
    QVERIFY(record.parse(answer(dailyBuffer("010424"), periodicalBuffer(), "010424")));
    QVERIFY(record.writeCsvFiles(path));
    // Reading 31 March again after 1 April is the hard case: lines dated 1 April now belong to
    // both blocks.
    record.setDay(QDate(2024, 3, 31));
    QVERIFY(record.parse(answer(dailyBuffer("310324"), periodicalBuffer(), "310324")));
    QVERIFY(record.writeCsvFiles(path));
    periodical = readLines(periodicalPath);
    // Two complete blocks remain, so the spilled lines were neither left behind as extras nor
    // mixed up with the real lines of 1 April.
    QCOMPARE(periodical.size(), 1 + 2 * 240);
    QCOMPARE(periodical.at(1).left(20), QString("2024-03-31;00:00:00;"));
    QCOMPARE(periodical.at(241).left(20), QString("2024-04-01;00:00:00;"));

    record.setDay(QDate(2024, 10, 27));
    QVERIFY(record.parse(answer(dailyBuffer("271024"), periodicalBuffer(), "271024")));
    QVERIFY(record.writeCsvFiles(path));
    periodical = readLines(periodicalPath);
    // The third block starts at 1 + 2 * 240 = 481. The hour from 02:00 comes twice on this day:
    // samples 20 and 30 lie 60 minutes apart and carry the same time.
    QCOMPARE(periodical.at(481 + 20).section(';', 0, 1), QString("2024-10-27;02:00:00"));
    QCOMPARE(periodical.at(481 + 30).section(';', 0, 1), QString("2024-10-27;02:00:00"));
    QCOMPARE(periodical.at(481 + 40).section(';', 0, 1), QString("2024-10-27;03:00:00"));
    // With 25 hours in the day, 23 h 54 min after midnight is only 22:54.
    QCOMPARE(periodical.last().section(';', 0, 1), QString("2024-10-27;22:54:00"));
}

void TestPstatsReadRec::csvUnwritableFolder()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("missing/ABC123-energy.csv");
    DeviceRevision revision;
    PstatsReadRec record = newRecord(&revision);
    QVERIFY(readExampleDay(&record));
    MessageCapture capture;
    // The missing folder is not created. Writing stops with a message and the result false.
    QVERIFY(!record.writeCsvFiles(path));
    QVERIFY(capture.contains("debug\tCannot open " + path + " - abort"));
    QVERIFY(!QFile::exists(folder.filePath("missing")));
}

VYR_TEST_CORE_MAIN(TestPstatsReadRec)
#include "tst_pstatsreadrec.moc"
