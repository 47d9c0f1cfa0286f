/*
 * Runs a downloader against an HTTP or HTTPS server inside the test process and checks what
 * arrives, where it is stored and how the end is reported. Each test sets the server's reply for a
 * path, builds a downloader on that URL and hands it to a shared wait helper, which spins the
 * event loop and returns what it counted and sampled. The test then compares that record with the
 * downloader's final state. Data functions supply the rows for storage mode, announced size,
 * failure kind and size limit.
 */
#include "app/core/clock.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "platform/model/filedownloader.h"
#include "testmain.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// A body of distinct bytes, long enough to arrive in several notifications.
QByteArray packageBody()
{
    QByteArray body;
    // The alphabet does not divide the server's chunks evenly: 16384 % 26 is 4, so the next 16 KiB
    // chunk starts four letters on. A chunk lost or swapped therefore breaks the comparison, even
    // where the length stays right.
    for (int i = 0; i < 96 * 1024; ++i)
        body += char('a' + i % 26);
    return body;
}

// Counts the downloaded() signals; samples progress() and the target file's size while
// the transfer runs.
struct Run
{
    int emissions = 0;
    QList<float> progressSeen;
    qint64 largestFileSeen = 0;
};

// On timeout nothing is thrown or reported: emissions stays 0 and the caller's comparison with 1
// fails. Leave target empty when there is no file to watch.
Run waitUntilDownloaded(FileDownloader &downloader, const QString &target = QString(), int timeoutMs = 10000)
{
    Run run;
    QObject::connect(&downloader, &FileDownloader::downloaded, [&run] { ++run.emissions; });
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        // Samples taken after the end would hold the final progress and file size, and hide
        // whether either moved during the transfer.
        if (downloader.isFinished())
            return;
        run.progressSeen << downloader.progress();
        if (!target.isEmpty())
            run.largestFileSeen = qMax(run.largestFileSeen, QFileInfo(target).size());
    });
    sampler.start(2);
    (void)QTest::qWaitFor([&] { return run.emissions > 0; }, timeoutMs); // the caller counts
    // The wait above stops at the first signal, so the event loop must run a little longer for a
    // repeated one to be counted.
    QTest::qWait(20); // a second emission would show here
    return run;
}

} // namespace

// The downloader against the local server: memory and file modes, known and unknown
// totals, failures that still end with downloaded().
class TestFileDownloader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, so the shortened delays set in failures() do not
    // carry over into other tests.
    void init() { VyrClock::setDelayScale(1.0); }
    void transfers_data();
    void transfers();
    void failures_data();
    void failures();
    void uncreatableTargetKeepsBytesInMemory();
    void replyBeyondItsLimitCutOff_data();
    void replyBeyondItsLimitCutOff();
};

void TestFileDownloader::transfers_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<bool>("fileMode");
    QTest::addColumn<bool>("unknownLength");
    QTest::newRow("memory, http") << false << false << false;
    QTest::newRow("memory, https") << true << false << false;
    QTest::newRow("file, https") << true << true << false;
    QTest::newRow("file, unknown total") << false << true << true;
    QTest::newRow("memory, unknown total") << false << false << true;
}

void TestFileDownloader::transfers()
{
    QFETCH(bool, https);
    QFETCH(bool, fileMode);
    QFETCH(bool, unknownLength);
    LocalHttpServer server(https ? LocalHttpServer::Https : LocalHttpServer::Http);
    QVERIFY(server.isListening());
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::text(packageBody());
    // 96 KiB in 16 KiB chunks makes six, and with 30 ms between them the 2 ms sampler gets many
    // looks at a half-done transfer.
    reply.chunkSize = 16 * 1024;
    reply.chunkGapMs = 30; // room to see the progress between two chunks
    reply.unknownLength = unknownLength;
    server.setReply("/download/setup", reply);

    QTemporaryDir dir;
    const QString target = fileMode ? dir.filePath("setup") : QString();
    FileDownloader downloader(QUrl(server.baseUrl() + "download/setup"), target, nullptr);
    const Run run = waitUntilDownloaded(downloader, target);

    QCOMPARE(run.emissions, 1);
    QVERIFY(downloader.succeeded());
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().at(0).method, QByteArray("GET"));
    if (fileMode) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), packageBody());
        QVERIFY(downloader.downloadedData().isEmpty());
        // Streamed: the file grew while the transfer ran, the package never held whole.
        QVERIFY(run.largestFileSeen > 0);
    } else {
        QCOMPARE(downloader.downloadedData(), packageBody());
    }
    // An unknown total keeps the progress at 0 until the end tells the size.
    QVERIFY(!run.progressSeen.isEmpty());
    // Compares two booleans: with an unknown total all samples must be 0, with a known one at
    // least one must differ from 0.
    QCOMPARE(run.progressSeen.count(0.0f) == run.progressSeen.size(), unknownLength);
    QCOMPARE(downloader.progress(), 100.0f);
}

void TestFileDownloader::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("not found") << "download/missing";
    // The empty path is a marker: failures() replaces the whole URL for this row.
    QTest::newRow("refused connection") << "";
    QTest::newRow("silent server") << "download/silent";
    QTest::newRow("stalled transfer") << "download/stalled";
}

void TestFileDownloader::failures()
{
    QFETCH(QString, path);
    VyrClock::setDelayScale(0.002); // the 60 s inactivity limit becomes 120 ms
    LocalHttpServer server;
    // Answers the paths without a reply of their own, which is how "download/missing" gets its
    // 404.
    server.setDefaultReply(LocalHttpServer::Reply::withStatus(404, "no such package"));
    server.setReply("/download/silent", LocalHttpServer::Reply::silent());
    LocalHttpServer::Reply stalled = LocalHttpServer::Reply::text("first and the rest");
    // The first five bytes, "first", go out before the long gap, so this row stalls after data has
    // arrived, while the silent one never gets any.
    stalled.chunkSize = 5;
    stalled.chunkGapMs = 60000;
    server.setReply("/download/stalled", stalled);

    QString url = server.baseUrl() + path;
    if (path.isEmpty()) {
        // Listening makes the system pick a free port; the socket closes at the end of this block,
        // before the downloader starts, so the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url = QStringLiteral("http://127.0.0.1:%1/download/setup").arg(closed.serverPort());
    }
    FileDownloader downloader{QUrl(url), QString(), nullptr, 60000};
    const Run run = waitUntilDownloaded(downloader);

    QCOMPARE(run.emissions, 1);
    QVERIFY(downloader.isFinished());
    QVERIFY(!downloader.succeeded());
}

void TestFileDownloader::uncreatableTargetKeepsBytesInMemory()
{
    LocalHttpServer server;
    server.setReply("/download/setup", LocalHttpServer::Reply::text("package bytes"));
    QTemporaryDir dir;
    // The parent folder is never created, so the file cannot be opened and the bytes have to stay
    // available through downloadedData().
    const QString target = dir.filePath("missing-folder/setup");
    FileDownloader downloader(QUrl(server.baseUrl() + "download/setup"), target, nullptr);
    QCOMPARE(waitUntilDownloaded(downloader).emissions, 1);
    QCOMPARE(downloader.downloadedData(), QByteArray("package bytes"));
    QVERIFY(!QFile::exists(target));
}

void TestFileDownloader::replyBeyondItsLimitCutOff_data()
{
    QTest::addColumn<bool>("fileMode");
    QTest::addColumn<bool>("unknownLength");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("succeeds");
    const qint64 size = packageBody().size();
    // The limit is 98303 for a body of 98304 bytes: a single byte too many must already fail.
    QTest::newRow("memory, announced beyond") << false << false << size - 1 << false;
    // With no announced length only the bytes received can reveal the excess: 20480 is passed
    // within the third 8 KiB chunk, at 24576. The cast matters because Qt Test requires the
    // value's type to match the column's.
    QTest::newRow("memory, unannounced beyond") << false << true << qint64(20 * 1024) << false;
    QTest::newRow("file, announced beyond") << true << false << size - 1 << false;
    QTest::newRow("file, unannounced beyond") << true << true << qint64(20 * 1024) << false;
    // The limit is inclusive: a body of exactly that many bytes still succeeds.
    QTest::newRow("exactly the limit") << true << true << size << true;
}

// A reply of more bytes than its kind can be is cut off while it arrives and fails.
void TestFileDownloader::replyBeyondItsLimitCutOff()
{
    QFETCH(bool, fileMode);
    QFETCH(bool, unknownLength);
    QFETCH(qint64, limit);
    QFETCH(bool, succeeds);
    LocalHttpServer server;
    LocalHttpServer::Reply reply = LocalHttpServer::Reply::text(packageBody());
    reply.chunkSize = 8 * 1024;
    reply.chunkGapMs = 5;
    reply.unknownLength = unknownLength;
    server.setReply("/download/setup", reply);
    QTemporaryDir dir;
    const QString target = fileMode ? dir.filePath("setup") : QString();
    // Created before the downloader so that the message about the cut is captured.
    MessageCapture capture;
    FileDownloader downloader(QUrl(server.baseUrl() + "download/setup"), target, nullptr, 0, limit);
    QCOMPARE(waitUntilDownloaded(downloader, target).emissions, 1);
    QCOMPARE(downloader.succeeded(), succeeds);
    QCOMPARE(downloader.tooLarge(), !succeeds);
    if (!succeeds) {
        QCOMPARE(downloader.error(), QNetworkReply::UnknownContentError);
        QVERIFY(downloader.downloadedData().isEmpty());
        QVERIFY(capture.contains(QStringLiteral("cut off")));
        // Up to one server chunk may land past the limit, so 20480 allows 28672 bytes on disk. In
        // memory mode the target is empty and its size reads as 0, so the check holds trivially.
        QVERIFY(QFileInfo(target).size() <= limit + 8 * 1024);
    }
}

// The test class is declared in a .cpp, so its moc output has to be included here for the Q_OBJECT
// code to be built.
VYR_TEST_CORE_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"
