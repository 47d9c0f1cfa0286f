/*
 * Checks saving and loading of a day of raw statistics in its binary file format. layoutBytes()
 * builds the expected file independently of QorvFrame, so it serves both to verify what
 * saveRawStatistics() writes and to feed loadStatisticsFile() with older, altered or cut files.
 * Tests put such bytes in a temporary directory, load them into a frame and compare identity,
 * codec, answer text and answer bytes. init() and cleanup() surround every run with a fresh
 * directory, a fixed clock and a fixed system line, on which the dump text depends.
 */
#include "qorvframe.h"

#include "clock.h"
#include "messagecapture.h"
#include "moderec.h"
#include "testmain.h"

#include <QtTest>

#include <memory>
#include <set>

// The raw statistics day file: writing, identifying, loading with the codec its origin and
// revision call for, the dump written while loading, and the parse that follows.
class TestRawStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for each data row as
    // well, so rows never see each other's files.
    void init();
    void cleanup();
    void loadAndParse_data();
    void loadAndParse();
    void headerFix_data();
    void headerFix();
    void frameType_data();
    void frameType();
    void wrongFrameTypeRefused();
    void badFileName();
    void legacyUnknownRadarName();
    void remoteTaskStopsAfterIdentity();
    void dumpFile();
    void failedSaveKeepsTarget();
    void truncatedFileRefused_data();
    void truncatedFileRefused();

private:
    // A file after the layout, for revisions the program no longer writes; *fieldEnds gets
    // the offset after each field.
    static QByteArray layoutBytes(qint32 revision, qint8 frameType, const QString &antenna, const QString &origin,
                                  const QString &software, const QString &answer, const QByteArray &data,
                                  const QString &device = QStringLiteral("SIGN"), QVector<int> *fieldEnds = nullptr);
    // Usable only between init() and cleanup(), as dir is null outside them. The _data slots run
    // before init(), so they must not call it.
    QString path(const QString &name) const { return QDir(dir->path()).filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes);
    void prepare(QorvFrame *frame);

    std::unique_ptr<QTemporaryDir> dir;
    // The length is given because the bytes are data, not text. Parsing these six bytes gives two
    // statistics records.
    const QByteArray records{"\x8A\x85\x4A\x52\x4B\x53", 6};
    // Members are initialised in the order of declaration, so this must stay below records. The
    // header takes 22 bytes and announces the 6 that follow, which makes 28 in all.
    const QByteArray answer = QByteArray("OK-STATS-GET-00000006-") + records;
    // The layout has no date field: the day comes from this name, and loading gives 12 June 2024
    // as both start and end date.
    const QString dayFile = QStringLiteral("20240612235959.bin");
};

// Writes the fields in file order: magic, revision, frame type, six strings, three single bytes,
// the answer as text and, from revision 11 on, the answer as raw bytes. The order and the integer
// widths are the format itself, so a change here changes what the tests demand of saving and
// loading.
QByteArray TestRawStatistics::layoutBytes(qint32 revision, qint8 frameType, const QString &antenna,
                                          const QString &origin, const QString &software, const QString &answer,
                                          const QByteArray &data, const QString &device, QVector<int> *fieldEnds)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    QVector<int> ends;
    // The type of the argument selects the stream operator and so the width on disk, which is why
    // callers cast: qint8(0) takes one byte where a plain 0 would take four. The ends begin 4, 8,
    // 9 and then 19, since "424" is stored as a four-byte length and six bytes of UTF-16.
    auto field = [&](auto value) {
        out << value;
        ends << bytes.size();
    };
    field(qint32(0xA0B0C0D0));
    field(revision);
    out.setVersion(QDataStream::Qt_4_0);
    field(frameType);
    for (const QString &text : {QStringLiteral("424"), device, QStringLiteral("0123456789AB"), antenna, origin, software})
        field(text);
    field(qint8(0));
    field(qint8(0));
    // The last of the three bytes is the unit; loadAndParse() reads this 1 back through
    // modeRecord().
    field(qint8(1));
    field(answer);
    // Older files carry the answer as text only, so the loader has to rebuild the bytes from it.
    if (revision >= 11)
        field(data);
    if (fieldEnds)
        *fieldEnds = ends;
    return bytes;
}

void TestRawStatistics::writeFile(const QString &name, const QByteArray &bytes)
{
    // Opening for writing only empties an existing file, so a test may write the same name twice.
    // The file is closed when this function returns, before the bytes are loaded.
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestRawStatistics::prepare(QorvFrame *frame)
{
    // Comes first because init() puts record values back to their starting state. The values set
    // after it are those layoutBytes() writes, so that a saved file can be compared with it byte
    // for byte; the model AMG appears there as AMG0.
    frame->init();
    frame->setFirmwareRevision(QStringLiteral("424"));
    frame->setDeviceName(QStringLiteral("SIGN"));
    frame->setUnid(QStringLiteral("0123456789AB"));
    frame->setRadarModel(QStringLiteral("AMG"));
    frame->setStatisticsStorageMode(0);
    frame->modeRecord()->setUnit(1);
}

void TestRawStatistics::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // The dump prints the current time and the system line, so both are pinned to make its text
    // repeatable. The clock stands on the day after the one in the file name.
    VyrClock::setFixedNow(QDateTime(QDate(2024, 6, 13), QTime(8, 0, 1)));
    QorvFrame::setReportSystemLine(QStringLiteral("TestOS 1.0"));
}

void TestRawStatistics::cleanup()
{
    dir.reset();
    // The clock and the system line are set through static functions and outlast a test, so they
    // are handed empty values here.
    VyrClock::setFixedNow(QDateTime());
    QorvFrame::setReportSystemLine(QString());
}

void TestRawStatistics::loadAndParse_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("software");
    QTest::addColumn<int>("codec");
    // From revision 11 on, codec 3 is expected whatever the origin. For revision 10 the origin and
    // the software version decide: Linux from 1.2 up gives 1, Linux 1.1 and Windows give 0.
    QTest::newRow("written today") << 50 << "Q_OS_WIN32" << "5.58" << 3;
    QTest::newRow("revision 11, Linux") << 11 << "Q_OS_LINUX" << "1.2" << 3;
    QTest::newRow("revision 10, Linux 1.2") << 10 << "Q_OS_LINUX" << "1.2" << 1;
    QTest::newRow("revision 10, Linux 2") << 10 << "Q_OS_LINUX" << "2" << 1;
    QTest::newRow("revision 10, Linux 1.1") << 10 << "Q_OS_LINUX" << "1.1" << 0;
    QTest::newRow("revision 10, Windows") << 10 << "Q_OS_WIN32" << "5.58" << 0;
}

void TestRawStatistics::loadAndParse()
{
    QFETCH(int, revision);
    QFETCH(QString, origin);
    QFETCH(QString, software);
    QFETCH(int, codec);
    if (revision == 50) {
        QorvFrame source;
        prepare(&source);
        source.setAnswerBytes(answer);
        // Latin-1 maps each byte to the character of the same number, so the text form keeps the
        // values above 127 intact.
        QVERIFY(source.saveRawStatistics(qint8(QorvFrame::STATS_GET), QString::fromLatin1(answer), path(dayFile),
                                         origin, software));
        // The file holds what the layout says, field by field.
        QFile file(path(dayFile));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // STATS_GET is stored as 26. The device name is asked of the frame, not assumed to be the
        // string that prepare() set.
        QCOMPARE(file.readAll(), layoutBytes(50, 26, QStringLiteral("AMG0"), origin, software,
                                             QString::fromLatin1(answer), answer, source.getDeviceName()));
    } else {
        // Older files: the stored bytes must not matter below revision 11.
        writeFile(dayFile, layoutBytes(revision, 26, QStringLiteral("AMG0"), origin, software,
                                       QString::fromLatin1(answer), QByteArray("OK-STATS-GET-00000006-\x8A\x85\x4A\x52\x4B\x53", 28)));
    }

    QorvFrame target;
    target.init();
    // 7 is none of the expected codecs, so a load that left the codec alone would fail.
    target.setStatisticsCodec(7);
    QVERIFY(target.loadStatisticsFile(QorvFrame::STATS_GET, path(dayFile), QString()));
    QCOMPARE(target.getStatisticsCodec(), codec);
    QCOMPARE(target.answerText(), QString::fromLatin1(answer));
    // Below revision 11 the bytes come from the text and end with an extra zero byte: 29 bytes
    // instead of 28.
    QCOMPARE(target.answerBytes(), revision >= 11 ? answer : answer + '\0');
    QCOMPARE(target.getUnid(), QStringLiteral("0123456789AB"));
    QCOMPARE(target.getFirmwareRevision(), QStringLiteral("424"));
    QCOMPARE(target.getStatisticsStartDate(), QDate(2024, 6, 12));
    QCOMPARE(target.getStatisticsEndDate(), QDate(2024, 6, 12));
    QCOMPARE(int(target.modeRecord()->getUnit()), 1);

    target.setStatisticsReadDate(QDate(2024, 6, 12));
    QVERIFY(target.parseStatistics(QorvFrame::STATS_GET, target.answerText()));
    const auto all = target.getStatisticsRecords();
    QCOMPARE(all.size(), 2);
    // The keys are seconds since the epoch and the first is the earliest. Both sides of the
    // comparison are in local time. The same records are expected in every row, whichever codec
    // was chosen.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(all.firstKey()), QDateTime(QDate(2024, 6, 12), QTime(10, 5, 10)));
    QCOMPARE(int(all.first()), 50);
}

void TestRawStatistics::headerFix_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QByteArray>("stored");
    const QByteArray records("\x8A\x85\x4A\x52\x4B\x53", 6);
    const QByteArray full = QByteArray("OK-STATS-GET-00000006-") + records;
    // The buffer is what the frame holds when saving, stored is what the file must end with. A
    // missing header is added, in another form for firmware 509, and one already present must not
    // be doubled.
    QTest::newRow("header present") << "424" << full << full;
    QTest::newRow("header missing") << "424" << records << full;
    QTest::newRow("V5 without header") << "509" << records << QByteArray("OK-STATS-READ-00-010122-0000") + records;
    QTest::newRow("V5 with header") << "509" << QByteArray("OK-STATS-READ-") + records
                                    << QByteArray("OK-STATS-READ-") + records;
}

void TestRawStatistics::headerFix()
{
    QFETCH(QString, firmware);
    QFETCH(QByteArray, buffer);
    QFETCH(QByteArray, stored);
    QorvFrame source;
    prepare(&source);
    source.setFirmwareRevision(firmware);
    source.setAnswerBytes(buffer);
    // The text argument is the same in all rows; only the byte buffer set above varies.
    QVERIFY(source.saveRawStatistics(qint8(QorvFrame::STATS_GET), QString::fromLatin1(answer), path(dayFile),
                                     QStringLiteral("Q_OS_WIN32"), QStringLiteral("5.58")));
    QFile file(path(dayFile));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray lengthPrefix;
    // QDataStream stores a byte array as a four-byte length followed by its content. Including the
    // length pins down where the array starts: with the bytes alone, a doubled header would still
    // match at the end of the file.
    QDataStream(&lengthPrefix, QIODevice::WriteOnly) << quint32(stored.size());
    QVERIFY(file.readAll().endsWith(lengthPrefix + stored));
}

void TestRawStatistics::frameType_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    const QString a = QStringLiteral("AMG0"), o = QStringLiteral("Q_OS_WIN32"), s = QStringLiteral("5.58");
    QTest::newRow("STATS_GPS") << layoutBytes(50, 28, a, o, s, QString(), QByteArray()) << 28 << "Raw packet loading";
    // The type is kept in one signed byte. STATS_READ is 402, or 256 + 146, so 146 is stored and
    // reads back as 146 - 256 = -110.
    QTest::newRow("STATS_READ") << layoutBytes(50, qint8(quint8(146)), a, o, s, QString(), QByteArray()) << -110
                                << "Raw packet loading";
    QByteArray magic = layoutBytes(50, 28, a, o, s, QString(), QByteArray());
    magic[0] = 0;
    QTest::newRow("bad magic") << magic << 0 << "Bad file format";
    // The two numbers in the message are the revision found and the lowest one accepted, 7.
    QTest::newRow("revision 6") << layoutBytes(6, 28, a, o, s, QString(), QByteArray()) << 0
                                << "serialization error - abort 6 7";
    // Eight bytes hold just the magic and the revision, so the read fails on the frame type, which
    // is the ninth.
    QTest::newRow("no frame type") << layoutBytes(50, 28, a, o, s, QString(), QByteArray()).left(8) << 0
                                   << "unserialize error";
}

void TestRawStatistics::frameType()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(QString, message);
    writeFile(dayFile, bytes);
    QorvFrame frame;
    MessageCapture capture;
    QCOMPARE(int(frame.readStatisticsFrameType(path(dayFile))), type);
    QVERIFY2(capture.contains(message), qPrintable(capture.lines().join('\n')));
    // A missing file gives 0, the same result as a file that is refused.
    QCOMPARE(int(frame.readStatisticsFrameType(path(QStringLiteral("missing.bin")))), 0);
}

void TestRawStatistics::wrongFrameTypeRefused()
{
    writeFile(dayFile, layoutBytes(50, 28, QStringLiteral("AMG0"), QStringLiteral("Q_OS_WIN32"), QStringLiteral("5.58"),
                                   QString::fromLatin1(answer), answer));
    QorvFrame frame;
    frame.init();
    // Differs from the identifier in the file, so the checks below show whether a load has touched
    // the frame.
    frame.setUnid(QStringLiteral("FEDCBA987654"));
    MessageCapture capture;
    QVERIFY(!frame.loadStatisticsFile(QorvFrame::STATS_READ, path(dayFile), QString()));
    QVERIFY(capture.contains(QStringLiteral("Incorrect Frame identification 28 expected 402 abort")));
    QCOMPARE(frame.getUnid(), QStringLiteral("FEDCBA987654"));
    // The same file loads once the matching type is asked for, so the type alone caused the
    // refusal.
    QVERIFY(frame.loadStatisticsFile(QorvFrame::STATS_GPS, path(dayFile), QString()));
    QCOMPARE(frame.getUnid(), QStringLiteral("0123456789AB"));
}

void TestRawStatistics::badFileName()
{
    QorvFrame frame;
    frame.init();
    MessageCapture capture;
    // Refused on its name: the file need not even exist.
    QVERIFY(!frame.loadStatisticsFile(QorvFrame::STATS_GET, path(QStringLiteral("statistics.bin")), QString()));
    QVERIFY(capture.contains(QStringLiteral("inconsistency format (expecting YYYYMMDD) - abort")));
    // Without this message the refusal is known to have come before any attempt to open the file.
    QVERIFY(!capture.contains(QStringLiteral("File open error")));
}

void TestRawStatistics::legacyUnknownRadarName()
{
    writeFile(dayFile, layoutBytes(10, 26, QStringLiteral("inconnu0"), QStringLiteral("Q_OS_WIN32"),
                                   QStringLiteral("5.58"), QString::fromLatin1(answer), QByteArray()));
    QorvFrame frame;
    frame.init();
    // Model index 2, so the 0 expected after loading has to come from the file, where "inconnu0"
    // stands for index 0 and antenna "0".
    frame.setRadarModel(QStringLiteral("RM05"));
    QVERIFY(frame.loadStatisticsFile(QorvFrame::STATS_GET, path(dayFile), QString()));
    QCOMPARE(frame.getRadarModelIndex(), ushort(0));
    QCOMPARE(frame.getAntennaModel(), QStringLiteral("0"));

    // A name no radar has is refused, and the model keeps its own.
    writeFile(dayFile, layoutBytes(10, 26, QStringLiteral("XYZ0"), QStringLiteral("Q_OS_WIN32"),
                                   QStringLiteral("5.58"), QString::fromLatin1(answer), QByteArray()));
    // Set again because the first load moved the index to 0; finding 2 afterwards shows that the
    // refused file changed nothing.
    frame.setRadarModel(QStringLiteral("RM05"));
    MessageCapture capture;
    QVERIFY(!frame.loadStatisticsFile(QorvFrame::STATS_GET, path(dayFile), QString()));
    QVERIFY(capture.contains(QStringLiteral("Radar antenna model incorrect - abort")));
    QCOMPARE(frame.getRadarModelIndex(), ushort(2));
}

void TestRawStatistics::remoteTaskStopsAfterIdentity()
{
    // The file is complete and holds a valid answer, so the answer left untouched below is due to
    // the remote task flag. Only the identity is taken over, with AGD giving model index 1, and
    // the load still returns true.
    writeFile(dayFile, layoutBytes(50, 26, QStringLiteral("AGD"), QStringLiteral("Q_OS_WIN32"),
                                   QStringLiteral("5.58"), QString::fromLatin1(answer), answer));
    QorvFrame frame;
    frame.init();
    frame.setRemoteTask(true);
    frame.setAnswerText(QStringLiteral("kept"));
    frame.setAnswerBytes("kept");
    QVERIFY(frame.loadStatisticsFile(QorvFrame::STATS_GET, path(dayFile), QString()));
    QCOMPARE(frame.getRadarModelIndex(), ushort(1));
    QCOMPARE(frame.getUnid(), QStringLiteral("0123456789AB"));
    QCOMPARE(frame.answerText(), QStringLiteral("kept"));
    QCOMPARE(frame.answerBytes(), QByteArray("kept"));
}

void TestRawStatistics::dumpFile()
{
    writeFile(dayFile, layoutBytes(50, 26, QStringLiteral("AMG0"), QStringLiteral("Q_OS_WIN32"),
                                   QStringLiteral("5.58"), QString::fromLatin1(answer), answer));
    QorvFrame frame;
    frame.init();
    const QString dumpPath = path(QStringLiteral("dump.txt"));
    QVERIFY(frame.loadStatisticsFile(QorvFrame::STATS_GET, path(dayFile), dumpPath));
    QFile dump(dumpPath);
    // Opened without text translation, so the dump must use bare newlines on every platform.
    QVERIFY(dump.open(QIODevice::ReadOnly));
    // The recording date is the pinned clock and the statistics date comes from the file name. In
    // the hex part the number on the left counts rows, not bytes: row 000001 starts at byte 16 and
    // holds the remaining 12 of the 28.
    const QByteArray golden = "\n"
                              "###############################\n"
                              "# VYRCOM statistics dump file \n"
                              "# Revision : 1.0\n"
                              "# Windows version     : TestOS 1.0\n"
                              "\n"
                              "# Recording date                  : 13/06/2024 08:00:01\n"
                              "# Statistiques date               : 12/06/2024 23:59:59\n"
                              "# Serialization version           : 50\n"
                              "# Frame type identification       : 26\n"
                              "# Radar firmware              : 424\n"
                              "# Device firmware             : SIGN\n"
                              "# Device serial number        : 0123456789AB\n"
                              "# Radar antenna model         : AMG0\n"
                              "# Origin platform             : Q_OS_WIN32\n"
                              "# Recording software          : 5.58\n"
                              "# Statistics format           : SECOND 0\n"
                              "# Statistics recording mode   : I 0\n"
                              "# Statistics units            : 1 (0=metric 1=english)\n"
                              "# Statistics record details ----\n"
                              "# Record length                : 28\n"
                              // the statistics log of the loaded frame (binary buffer, revision 50)
                              "\n"
                              "# VYRCOM statistics log file utility revision 2.5\n"
                              "# Windows version                          : TestOS 1.0\n"
                              "# Recording date                           : 13/06/2024 08:00:01\n"
                              "# Buffer size (bytes)                      : 28\n"
                              "\n"
                              "000000  4f 4b 2d 53 54 41 54 53  2d 47 45 54 2d 30 30 30  OK-STATS-GET-000\n"
                              "000001  30 30 30 30 36 2d 8a 85  4a 52 4b 53  00006-MMJRKS | 5:0 2:30 \n";
    QCOMPARE(dump.readAll(), golden);
}

void TestRawStatistics::failedSaveKeepsTarget()
{
    QorvFrame frame;
    prepare(&frame);
    // A directory under the name of the file makes opening it for writing fail without relying on
    // access rights.
    QVERIFY(QDir(dir->path()).mkdir(dayFile));
    QVERIFY(!frame.saveRawStatistics(26, QString::fromLatin1(answer), path(dayFile), QStringLiteral("Q_OS_WIN32"),
                                     QStringLiteral("5.58")));
    QVERIFY(QFileInfo(path(dayFile)).isDir());
}

void TestRawStatistics::truncatedFileRefused_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("size");
    // These cover both layouts, with the raw bytes (50 and 11) and without (10 and 7), down to the
    // oldest revision accepted.
    for (const int revision : {50, 11, 10, 7}) {
        QVector<int> ends;
        // Called only for the field ends; the bytes themselves are not needed here.
        layoutBytes(revision, 26, QStringLiteral("AMG0"), QStringLiteral("Q_OS_WIN32"), QStringLiteral("5.58"),
                    QString::fromLatin1(answer), answer, QStringLiteral("SIGN"), &ends);
        // Every field boundary before the end of the file, and one byte into each field.
        std::set<int> sizes;
        // The set drops duplicates, which one-byte fields cause: the frame type starts at 8, and 8
        // + 1 is also where the next field starts. Row names thus stay unique. The full size never
        // gets in, as the last field is longer than one byte.
        for (int i = 0; i < ends.size(); ++i) {
            const int start = i == 0 ? 0 : ends.at(i - 1);
            sizes.insert(start);
            sizes.insert(start + 1);
        }
        for (const int size : sizes)
            QTest::newRow(qPrintable(QStringLiteral("revision %1, %2 bytes").arg(revision).arg(size))) << revision << size;
    }
}

void TestRawStatistics::truncatedFileRefused()
{
    QFETCH(int, revision);
    QFETCH(int, size);
    const QByteArray whole = layoutBytes(revision, 26, QStringLiteral("AMG0"), QStringLiteral("Q_OS_WIN32"),
                                         QStringLiteral("5.58"), QString::fromLatin1(answer), answer);
    QorvFrame frame;
    prepare(&frame);
    // These values differ from those in the file. A loader that stored each field as it read it
    // would change some of them before reaching the cut, so the frame may be altered only once the
    // whole file has been read.
    frame.setDeviceName(QStringLiteral("KEPT"));
    frame.setFirmwareRevision(QStringLiteral("211"));
    frame.setUnid(QStringLiteral("FEDCBA987654"));
    frame.setAnswerText(QStringLiteral("kept"));
    frame.setStatisticsCodec(7);
    // Read back through the getter, so the comparison does not assume that the name is returned
    // exactly as it was set.
    const QString name = frame.getDeviceName();

    writeFile(dayFile, whole.left(size));
    MessageCapture capture;
    QVERIFY(!frame.loadStatisticsFile(QorvFrame::STATS_GET, path(dayFile), QString()));
    QCOMPARE(frame.getDeviceName(), name);
    QCOMPARE(frame.getFirmwareRevision(), QStringLiteral("211"));
    QCOMPARE(frame.getUnid(), QStringLiteral("FEDCBA987654"));
    QCOMPARE(frame.answerText(), QStringLiteral("kept"));
    QCOMPARE(frame.getStatisticsCodec(), 7);
    if (size >= 4) // a cut magic is no file of ours; any later cut names its field
        QVERIFY2(capture.contains(QStringLiteral("unserialize error - abort")), qPrintable(capture.lines().join('\n')));

    // The whole file loads.
    writeFile(dayFile, whole);
    // Loading into the same frame shows that the refusal left it usable, and that the cut alone
    // was the reason for it.
    QVERIFY(frame.loadStatisticsFile(QorvFrame::STATS_GET, path(dayFile), QString()));
    QVERIFY(frame.getDeviceName() != name);
    QCOMPARE(frame.getUnid(), QStringLiteral("0123456789AB"));
}

VYR_TEST_CORE_MAIN(TestRawStatistics)
#include "tst_rawstatistics.moc"
