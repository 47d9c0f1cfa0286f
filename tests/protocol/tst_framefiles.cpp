/*
 * Writes a parameters file or a raw statistics file under three conditions and compares the return
 * value, the log lines and the bytes left on disk. The table pairs both writers with success, a
 * missing folder and a full disk. One test body serves the six rows, because the two writers have
 * to behave alike apart from their opening bytes.
 */
#include "qorvframe.h"

#include "filesizelimit.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

// What the parameters file and the raw statistics day file share when they are written: the
// opening bytes, the log lines, and a failure that keeps the previous file.
class TestFrameFiles : public QObject
{
    Q_OBJECT

public:
    enum Writer { ParametersFile, RawStatisticsFile };
    enum Outcome { Written, NoFolder, DiskFull };
    // Q_ENUM registers the enums with the meta-type system, which addColumn and QFETCH need in
    // order to carry them as table values.
    Q_ENUM(Writer)
    Q_ENUM(Outcome)

private slots:
    void init();
    void cleanup();
    void opening_data();
    void opening();

private:
    static bool write(Writer writer, const QString &path);

    std::unique_ptr<QTemporaryDir> dir;
};

void TestFrameFiles::init()
{
    dir = std::make_unique<QTemporaryDir>();
}

void TestFrameFiles::cleanup()
{
    dir.reset();
}

// Runs the chosen writer on a new frame and passes on its result. The statistics writer gets the
// same answer twice, as bytes stored in the frame and as text.
bool TestFrameFiles::write(Writer writer, const QString &path)
{
    QorvFrame frame;
    frame.init();
    if (writer == ParametersFile)
        return frame.fSave(path);
    frame.setAnswerBytes(QByteArray("OK-STATS-GET-00000000-"));
    return frame.saveRawStatistics(qint8(QorvFrame::STATS_GET), QStringLiteral("OK-STATS-GET-00000000-"), path,
                                   QStringLiteral("Q_OS_WIN32"), QStringLiteral("5.58"));
}

void TestFrameFiles::opening_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QByteArray>("opening"); // magic and revision, in hex
    // The two files share their first four bytes and differ in the four that follow.
    const QByteArray parameters("a0b0c0d000000020"), statistics("a0b0c0d000000032");
    QTest::newRow("parameters, written") << ParametersFile << Written << parameters;
    QTest::newRow("parameters, no folder") << ParametersFile << NoFolder << parameters;
    QTest::newRow("parameters, disk full") << ParametersFile << DiskFull << parameters;
    QTest::newRow("statistics, written") << RawStatisticsFile << Written << statistics;
    QTest::newRow("statistics, no folder") << RawStatisticsFile << NoFolder << statistics;
    QTest::newRow("statistics, disk full") << RawStatisticsFile << DiskFull << statistics;
}

void TestFrameFiles::opening()
{
    QFETCH(Writer, writer);
    QFETCH(Outcome, outcome);
    QFETCH(QByteArray, opening);
    const QString path = QDir(dir->path()).filePath(outcome == NoFolder ? QStringLiteral("none/file.bin")
                                                                         : QStringLiteral("file.bin"));
    {
        // The block closes the old file before a writer touches the path. Without a folder nothing
        // can be prepared, so the open is skipped.
        QFile previous(path);
        QVERIFY(outcome == NoFolder || (previous.open(QIODevice::WriteOnly) && previous.write("previous") == 8));
    }

    MessageCapture capture;
    bool written = false;
    if (outcome == DiskFull) {
        // The limit object lives just for this branch, so reading the file back happens after it
        // is gone. The row relies on both files being larger than 64.
        FileSizeLimit limit(64);
        written = write(writer, path);
    } else {
        written = write(writer, path);
    }
    const QString log = capture.lines().join('\n');
    QCOMPARE(written, outcome == Written);
    // This line appears once the file could be opened, so a full disk logs it as well and then
    // adds the write error.
    QCOMPARE(capture.contains(QStringLiteral("debug\tEcriture parametres MODE")), outcome != NoFolder);
    QVERIFY2(capture.contains(QStringLiteral("critical\tFile open error")) == (outcome == NoFolder), qPrintable(log));
    QVERIFY2(capture.contains(QStringLiteral("critical\tFile write error ") + path) == (outcome == DiskFull),
             qPrintable(log));

    QFile file(path);
    if (outcome == NoFolder) {
        QVERIFY(!file.exists());
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // After a failed write the eight old bytes must be intact, so new content may not replace the
    // file until it is complete.
    if (outcome == DiskFull)
        QCOMPARE(bytes, QByteArray("previous"));
    else
        QCOMPARE(bytes.left(8).toHex(), opening);
}

VYR_TEST_CORE_MAIN(TestFrameFiles)
#include "tst_framefiles.moc"
