/*
 * Feeds CountImpactParser with counter buffers built byte by byte and compares the impacts, error
 * and warning counts, CSV trace and binary dump that result. Small builders turn tick counts and
 * clock digits into 4-byte and 8-byte words: a synchro sets the clock, impacts count ticks from it
 * and each ROLL word adds 512 s. impactsOf() and linesOf() bring the results into comparable form.
 * The dump tests set a file laid out by hand against one saved by the parser, then load it into
 * another parser. Output files share one temporary directory.
 */
#include "statistics/model/countimpactparser.h"

#include "apppaths.h"
#include "clock.h"
#include "locrec.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QDataStream>
#include <QJsonObject>
#include <QSysInfo>
#include <QTemporaryDir>

#include <initializer_list>
#include <tuple>

using Impact = std::tuple<qint64, int, int>; // timestamp, micros, tube
using Impacts = QVector<Impact>;
// Lets a list of impacts be a column of a test table. It has to stand outside the unnamed
// namespace and ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Impacts)

namespace {

// Paris is on summer time, so this is 22:00 UTC of the day before. The expected impact timestamps
// are counted from it: 08:00 is kJune15 + 28800.
constexpr qint64 kJune15 = 1718402400; // 2024-06-15 00:00 in Paris

// Taking int values lets callers write bytes above 0x7F, such as 0xA0, without a narrowing error;
// the cast to char keeps the bit pattern.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// A tick count travels as 21 bits, seven to a byte, highest first. 2048 gives 00 10 00, since 2048
// >> 7 is 0x10. Counts above 0x1FFFFF lose their upper bits here.
QByteArray ticks(int count)
{
    return bytes({(count >> 14) & 0x7F, (count >> 7) & 0x7F, count & 0x7F});
}

// A 4-byte word. Bit 0x10 of the first byte carries the tube, as the "tube bit" row shows.
QByteArray impact(int first, int count)
{
    return bytes({first}) + ticks(count);
}

// An 8-byte word; hours, minutes and seconds are the BCD bytes as sent.
QByteArray longWord(int first, int fifth, int count, int hours, int minutes, int seconds)
{
    // The ticks fill bytes two to four, between the two marker bytes. The pairs used in these
    // tests are A0/B0, A8/B8, A4/B4 and A2/B2.
    return bytes({first}) + ticks(count) + bytes({fifth, hours, minutes, seconds});
}

// Write the clock digits in hexadecimal: 0x23 means 23 hours, whereas a decimal 23 would be sent
// as 0x17, that is 17 hours.
QByteArray synchro(int hours, int minutes = 0, int seconds = 0, int count = 0)
{
    return longWord(0xA0, 0xB0, count, hours, minutes, seconds);
}

// Marks that the 21-bit tick counter has started again: 2097152 ticks of 1/4096 s are 512 s.
const QByteArray kRoll("ROLL");

// Empties the buffer from the front, so comparing the result checks the order of the impacts as
// well as their values.
Impacts impactsOf(const CountImpactParser &parser)
{
    Impacts result;
    ImpactBuffer buffer = parser.getImpacts();
    while (buffer.size() > 0) {
        const ImpactRecord record = buffer.takeFirst();
        result << Impact(record.timestamp, record.micros, record.tube);
    }
    return result;
}

QJsonObject jsonOf(const LocRec &location)
{
    QJsonObject json;
    location.write(json);
    return json;
}

// A file that cannot be opened gives an empty list. A file ending with a line end gives an empty
// last entry, which is why the expected lists below finish with one.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split('\n');
}

// Fills the fields with values that differ from one another, so that two swapped fields show up in
// the JSON comparison. The accented letters also put the text encoding to the test.
LocRec siteRecord()
{
    LocRec site(3);
    site.setName(QStringLiteral("Route de Lyon"));
    site.setUuid(QStringLiteral("6f1c2a9e-loc"));
    site.setIncoming(QStringLiteral("Entrée village"));
    site.setOutgoing(QStringLiteral("Sortie village"));
    site.setDistance(120);
    site.setWayType(1);
    site.setSpeed(70);
    site.setAddress1(QStringLiteral("12 route de Lyon"));
    site.setAddress2(QStringLiteral("lieu-dit Les Prés"));
    site.setCity(QStringLiteral("Villefranche"));
    site.setLatitude(45.98);
    site.setLongitude(4.72);
    site.setCreated(QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
    site.setUpdated(QDateTime(QDate(2024, 6, 1), QTime(17, 5, 12)));
    return site;
}

// Sixteen bytes: 08:00:00, an impact on tube 0 at that instant and one on tube 1 after 2048 ticks.
// At 244.14 µs a tick that is 499998.72 µs, cut to 499998.
const QByteArray kDumpBuffer = synchro(0x08) + impact(0x00, 0) + impact(0x10, 2048);
const Impacts kDumpImpacts{Impact(kJune15 + 28800, 0, 0), Impact(kJune15 + 28800, 499998, 1)};

// A dump file laid out field by field.
QByteArray dumpBytes(quint32 magic, qint32 version, const QByteArray &location)
{
    QByteArray result;
    QDataStream out(&result, QIODevice::WriteOnly);
    // The order and the types are the format: two 32-bit numbers, five QStrings, a date and two
    // byte arrays, each array with its length in front. The texts must be QString, because
    // QDataStream writes a plain char pointer differently.
    out << magic << version << QStringLiteral("CF 2.1") << QStringLiteral("VYR-00042") << QStringLiteral("SN123")
        << QStringLiteral("Linux") << QStringLiteral("vyrcom 5.0") << QDate(2024, 6, 15) << location << kDumpBuffer;
    return result;
}

// Saves the dump that goodDump() lays out by hand.
bool saveSiteDump(const QString &path)
{
    // The parser is given the address of this record, so the record is declared first and outlives
    // it.
    LocRec site = siteRecord();
    CountImpactParser saver(QDate(2024, 6, 15), &site);
    saver.setCounterFirmware("CF 2.1");
    saver.setIdentification("VYR-00042");
    saver.setSerialNumber("SN123");
    return saver.saveDumpFile(path, kDumpBuffer, "Linux", "vyrcom 5.0");
}

QByteArray goodDump()
{
    // The location is embedded as compact JSON; indented JSON would hold the same data but fail
    // the byte comparison in dumpLayout().
    return dumpBytes(0xA0B0C0D1, 1, QJsonDocument(jsonOf(siteRecord())).toJson(QJsonDocument::Compact));
}

} // namespace

class TestCountImpactParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void counters_data();
    void counters();
    void impactTimes_data();
    void impactTimes();
    void speeds_data();
    void speeds();
    void trace();
    void verboseTimeLines_data();
    void verboseTimeLines();
    void traceCannotOpen();
    void dumpLayout();
    void dumpRoundTrip_data();
    void dumpRoundTrip();
    void loadDumpRefused_data();
    void loadDumpRefused();
    void saveDumpCannotWrite();
    void setLocationCopiesEveryField();

private:
    QString write(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

void TestCountImpactParser::initTestCase()
{
    // The roots are set before checkDirectories() runs. Qt Test calls this slot ahead of the other
    // tests, and a failure here skips them.
    QVERIFY(setApplicationRoots());
    checkDirectories();
    QVERIFY(m_dir.isValid());
}

QString TestCountImpactParser::write(const QString &name, const QByteArray &content)
{
    // Returns an empty path when the content could not be written in full. The QFile is closed on
    // return, so the bytes are on disk before the caller opens the path.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

void TestCountImpactParser::counters_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("logged");

    QTest::newRow("empty") << QByteArray() << true << 0 << 0 << 0 << QString();
    // Fewer than four bytes cannot hold even an impact, so they are reported as remaining without
    // counting as an error.
    QTest::newRow("three bytes") << bytes({0xA0, 0, 0}) << true << 0 << 1 << 0
                                 << QStringLiteral("3 byte(s) remaining");
    // The search for a synchro moves one byte at a time while eight bytes are left, with a warning
    // for each step: 20 - 8 + 1 = 13. With five bytes, as in the next row, no step is possible and
    // only the error remains.
    QTest::newRow("no synchro") << QByteArray(20, '\x11') << false << 1 << 13 << 0
                                << QStringLiteral("cannot find 'synchro sequence'");
    QTest::newRow("no synchro, five bytes") << QByteArray(5, '\x11') << false << 1 << 0 << 0
                                            << QStringLiteral("cannot find 'synchro sequence'");
    QTest::newRow("synchro after noise") << bytes({1, 2}) + synchro(0x08) + impact(0, 5) << true << 0 << 2 << 1
                                         << QString();
    // A refused clock makes the result false but does not end the parse: the next synchro is used
    // and its impact recorded.
    QTest::newRow("invalid clock, then a valid one") << synchro(0x24) + synchro(0x08) + impact(0, 5) << false << 1
                                                     << 0 << 1 << QStringLiteral("Incorrect synchro value");
    // Two errors: the refused clock, then no synchro to be found, as the four bytes left are too
    // few for one. The impact is therefore not recorded.
    QTest::newRow("minutes 60") << synchro(0x08, 0x60) + impact(0, 5) << false << 2 << 0 << 0
                                << QStringLiteral("Incorrect synchro value");
    QTest::newRow("second tens 6") << synchro(0x08, 0x00, 0x60) + impact(0, 5) << false << 2 << 0 << 0
                                   << QStringLiteral("Incorrect synchro value");
    // Only the tens digit of the seconds is limited, so 0x5F is accepted; impactTimes() shows it
    // read as 50 + 15 = 65 seconds.
    QTest::newRow("second units unchecked") << synchro(0x23, 0x59, 0x5F) + impact(0, 5) << true << 0 << 0 << 1
                                            << QString();
    QTest::newRow("second synchro") << synchro(0x08) + impact(0, 5) + synchro(0x09) + impact(0, 5) << true << 0 << 1
                                    << 2 << QStringLiteral("Multiples occurrence");
    // These words are consumed without a record, a warning or an error. The 0x60 word is four
    // bytes long, the three others eight.
    QTest::newRow("time words and filler")
        << synchro(0x08) + longWord(0xA8, 0xB8, 1, 0x08, 0, 0) + longWord(0xA4, 0xB4, 1, 0x08, 0, 0)
               + longWord(0xA2, 0xB2, 1, 0x08, 0, 0) + bytes({0x60, 1, 2, 3})
        << true << 0 << 0 << 0 << QString();
    // A time word needs eight bytes. With only four left, the same first byte is taken as an
    // ordinary impact; the next row shows this for 0xA0 too.
    QTest::newRow("time word without room is an impact") << synchro(0x08) + impact(0xA8, 5) << true << 0 << 0 << 1
                                                         << QString();
    QTest::newRow("synchro without room is an impact") << synchro(0x08) + impact(0xA0, 5) << true << 0 << 0 << 1
                                                       << QString();
    QTest::newRow("bytes left over") << synchro(0x08) + impact(0, 5) + bytes({1, 2}) << true << 0 << 1 << 1
                                     << QStringLiteral("2 byte(s) remaining");
}

void TestCountImpactParser::counters()
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, result);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    QFETCH(int, records);
    QFETCH(QString, logged);

    // Parsing needs no location; only the dump functions do, as saveDumpCannotWrite() shows.
    CountImpactParser parser(QDate(2024, 6, 15), nullptr);
    MessageCapture messages;
    QCOMPARE(parser.parse(buffer, true), result);
    QCOMPARE(parser.getErrorCount(), errors);
    QCOMPARE(parser.getWarningCount(), warnings);
    QCOMPARE(parser.getRecordCount(), records);
    QCOMPARE(parser.getImpacts().size(), records);
    if (!logged.isEmpty())
        QVERIFY2(messages.contains(logged), qPrintable(messages.lines().join('\n')));
}

void TestCountImpactParser::impactTimes_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<Impacts>("impacts");

    const qint64 eight = kJune15 + 8 * 3600;
    // 8192 ticks are 1999994.88 µs, so 1 s and 999994 µs. The shifts add up: 512 s after the first
    // ROLL, then two more make 1536, giving 1537 s for the last impact.
    QTest::newRow("each rollover adds 512 s")
        << synchro(0x08) + impact(0, 8192) + kRoll + impact(0, 8192) + kRoll + kRoll + impact(0, 8192)
        << Impacts{Impact(eight + 1, 999994, 0), Impact(eight + 513, 999994, 0), Impact(eight + 1537, 999994, 0)};
    // Only bit 0x10 decides: 0x10, 0x70 and 0xB0 have it and give tube 1, while 0xEF has every
    // other bit set and still gives tube 0.
    QTest::newRow("tube bit")
        << synchro(0x08) + impact(0x10, 1) + impact(0xEF, 1) + impact(0x70, 1) + impact(0xB0, 1)
        << Impacts{Impact(eight, 244, 1), Impact(eight, 244, 0), Impact(eight, 244, 1), Impact(eight, 244, 1)};
    // With the top bits masked off, 80 90 81 becomes 00 10 01, which is 2048 + 1 = 2049 ticks.
    QTest::newRow("high bits of the tick bytes ignored") << synchro(0x08) + bytes({0x00, 0x80, 0x90, 0x81})
                                                         << Impacts{Impact(eight, int(2049 * 244.14), 0)};
    QTest::newRow("clock of the synchro") << synchro(0x23, 0x59, 0x5F) + impact(0, 0)
                                          << Impacts{Impact(kJune15 + 23 * 3600 + 59 * 60 + 65, 0, 0)};
    // The last tick before a rollover: 2097151 × 244.14 µs is 511.998445 s, just short of the 512
    // s a ROLL adds.
    QTest::newRow("largest tick count") << synchro(0x00) + impact(0, 0x1FFFFF)
                                        << Impacts{Impact(kJune15 + 511, 998445, 0)};
}

void TestCountImpactParser::impactTimes()
{
    QFETCH(QByteArray, buffer);
    QFETCH(Impacts, impacts);
    CountImpactParser parser(QDate(2024, 6, 15), nullptr);
    QVERIFY(parser.parse(buffer, false));
    QCOMPARE(impactsOf(parser), impacts);
}

void TestCountImpactParser::speeds_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("fields");

    // The three speeds assume 0.8 m, 1 m and 1.2 m between the impacts. One metre in 0.499998 s,
    // times 3.6, is 7.2 km/h.
    QTest::newRow("half a second") << 0x08 << 0 << 2048 << QStringLiteral("5.76;7.2;8.64;ok");
    QTest::newRow("ten milliseconds") << 0x08 << 0 << 41 << QStringLiteral("0;0;0;n/a");
    // 58 ticks are 14160 µs, giving 254.2 km/h at 1 m; 57 ticks are 13915 µs, about 258.7, and the
    // speeds are dropped. The limit looks at the 1 m value alone, since 305.1 at 1.2 m is still
    // written.
    QTest::newRow("just below 255 km/h at 1 m") << 0x08 << 0 << 58 << QStringLiteral("203.4;254.2;305.1;ok");
    QTest::newRow("just above 255 km/h at 1 m") << 0x08 << 0 << 57 << QStringLiteral("0;0;0;n/a");
    QTest::newRow("same instant") << 0x08 << 100 << 100 << QStringLiteral("0;0;0;ok");
    QTest::newRow("earlier instant") << 0x08 << 2048 << 0 << QStringLiteral("0;0;0;ok");
    QTest::newRow("previous impact at midnight") << 0x00 << 0 << 2048 << QStringLiteral("0;0;0;ok");
}

void TestCountImpactParser::speeds()
{
    QFETCH(int, hours);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, fields);

    CountImpactParser parser(QDate(2024, 6, 15), nullptr);
    const QString path = m_dir.filePath("speeds.csv");
    // Every row reuses this path, so opening the export has to start the file afresh; otherwise
    // the count of four lines below would fail from the second row on.
    QVERIFY(parser.openCsvExport(path));
    QVERIFY(parser.parse(synchro(hours) + impact(0, first) + impact(0, second), true));
    // The parser still exists here, so the test also relies on parse() having its lines written
    // out by the time it returns.
    QStringList lines = linesOf(path);
    lines.removeAll(QString());
    // Header, synchro and two impacts. Fields 5 to 8 are the three speeds and the status.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(2).section(';', 5, 8), QStringLiteral("0;0;0;ok")); // the first impact of a parse
    QCOMPARE(lines.at(3).section(';', 5, 8), fields);
}

void TestCountImpactParser::trace()
{
    // One buffer with each kind of word: impacts on both tubes, filler, a rollover, the three time
    // words, a refused synchro, a valid second one and two stray bytes.
    const QByteArray buffer = synchro(0x08) + impact(0x00, 0) + impact(0x10, 2048) + impact(0x00, 2089)
        + bytes({0x60, 1, 2, 3}) + kRoll + longWord(0xA8, 0xB8, 4096, 0x08, 0x10, 0x00)
        + longWord(0xA4, 0xB4, 0, 0x08, 0x20, 0x05) + longWord(0xA2, 0xB2, 16384, 0x23, 0x59, 0x59)
        + impact(0x00, 4096) + synchro(0x24) + synchro(0x09) + bytes({1, 2});

    CountImpactParser parser(QDate(2024, 6, 15), nullptr);
    const QString path = m_dir.filePath("trace.csv");
    QVERIFY(parser.openCsvExport(path));
    QVERIFY(!parser.parse(buffer, true));
    // The error is the 0x24 hour. The two stray bytes account for one warning, the repeated
    // synchros for the other.
    QCOMPARE(parser.getErrorCount(), 1);
    QCOMPARE(parser.getWarningCount(), 2);
    // The last impact comes after the ROLL: 28800 + 512 = 29312 s, plus 4096 ticks, which are
    // 999997 µs and so stay just below a full second.
    QCOMPARE(impactsOf(parser), Impacts({Impact(kJune15 + 28800, 0, 0), Impact(kJune15 + 28800, 499998, 1),
                                        Impact(kJune15 + 28800, 510008, 0), Impact(kJune15 + 29312, 999997, 0)}));

    QStringList lines = linesOf(path);
    QCOMPARE(lines.takeFirst(), QStringLiteral("time (sec);total ticks;nb ticks;category;tube; speed (80 cm);"
                                               "speed (100cm); speed (1,20 cm);status;data; time (raw);source"));
    // Whether the first line follows a blank one depends on the traces written before it.
    if (lines.value(0).isEmpty())
        lines.removeFirst();
    // The nb ticks column subtracts tick counts: 2089 - 2048 = 41, and 4096 - 2089 = 2007 across
    // the rollover. The speed uses the full times instead: 512.49 s between those impacts gives
    // 0.007025 km/h at 1 m. The raw time column repeats the digits sent in the word, and the first
    // column is the parser's own clock.
    const QStringList expected{
        "08:00:00;0;0;time;0;0;0;0;ok;a0 00 00 00 b0 08 00 00 ;;",
        "08:00:00;0;0;impact;0;0;0;0;ok;00 00 00 00 ;;",
        "08:00:00;2048;0;impact;1;5.76;7.2;8.64;ok;10 00 10 00 ;;",
        "08:00:00;2089;41;impact;0;0;0;0;n/a;00 00 10 29 ;;",
        "",
        "08:08:32;0;0;rollover;0;0;0;0;ok;52 4f 4c 4c ;;",
        "08:08:32;4096;0;timeAdd;0;0;0;0;ok;a8 00 20 00 b8 08 10 00 ;08:10:00;",
        "08:08:32;0;0;time2sec;0;0;0;0;ok;a4 00 00 00 b4 08 20 05 ;08:20:05;INT",
        "",
        "08:08:35;16384;0;time2secExt;0;0;0;0;ok;a2 01 00 00 b2 23 59 59 ;23:59:59;EXT",
        "08:08:32;4096;2007;impact;0;0.00562;0.007025;0.008429;ok;00 00 20 00 ;;",
        "00:00:-1;999997;0;Error (time incorrect value);0;0;0;0;ok;a0 00 00 00 b0 24 00 00 ;;",
        "",
        "09:00:00;0;0;time;0;0;0;0;ok;a0 00 00 00 b0 09 00 00 ;;",
        "", // the file ends with a line end
    };
    QCOMPARE(lines, expected);
}

void TestCountImpactParser::verboseTimeLines_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<int>("lines");
    // The verbose trace holds the header, the synchro and one line for each of the two time words;
    // the quiet one has two lines fewer.
    QTest::newRow("verbose") << true << 4;
    QTest::newRow("quiet") << false << 2;
}

void TestCountImpactParser::verboseTimeLines()
{
    QFETCH(bool, verbose);
    QFETCH(int, lines);
    CountImpactParser parser(QDate(2024, 6, 15), nullptr);
    const QString path = m_dir.filePath("verbose.csv");
    QVERIFY(parser.openCsvExport(path));
    QVERIFY(parser.parse(synchro(0x08) + longWord(0xA4, 0xB4, 1, 0x08, 0, 0) + longWord(0xA2, 0xB2, 1, 0x08, 0, 0),
                         verbose));
    QStringList written = linesOf(path);
    written.removeAll(QString());
    QCOMPARE(written.size(), lines);
}

void TestCountImpactParser::traceCannotOpen()
{
    CountImpactParser parser(QDate(2024, 6, 15), nullptr);
    MessageCapture messages;
    // The directory does not exist, so the open fails. The parse after it must still deliver its
    // impacts: the trace is optional.
    QVERIFY(!parser.openCsvExport(m_dir.filePath("missing/trace.csv")));
    QVERIFY(messages.contains("missing/trace.csv"));
    QVERIFY(parser.parse(kDumpBuffer, true));
    QCOMPARE(impactsOf(parser), kDumpImpacts);
}

void TestCountImpactParser::dumpLayout()
{
    const QString path = m_dir.filePath("layout.bin");
    QVERIFY(saveSiteDump(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A byte comparison, because a round trip alone would not notice a format changed in both
    // saving and loading, which would leave existing dump files unreadable.
    QCOMPARE(file.readAll(), goodDump());
}

void TestCountImpactParser::dumpRoundTrip_data()
{
    QTest::addColumn<QString>("textDump");
    QTest::addColumn<bool>("textWritten");
    QTest::newRow("with text dump") << m_dir.filePath("dump.txt") << true;
    QTest::newRow("without text dump") << QString() << false;
    // The text dump is a by-product: when it cannot be opened, the load still succeeds and only a
    // message is logged.
    QTest::newRow("text dump cannot be opened") << m_dir.filePath("missing/dump.txt") << false;
}

void TestCountImpactParser::dumpRoundTrip()
{
    QFETCH(QString, textDump);
    QFETCH(bool, textWritten);

    const QString path = m_dir.filePath("roundtrip.bin");
    QVERIFY(saveSiteDump(path));

    // The text dump prints the current time as its recording date, so the clock is fixed for the
    // load. The statistics date, 15/06/2024, comes from the file.
    VyrClock::setFixedNow(QDateTime(QDate(2024, 7, 1), QTime(10, 11, 12)));
    // Id 9 and the year 2000 differ from what was saved, so the values checked below can only come
    // from the file.
    LocRec loaded(9);
    CountImpactParser loader(QDate(2000, 1, 1), &loaded);
    MessageCapture messages;
    QVERIFY(loader.loadDumpFile(path, textDump));
    VyrClock::setFixedNow(QDateTime());
    QCOMPARE(loader.getIdentification(), QStringLiteral("VYR-00042"));
    QCOMPARE(loader.getSerialNumber(), QStringLiteral("SN123"));
    QCOMPARE(loader.getDate(), QDate(2024, 6, 15));
    // The record passed to the constructor is filled in place; the parser does not switch to
    // another one.
    QCOMPARE(loader.getLocation(), &loaded);
    QCOMPARE(jsonOf(loaded), jsonOf(siteRecord()));
    QCOMPARE(impactsOf(loader), kDumpImpacts);

    if (textWritten) {
        const QStringList expected{
            "###############################",
            "# VYRCOM statistics dump file ",
            "# Revision : 1.0",
            "# Windows version     : " + QSysInfo::kernelVersion(),
            "",
            "# Serialization version           : 1",
            "# Radar firmware              : CF 2.1",
            "# Device firmware             : VYR-00042",
            "# Device serial number        : SN123",
            "# Origin platform             : Linux",
            "# Recording software          : vyrcom 5.0",
            "# Recording date                  : 01/07/2024 10:11:12",
            "# Statistiques date               : 15/06/2024 00:00:00",
            "",
        };
        QCOMPARE(linesOf(textDump), expected);
    } else if (!textDump.isEmpty()) {
        QVERIFY(messages.contains("Cannot open"));
    }
}

void TestCountImpactParser::loadDumpRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("logged");

    const QByteArray good = goodDump();
    // An empty content stands for a file that is never written; loadDumpRefused() then uses a path
    // that does not exist.
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("File open error");
    QTest::newRow("bad magic") << dumpBytes(0xA0B0C0D2, 1, "{}") << QStringLiteral("Bad file format");
    QTest::newRow("version 0") << dumpBytes(0xA0B0C0D1, 0, "{}") << QStringLiteral("serialization error");
    // The buffer is the last field, so everything before it reads well and the load must still be
    // refused. Cutting at 20 bytes instead ends inside the first text, which takes bytes 12 to 23.
    QTest::newRow("cut in the buffer") << good.left(good.size() - 3) << QStringLiteral("error(s) detected");
    QTest::newRow("cut in the texts") << good.left(20) << QStringLiteral("error(s) detected");
    QTest::newRow("location not JSON") << dumpBytes(0xA0B0C0D1, 1, "{\"aa\":") << QStringLiteral("error(s) detected");
    QByteArray oddText;
    QDataStream out(&oddText, QIODevice::WriteOnly);
    // QDataStream stores a QString as a byte length followed by 16-bit characters, so a length of
    // 3 cannot be valid.
    out << quint32(0xA0B0C0D1) << qint32(1) << quint32(3);
    QTest::newRow("text of odd length") << oddText + "abc" << QStringLiteral("error(s) detected");
}

void TestCountImpactParser::loadDumpRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, logged);
    const QString path = content.isEmpty() ? m_dir.filePath("none.bin") : write("refused.bin", content);
    QVERIFY(!path.isEmpty());

    LocRec site(9);
    site.setName("Avant");
    // A refused load must change nothing: the location, date and texts stay as they were and no
    // impact is left behind, however far the reading got.
    const QJsonObject before = jsonOf(site);
    CountImpactParser parser(QDate(2000, 1, 1), &site);
    MessageCapture messages;
    QVERIFY(!parser.loadDumpFile(path, QString()));
    QVERIFY2(messages.contains(logged), qPrintable(messages.lines().join('\n')));
    QCOMPARE(parser.getIdentification(), QString());
    QCOMPARE(parser.getSerialNumber(), QString());
    QCOMPARE(parser.getDate(), QDate(2000, 1, 1));
    QCOMPARE(jsonOf(site), before);
    QCOMPARE(parser.getImpacts().size(), 0);
}

void TestCountImpactParser::saveDumpCannotWrite()
{
    LocRec site = siteRecord();
    CountImpactParser parser(QDate(2024, 6, 15), &site);
    MessageCapture messages;
    QVERIFY(!parser.saveDumpFile(m_dir.filePath("missing/dump.bin"), kDumpBuffer, "Linux", "vyrcom 5.0"));
    QVERIFY(messages.contains("File open error"));
    // Without a location both saving and loading are refused, even with a writable path and a
    // well-formed file.
    CountImpactParser unplaced(QDate(2024, 6, 15), nullptr);
    QVERIFY(!unplaced.saveDumpFile(m_dir.filePath("unplaced.bin"), kDumpBuffer, "Linux", "vyrcom 5.0"));
    QVERIFY(!unplaced.loadDumpFile(write("unplaced.bin", goodDump()), QString()));
    QCOMPARE(unplaced.getIdentification(), QString());
}

void TestCountImpactParser::setLocationCopiesEveryField()
{
    const LocRec site = siteRecord();
    LocRec target(9);
    CountImpactParser parser(QDate(2024, 6, 15), &target);
    parser.setLocation(site);
    // The fields, id included, are copied into the record the parser already points to, so the
    // caller's pointer stays the one in use.
    QCOMPARE(parser.getLocation(), &target);
    QCOMPARE(target.getId(), 3);
    QCOMPARE(jsonOf(target), jsonOf(site));
}

VYR_TEST_CORE_MAIN(TestCountImpactParser)
#include "tst_countimpactparser.moc"
