/*
 * Checks a queue of impact records: taking from both ends, copying, and writing to and reading
 * from a semicolon-separated file. Expected contents are written as tuples, and rowsOf drains a
 * copy of a buffer into the same form so that one comparison covers values and order. The import
 * tests write a file into a temporary folder, start from a buffer that already holds a row, and
 * redirect the process's standard output to a second file, because the reason for a failed import
 * is only printed there.
 */
#include "statistics/model/impactbuffer.h"

#include "apppaths.h"
#include "testmain.h"

#include <QTemporaryDir>

#include <cstdio>
#include <tuple>
#include <fcntl.h>
#include <unistd.h>

using Row = std::tuple<int, int, int>; // timestamp, micros, tube
using Rows = QVector<Row>;
// Lets the data table of the import test hold a column of this type, which QTest stores through
// the meta-type system.
Q_DECLARE_METATYPE(Rows)

namespace {

// The buffer is taken by value and the copy is emptied, so the caller's buffer keeps its rows.
// This relies on copies being independent, which copiesAreIndependent checks.
QVector<Row> rowsOf(ImpactBuffer buffer)
{
    QVector<Row> rows;
    while (buffer.size() > 0) {
        const ImpactRecord record = buffer.takeFirst();
        rows << Row(record.timestamp, record.micros, record.tube);
    }
    return rows;
}

// What the code under test prints on the standard output while this lives.
class StdoutCapture
{
public:
    explicit StdoutCapture(const QString &path)
        : m_path(path)
    {
        // Text still waiting in the stdio buffer belongs to the earlier output. Without this flush
        // it would come out after the switch and land in the capture file.
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDOUT_FILENO);
        close(file);
    }
    // Gives the output back when a failed check returns from the test before text() is reached.
    ~StdoutCapture() { restore(); }

    // Ends the capture before reading, since the last printed text may still sit in the stdio
    // buffer until restore() flushes it. Gives an empty string if the file cannot be opened.
    QString text()
    {
        restore();
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

private:
    void restore()
    {
        // A negative descriptor means the output was already given back, so the destructor does
        // nothing after text().
        if (m_saved < 0)
            return;
        // Flushed while the descriptor still points to the file; after the dup2 the pending text
        // would go to the real output.
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    QString m_path;
    int m_saved = -1;
};

} // namespace

class TestImpactBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void queue();
    void copiesAreIndependent();
    void exportThenImport();
    void exportFails_data();
    void exportFails();
    void import_data();
    void import();
    void importMissingFile();

private:
    QString write(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

void TestImpactBuffer::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    QVERIFY(m_dir.isValid());
}

// Returns the path, or an empty string when the file cannot be opened or is written short, which
// the caller has to check.
QString TestImpactBuffer::write(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

void TestImpactBuffer::queue()
{
    ImpactBuffer buffer;
    // Taking from either end of an empty buffer gives a record of zeros and leaves the size at 0.
    const ImpactRecord none = buffer.takeFirst();
    QCOMPARE(Row(none.timestamp, none.micros, none.tube), Row(0, 0, 0));
    const ImpactRecord noneLast = buffer.takeLast();
    QCOMPARE(Row(noneLast.timestamp, noneLast.micros, noneLast.tube), Row(0, 0, 0));
    QCOMPARE(buffer.size(), 0);

    buffer.push(100, 10, 0);
    buffer.push(200, 20, 1);
    buffer.push(300, 30, 0);
    QCOMPARE(buffer.size(), 3);
    const ImpactRecord last = buffer.takeLast();
    QCOMPARE(Row(last.timestamp, last.micros, last.tube), Row(300, 30, 0));
    const ImpactRecord first = buffer.takeFirst();
    QCOMPARE(Row(first.timestamp, first.micros, first.tube), Row(100, 10, 0));
    // The newest row (300) and the oldest (100) are gone, so only the middle one remains.
    QCOMPARE(rowsOf(buffer), QVector<Row>({Row(200, 20, 1)}));
    buffer.clear();
    QCOMPARE(buffer.size(), 0);
}

void TestImpactBuffer::copiesAreIndependent()
{
    ImpactBuffer buffer;
    buffer.push(1, 2, 1);
    ImpactBuffer copy(buffer);
    copy.push(3, 4, 0);
    ImpactBuffer assigned;
    // This row must vanish: assignment replaces the contents and does not append.
    assigned.push(9, 9, 9);
    assigned = copy;
    buffer.clear();
    QCOMPARE(buffer.size(), 0);
    QCOMPARE(rowsOf(copy), QVector<Row>({Row(1, 2, 1), Row(3, 4, 0)}));
    QCOMPARE(rowsOf(assigned), rowsOf(copy));
}

void TestImpactBuffer::exportThenImport()
{
    ImpactBuffer buffer;
    buffer.push(1718431200, 499998, 1);
    buffer.push(1718431201, 0, 0);
    buffer.push(-5, 999999, 1);
    const QString path = m_dir.filePath("impacts.csv");
    // Here 1 means success, and exportFails expects 0; it is not a row count, as three rows are
    // written.
    QCOMPARE(buffer.exportCsv(path.toStdString()), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("timestamp;ticks;tube\n"
                                        "1718431200;499998;1\n"
                                        "1718431201;0;0\n"
                                        "-5;999999;1\n"));

    ImpactBuffer imported;
    imported.push(7, 7, 7);
    QVERIFY(imported.importCsv(path.toStdString()));
    QCOMPARE(rowsOf(imported), rowsOf(buffer));
}

void TestImpactBuffer::exportFails_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << m_dir.filePath("missing/impacts.csv");
    // On Linux this device opens normally and refuses the data with a "no space" error, so the
    // export has to notice a failed write or flush, not just a failed open.
    QTest::newRow("full disk") << QStringLiteral("/dev/full");
}

void TestImpactBuffer::exportFails()
{
    QFETCH(QString, path);
    ImpactBuffer buffer;
    buffer.push(1718431200, 499998, 1);
    QCOMPARE(buffer.exportCsv(path.toStdString()), 0);
}

// The rows column is what the buffer holds afterwards, on failure too: rows read before the bad
// line stay, and that line and the ones after it are left out. The message column is a part of the
// printed text.
void TestImpactBuffer::import_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVector<Row>>("rows");
    QTest::addColumn<QString>("message");

    const QByteArray header = "timestamp;ticks;tube\n";
    const QByteArray good = header + "100;5;1\n200;6;0\n";
    QTest::newRow("spaces and tabs trimmed") << QByteArray("timestamp ; ticks;\ttube\n 100 ;\t5\t;1\n") << true
                                             << QVector<Row>({Row(100, 5, 1)}) << QString();
    // Fields are matched by the names in the header, not by position: 1;100;5 gives timestamp 100,
    // micros 5, tube 1.
    QTest::newRow("columns in another order") << QByteArray("tube;timestamp;ticks\n1;100;5\n") << true
                                              << QVector<Row>({Row(100, 5, 1)}) << QString();
    QTest::newRow("bad number") << good + "300;x7;1\n400;8;0\n" << false
                                << QVector<Row>({Row(100, 5, 1), Row(200, 6, 0)}) << QStringLiteral("\"ticks\"");
    QTest::newRow("too many fields") << good + "300;7;1;4\n" << false
                                     << QVector<Row>({Row(100, 5, 1), Row(200, 6, 0)}) << QStringLiteral("many");
    QTest::newRow("too few fields") << good + "300;7\n" << false
                                    << QVector<Row>({Row(100, 5, 1), Row(200, 6, 0)}) << QStringLiteral("few");
    // 256 is one more than a byte holds (255).
    QTest::newRow("tube beyond a byte") << header + "100;5;256\n" << false << QVector<Row>()
                                        << QStringLiteral("overflow");
    // 4294967296 is 2 to the power 32, one more than the largest unsigned 32-bit value.
    QTest::newRow("timestamp beyond 32 bits") << header + "4294967296;5;1\n" << false << QVector<Row>()
                                              << QStringLiteral("overflow");
    QTest::newRow("missing column") << QByteArray("timestamp;ticks\n100;5\n") << false << QVector<Row>()
                                    << QStringLiteral("\"tube\"");
    QTest::newRow("empty file") << QByteArray() << false << QVector<Row>() << QStringLiteral("Header missing");
}

void TestImpactBuffer::import()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, result);
    QFETCH(QVector<Row>, rows);
    QFETCH(QString, message);
    const QString path = write("import.csv", content);
    QVERIFY(!path.isEmpty());

    ImpactBuffer buffer;
    // No expected result contains this row, so it shows that an import drops the old contents
    // whether it succeeds or fails.
    buffer.push(9, 9, 9);
    StdoutCapture output(m_dir.filePath("stdout.txt"));
    QCOMPARE(buffer.importCsv(path.toStdString()), result);
    // Taken before the rows are compared, so that a mismatch reported below reaches the real
    // output.
    const QString printed = output.text();
    QCOMPARE(rowsOf(buffer), rows);
    if (result) {
        QCOMPARE(printed, QString());
    } else {
        QVERIFY2(printed.startsWith("An error occurred while parsing file : "), qPrintable(printed));
        QVERIFY2(printed.endsWith(" : [Abort]\n"), qPrintable(printed));
        QVERIFY2(printed.contains(message), qPrintable(printed));
    }
}

void TestImpactBuffer::importMissingFile()
{
    ImpactBuffer buffer;
    buffer.push(9, 9, 9);
    StdoutCapture output(m_dir.filePath("stdout.txt"));
    QVERIFY(!buffer.importCsv(m_dir.filePath("none.csv").toStdString()));
    const QString printed = output.text();
    // The old row is dropped even though no file could be opened.
    QCOMPARE(buffer.size(), 0);
    QVERIFY2(printed.contains("Can not open file"), qPrintable(printed));
}

VYR_TEST_CORE_MAIN(TestImpactBuffer)
#include "tst_impactbuffer.moc"
