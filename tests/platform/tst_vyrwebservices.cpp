/*
 * Tests the update check from the comparison of two version texts up to the download of an
 * installer. The comparisons, the hexadecimal reader and the pages are checked by direct calls.
 * The revision and installer tests start a local HTTPS server, point the platform address at it
 * and then drive a service object: a request returns at once, and the results may be read once its
 * done flag is set. The download test needs the revision request first, since that supplies the
 * address, the signature and the size limit.
 */
#include "app/core/apppaths.h"
#include "localhttpserver.h"
#include "messagecapture.h"
#include "platform/model/platformaddress.h"
#include "platform/model/vyrwebservices.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

// The update check's pieces: version comparisons, the revision reply, the hexadecimal file
// reader and the revision-history pages.
class TestVyrWebServices : public QObject
{
    Q_OBJECT

private slots:
    void comparisons_data();
    void comparisons();
    void revisionReply_data();
    void revisionReply();
    void installerBeyondItsAnnouncedSize_data();
    void installerBeyondItsAnnouncedSize();
    void readHexFile_data();
    void readHexFile();
    void changelogPages_data();
    void changelogPages();
};

// Each pair through both comparisons: the padding one and the strict one.
void TestVyrWebServices::comparisons_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Expected signs for the pair (a, b): "versions" for the padding comparison, "revisions" for
    // the strict one.
    QTest::addColumn<int>("versions");
    QTest::addColumn<int>("revisions");
    QTest::newRow("5.60 > 5.58") << "5.60" << "5.58" << 1 << 1;
    // Parts are compared as whole numbers, not as decimals: 6 is less than 58, so 5.6 is older
    // than 5.58.
    QTest::newRow("5.6 < 5.58") << "5.6" << "5.58" << -1 << -1;
    QTest::newRow("5.58 = 5.58") << "5.58" << "5.58" << 0 << 0;
    // Padding turns 5.58 into 5.58.0 and finds them equal. The strict comparison gives 0 for
    // another reason: three parts against two.
    QTest::newRow("5.58.0 = 5.58") << "5.58.0" << "5.58" << 0 << 0;
    // For the strict comparison 0 means equal or not comparable, so a caller cannot take it as
    // proof of equality. The padding one compares 5.58.1 with 5.58.0 and gives 1.
    QTest::newRow("5.58.1 > 5.58, different part counts") << "5.58.1" << "5.58" << 1 << 0;
    QTest::newRow("6 > 5.58, different part counts") << "6" << "5.58" << 1 << 0;
    QTest::newRow("a part that is not a number counts as 0") << "5.x" << "5.0" << 0 << 0;
    // The empty text is padded with zeros and loses against 5.58; strictly, the part counts differ
    // and the result is 0.
    QTest::newRow("empty against a version") << "5.58" << "" << 1 << 0;
}

void TestVyrWebServices::comparisons()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, versions);
    QFETCH(int, revisions);
    QCOMPARE(VyrWebServices::compareVersions(a, b), versions);
    // Exchanging the arguments must exactly reverse the sign, so an error that favours one side
    // shows up even where the first call happens to be right.
    QCOMPARE(VyrWebServices::compareVersions(b, a), -versions);
    QCOMPARE(VyrWebServices::compareRevision(a, b), revisions);
    QCOMPARE(VyrWebServices::compareRevision(b, a), -revisions);
}

void TestVyrWebServices::revisionReply_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("upToDate");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("signature");

    const QString url = "https://files.vyrweb.example/setup/vyrsetup";
    // Upper and lower case are mixed on purpose: the signature has to be handed on as received,
    // without a change of case.
    const QString sha = "0123456789abcdef0123456789ABCDEF01234567";
    QTest::newRow("plain object")
        << 200 << QByteArray(R"({ "version" : "5.60", "homepage" : "https://www.vyrweb.example/notes", )"
                             R"("repository" : { "url" : "https://files.vyrweb.example/setup/vyrsetup", )"
                             R"("signature" : "0123456789abcdef0123456789ABCDEF01234567" } })")
        << false << "5.60" << url << sha;
    // Here the whole reply is one JSON string whose content is JSON again, so it has to be decoded
    // twice. "\/" is JSON's escaped form of "/", and the address must come out the same as in the
    // plain row.
    QTest::newRow("object quoted as a string")
        << 200 << QByteArray(R"("{\"version\":\"5.60\",\"homepage\":\"https:\/\/www.vyrweb.example\/notes\",)"
                             R"(\"repository\":{\"url\":\"https:\/\/files.vyrweb.example\/setup\/vyrsetup\",)"
                             R"(\"signature\":\"0123456789abcdef0123456789ABCDEF01234567\"}}")")
        << false << "5.60" << url << sha;
    // When nothing newer is offered, revision holds the version given to requestRevision(), here
    // "5.58", and not the "5.58.0" of the reply.
    QTest::newRow("same version") << 200 << QByteArray(R"({ "version" : "5.58.0" })") << true << "5.58" << ""
                                  << "";
    QTest::newRow("older version") << 200 << QByteArray(R"({ "version" : "5.6" })") << true << "5.58" << "" << "";
    QTest::newRow("no version") << 200 << QByteArray(R"({ "homepage" : "x" })") << true << "5.58" << "" << "";
    // A reply that cannot be used counts as up to date: the user is offered no update rather than
    // a broken one.
    QTest::newRow("not JSON") << 200 << QByteArray("<html>maintenance</html>") << true << "5.58" << "" << "";
    QTest::newRow("empty reply") << 200 << QByteArray() << true << "5.58" << "" << "";
    // 9.0 would be newer, but the HTTP status decides first and the body of a failed reply is not
    // taken as an offer.
    QTest::newRow("server error with an offer") << 500 << QByteArray(R"({ "version" : "9.0" })") << true << "5.58"
                                                << "" << "";
}

void TestVyrWebServices::revisionReply()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, upToDate);
    QFETCH(QString, revision);
    QFETCH(QString, url);
    QFETCH(QString, signature);

    LocalHttpServer server(LocalHttpServer::Https);
    QVERIFY(server.isListening());
    // Has to precede the request, which would otherwise not reach the local server.
    PlatformAddress::setForTesting(server.baseUrl(), "127.0.0.1");
    server.setReply("revision", LocalHttpServer::Reply::withStatus(status, body));

    VyrWebServices service;
    // The return value tells that the request was started; the fields compared below are valid
    // once done is set.
    QVERIFY(service.requestRevision("5.58"));
    QVERIFY(QTest::qWaitFor([&] { return service.done; }, 10000));

    // One request also for the rows with status 500 or an unreadable body: a failed check is not
    // repeated.
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().at(0).method, QByteArray("GET"));
    QCOMPARE(server.requests().at(0).target, QByteArray("/v8/api.php?request=revision"));
    QCOMPARE(service.upToDate, upToDate);
    QCOMPARE(service.revision, revision);
    QCOMPARE(service.repositoryUrl.toString(), url);
    QCOMPARE(service.signature, signature);
}

void TestVyrWebServices::installerBeyondItsAnnouncedSize_data()
{
    QTest::addColumn<QByteArray>("sizeField"); // of the repository object, empty: none
    QTest::addColumn<bool>("verified");
    // 40 * 1024 gives 40960 bytes, and the sizes below derive from it. The test function builds
    // the same body again, so both have to change together.
    const QByteArray body(40 * 1024, 'i');
    QTest::newRow("announced size") << QByteArray::number(body.size()) << true;
    // Without an announced size there is no limit to compare with, and the 40960 bytes pass on
    // their signature.
    QTest::newRow("no size announced") << QByteArray() << true;
    // 40959 announced against 40960 sent: a single byte too many is enough to fail.
    QTest::newRow("larger than announced") << QByteArray::number(body.size() - 1) << false;
}

// The installer may not bring more bytes than the revision reply announced: the download is
// cut off and fails, whatever its signature.
void TestVyrWebServices::installerBeyondItsAnnouncedSize()
{
    QFETCH(QByteArray, sizeField);
    QFETCH(bool, verified);
    QVERIFY(setApplicationRoots());
    checkDirectories();
    LocalHttpServer server(LocalHttpServer::Https);
    QVERIFY(server.isListening());
    PlatformAddress::setForTesting(server.baseUrl(), "127.0.0.1");
    const QByteArray body(40 * 1024, 'i');
    // The signature is right in all three rows, so the failure of the third can come from nothing
    // but the size.
    const QByteArray sha = QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex();
    // Continues the repository object after the signature, for example with , "size" : 40959, or
    // adds nothing when the row announces no size.
    const QByteArray size = sizeField.isEmpty() ? QByteArray() : ", \"size\" : " + sizeField;
    server.setReply("revision", LocalHttpServer::Reply::json(R"({ "version" : "5.60", "repository" : { "url" : ")"
                                                             + server.baseUrl().toLatin1() + R"(download/vyrsetup", )"
                                                             + R"("signature" : ")" + sha + "\"" + size + " } }"));
    LocalHttpServer::Reply installer = LocalHttpServer::Reply::text(body);
    // The 40960 bytes go out in ten pieces of 4096 with their length left unknown, so the excess
    // shows while the data arrives.
    installer.chunkSize = 4096;
    installer.unknownLength = true;
    server.setReply("/download/vyrsetup", installer);

    VyrWebServices service;
    QVERIFY(service.requestRevision("5.58"));
    QVERIFY(QTest::qWaitFor([&] { return service.done; }, 10000));
    QVERIFY(!service.upToDate);
    MessageCapture log;
    QVERIFY(service.download(service.repositoryUrl, service.signature));
    // done is still true from the revision request, so this wait relies on download() clearing it
    // first.
    QVERIFY(QTest::qWaitFor([&] { return service.done; }, 10000));
    QCOMPARE(service.verified, verified);
    QCOMPARE(log.contains("cut off"), !verified);
}

void TestVyrWebServices::readHexFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("bytes");
    // Line ends do not separate values: the digits of both lines form one sequence, in either case
    // of letters, which gives the bytes 01 02 AB FF.
    QTest::newRow("lines joined") << QByteArray("0102\nabFF\n") << QByteArray("\x01\x02\xab\xff", 4);
    // Space, colon, line end and the letters "zz" are dropped before the digits are paired: 01020a
    // remains, which makes three bytes.
    QTest::newRow("other characters skipped") << QByteArray("01 :02\r\nzz0a") << QByteArray("\x01\x02\x0a", 3);
    QTest::newRow("empty file") << QByteArray() << QByteArray();
}

void TestVyrWebServices::readHexFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QFile file(dir.filePath("image.hex"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the buffer; without it the reader could open a file that is still empty.
    file.close();
    QCOMPARE(VyrWebServices::readHexFile(file.fileName()), bytes);
    // A missing file gives the same empty result as an empty one, so a caller cannot tell them
    // apart by it.
    QCOMPARE(VyrWebServices::readHexFile(dir.filePath("missing.hex")), QByteArray());
}

void TestVyrWebServices::changelogPages_data()
{
    QTest::addColumn<QString>("suffix");
    for (const char *suffix : {"fr", "en", "de", "es", "it", "nl", "pl"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

void TestVyrWebServices::changelogPages()
{
    QFETCH(QString, suffix);
    // The path starts with ":/", so the page comes from the resources built into the program; a
    // language without its page fails at the open.
    QFile page(":/doc/vyrcom-changelog_" + suffix + ".html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    const QString text = QString::fromUtf8(bytes);
    // An invalid byte would be decoded to the replacement character and encoded again as other
    // bytes. A byte order mark is dropped in decoding, so it would show up here too.
    QCOMPARE(text.toUtf8(), bytes); // UTF-8 throughout
    QVERIFY(text.contains("<title>"));
    QVERIFY(text.contains("<h2>Vyrcom Revision 5.58</h2>"));
    // indexOf() gives -1 for a missing text, so a missing date fails this check as well as a
    // misplaced one.
    QVERIFY(text.indexOf("2025-10-13") > text.indexOf("Revision 5.58"));
    QVERIFY(text.indexOf("<li>") > text.indexOf("2025-10-13"));
}

VYR_TEST_CORE_MAIN(TestVyrWebServices)
#include "tst_vyrwebservices.moc"
