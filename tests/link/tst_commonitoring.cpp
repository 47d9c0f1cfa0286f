/*
 * Checks how ComMonitoring keeps a last connection time for each device name and stores the list
 * in a binary file. The constructor loads from the path it is given, and saveDeviceList() writes
 * when it is called. Saved files are compared with bytes built here field by field, and damaged
 * files built the same way are offered for loading. The tests share one path in a temporary
 * folder, so init() removes the file before each test and data row.
 */
#include "link/ports/commonitoring.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

class TestComMonitoring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void goldenBytesTwoDevices();
    void roundTripToTheMillisecond();
    void emptyHistory();
    void refusedFiles_data();
    void refusedFiles();
    void missingFileIsQuiet();
    void addReplacesAndDelete();
    void failedSaveKeepsOldFile();

private:
    static QByteArray header(quint32 magic, qint32 revision);
    static void appendEntry(QByteArray &bytes, const QString &name, const QDateTime &time);
    QString path() const { return m_dir.filePath("connection.bin"); }
    static bool write(const QString &path, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

void TestComMonitoring::init()
{
    QFile::remove(path());
}

QByteArray TestComMonitoring::header(quint32 magic, qint32 revision)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, so 0xA1B2C3D5 and 100 become the bytes a1b2c3d5
    // 00000064.
    out << magic << revision;
    return bytes;
}

// One entry spelled out field by field: UTF-16BE name with its byte length, Julian day,
// milliseconds since midnight, time kind 0 (local).
void TestComMonitoring::appendEntry(QByteArray &bytes, const QString &name, const QDateTime &time)
{
    // The entry gets a buffer of its own because a stream opened for writing starts at position 0
    // and would overwrite what `bytes` already holds.
    QByteArray entry;
    QDataStream out(&entry, QIODevice::WriteOnly);
    out << quint32(name.size() * 2);
    for (QChar c : name)
        out << quint16(c.unicode());
    // The casts fix the field widths at 8, 4 and 1 bytes. A time of 08:00 is stored as 28800000
    // milliseconds.
    out << qint64(time.date().toJulianDay()) << quint32(time.time().msecsSinceStartOfDay()) << qint8(0);
    bytes += entry;
}

bool TestComMonitoring::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // False for a file that cannot be opened and also for one written only in part.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void TestComMonitoring::goldenBytesTwoDevices()
{
    MessageCapture quiet;
    const QDateTime first(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
    // The last millisecond of a day, 86399999 since midnight, is the largest value an ordinary
    // time puts in that field.
    const QDateTime second(QDate(2025, 12, 31), QTime(23, 59, 59, 999));
    ComMonitoring history(path());
    history.addDevice("AA:BB:CC:DD:EE:01", first);
    history.addDevice("/dev/ttyUSB0", second);
    QVERIFY(history.saveDeviceList(path()));

    // The magic number, revision 100 and a count of two entries.
    QByteArray expected = QByteArray::fromHex("a1b2c3d5" "00000064" "00000002");
    appendEntry(expected, "AA:BB:CC:DD:EE:01", first); // the name that sorts last comes first
    // "/" (0x2F) sorts before "A" (0x41), so with the order running backwards this entry comes
    // second.
    appendEntry(expected, "/dev/ttyUSB0", second);
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toHex(), expected.toHex());
}

void TestComMonitoring::roundTripToTheMillisecond()
{
    MessageCapture quiet;
    const QDateTime a(QDate(2026, 7, 1), QTime(12, 0, 0, 1));
    const QDateTime b(QDate(2026, 7, 2), QTime(0, 0, 0, 0));
    {
        // The first object is gone before the second one loads, so the values can only have come
        // through the file.
        ComMonitoring history(path());
        history.addDevice("VASK-1200", a);
        history.addDevice("ttyACM0", b);
        QVERIFY(history.saveDeviceList(path()));
    }
    ComMonitoring loaded(path());
    QCOMPARE(loaded.devices().size(), 2);
    QCOMPARE(loaded.lastConnection("VASK-1200"), a);
    QCOMPARE(loaded.lastConnection("ttyACM0"), b);
    QCOMPARE(loaded.lastConnection("VASK-1200").time().msec(), 1);
    // A name that is not in the list gives an invalid time, not an error.
    QVERIFY(!loaded.lastConnection("unknown").isValid());
}

void TestComMonitoring::emptyHistory()
{
    MessageCapture quiet;
    ComMonitoring history(path());
    QVERIFY(history.saveDeviceList(path()));
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An empty list is still written: the header with a count of 0, 12 bytes in all.
    QCOMPARE(file.readAll().toHex(), QByteArray("a1b2c3d50000006400000000"));
}

void TestComMonitoring::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // One complete entry with its count. In the first three rows only the header is wrong, so the
    // refusal must come from there.
    QByteArray body = QByteArray::fromHex("00000001");
    appendEntry(body, "ttyUSB0", QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    QTest::newRow("wrong magic") << header(0xA1B2C3D4, 100) + body << "corrupted - abort";
    QTest::newRow("revision 99") << header(0xA1B2C3D5, 99) + body << "revision 99 too old - abort";
    QTest::newRow("revision 101") << header(0xA1B2C3D5, 101) + body << "revision 101 too recent - abort";
    // The 3 bytes cut off are the time kind and the lower half of the milliseconds, so the data
    // ends inside the entry.
    QTest::newRow("truncated entries") << header(0xA1B2C3D5, 100) + body.left(body.size() - 3)
                                       << "corrupted - abort";
    QTest::newRow("time of a zone without a name") << QByteArray::fromHex("a1b2c3d50000006400000002000000000050590052000000000000000000000000000000000000000000000000ffffffff000042000b003a25008b0000000025892a0000000001") << "corrupted - abort";
    // The count promises 4294967295 entries and none follows, so loading has to stop where the
    // data ends.
    QTest::newRow("count beyond entries") << header(0xA1B2C3D5, 100) + QByteArray::fromHex("ffffffff")
                                          << "corrupted - abort";
    QTest::newRow("short header") << QByteArray::fromHex("a1b2") << "corrupted - abort";
    QTest::newRow("empty file") << QByteArray() << "corrupted - abort";
}

void TestComMonitoring::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QVERIFY(write(path(), bytes));
    MessageCapture log;
    ComMonitoring history(path());
    QVERIFY(history.devices().isEmpty());
    // Exactly one line may carry the message, and it must be critical. Other lines may appear
    // beside it.
    QVERIFY2(log.lines().filter(message).size() == 1, qPrintable(log.lines().join('\n')));
    QVERIFY(log.lines().filter(message).first().startsWith("critical"));
    // The refused file stays as it was until the next save.
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void TestComMonitoring::missingFileIsQuiet()
{
    MessageCapture log;
    ComMonitoring history(path());
    QVERIFY(history.devices().isEmpty());
    // Having no file yet is the normal first start, so nothing above debug level may be logged.
    for (const QString &line : log.lines())
        QVERIFY2(line.startsWith("debug"), qPrintable(line));
}

void TestComMonitoring::addReplacesAndDelete()
{
    MessageCapture quiet;
    ComMonitoring history(path());
    const QDateTime t1(QDate(2026, 1, 1), QTime(1, 0));
    const QDateTime t2(QDate(2026, 1, 2), QTime(2, 0));
    history.addDevice("dev", t1);
    // The same name again replaces the time and adds no second entry.
    history.addDevice("dev", t2);
    QCOMPARE(history.devices().size(), 1);
    QCOMPARE(history.lastConnection("dev"), t2);
    history.deleteDevice("dev");
    // Deleting a name that is not in the list does nothing.
    history.deleteDevice("absent");
    QVERIFY(history.devices().isEmpty());
}

void TestComMonitoring::failedSaveKeepsOldFile()
{
    MessageCapture log;
    ComMonitoring history(path());
    history.addDevice("dev", QDateTime(QDate(2026, 1, 1), QTime(1, 0)));
    QVERIFY(history.saveDeviceList(path()));
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed so that it can be opened again below, which then reads whatever lies under the path
    // by that time.
    file.close();

    // The folder "absent" was never created, so no file can be made in it.
    const QString missingDir = m_dir.filePath("absent/connection.bin");
    QVERIFY(!history.saveDeviceList(missingDir));
    QVERIFY(log.contains("Could not write to file:"));
    // The list in memory now differs from the file, so the bytes would change if the failing save
    // below touched it.
    history.addDevice("other", QDateTime::currentDateTime());
    // The superuser may write into a read-only folder, and the save would then succeed.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    // A folder without write permission forbids new and renamed files, though an existing one
    // could still be overwritten. The save is thus expected to fail because it needs to create a
    // file beside the old one.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool saved = history.saveDeviceList(path());
    // Restored before the checks, so that later tests and the removal of the temporary folder work
    // even after a failure.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // A failed save leaves both devices in memory, ready for another attempt.
    QCOMPARE(history.devices().size(), 2);
}

VYR_TEST_CORE_MAIN(TestComMonitoring)
#include "tst_commonitoring.moc"
