/*
 * Drives the two cloud settings through the code that consumes them and checks both the result and
 * the log. Each data row writes one setting with setCloudSetting, starts a MessageCapture and then
 * makes the call under test: PlatformAddress::requestUrl for the server override,
 * HttpRequestWorker::sslProtocol for the protocol. Because the setting is read at that call, it
 * has to be written first, and the capture has to exist before the call to see its messages.
 */
#include "app/core/apppaths.h"
#include "cloudsetting.h"
#include "messagecapture.h"
#include "platform/model/httprequestparams.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "testmain.h"

// Lets the enum travel in a QVariant, which the "protocol" column and its QFETCH rely on.
Q_DECLARE_METATYPE(QSsl::SslProtocol)

// Group "Cloud" of the settings file: the API server override and the SSL protocol, read
// afresh at every use.
class TestPlatformSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverOverride_data();
    void serverOverride();
    void sslProtocol_data();
    void sslProtocol();
};

void TestPlatformSettings::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    QCOMPARE(PlatformAddress::apiBase(), QString("https://api.vyrweb.example/"));
    QCOMPARE(PlatformAddress::acceptedDomain(), QString("vyrweb.example"));
}

void TestPlatformSettings::serverOverride_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("base"); // the base the request goes to

    const QString builtIn = "https://api.vyrweb.example/";
    QTest::newRow("no setting") << QVariant() << builtIn;
    QTest::newRow("empty setting") << QVariant("") << builtIn;
    QTest::newRow("subdomain, trimmed, lower-cased, slash appended")
        << QVariant("  HTTPS://Test.VyrWeb.Example \t") << "https://test.vyrweb.example/";
    QTest::newRow("the domain itself") << QVariant("https://vyrweb.example/") << "https://vyrweb.example/";
    QTest::newRow("domain only in the path") << QVariant("https://other.example/x.vyrweb.example/") << builtIn;
    QTest::newRow("a path after the domain") << QVariant("https://api.vyrweb.example/v2") << builtIn;
    QTest::newRow("domain followed by other text") << QVariant("https://api.vyrweb.example.other.net/") << builtIn;
    // The host ends with the characters of the domain but has no dot before them, unlike
    // "test.vyrweb.example", so a bare suffix comparison would wrongly accept it.
    QTest::newRow("a host merely ending like the domain") << QVariant("https://evilvyrweb.example/") << builtIn;
    QTest::newRow("plain http") << QVariant("http://api.vyrweb.example/") << builtIn;
    QTest::newRow("user information") << QVariant("https://me:pw@api.vyrweb.example/") << builtIn;
    QTest::newRow("a port the domain does not name") << QVariant("https://api.vyrweb.example:8443/") << builtIn;
}

void TestPlatformSettings::serverOverride()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, base);
    setCloudSetting("apiServer", setting);

    MessageCapture log;
    const QString path = "v8/api.php?request=ping";
    const HttpRequestParams params(PlatformAddress::requestUrl("ping"), "POST");
    QCOMPARE(params.url, base + path);
    QCOMPARE(params.method, QString("POST"));
    const bool builtIn = base == PlatformAddress::apiBase();
    QCOMPARE(log.contains("critical\tMandatory string missing from overrided URL [Ignore]"), builtIn);
    QCOMPARE(log.contains("Original url"), !builtIn);
}

void TestPlatformSettings::sslProtocol_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QSsl::SslProtocol>("protocol");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("default") << QVariant() << QSsl::TlsV1_3OrLater << "SSL protocol selected= \"tlsV1_3orLater\"";
    // The log repeats the setting trimmed but with its capitals kept, so matching ignores case
    // while the message shows what was configured.
    QTest::newRow("TLS 1.2, blanks and capitals") << QVariant("  TLSv1_2OrLater ") << QSsl::TlsV1_2OrLater
                                                   << "SSL protocol selected= \"TLSv1_2OrLater\"";
    QTest::newRow("TLS 1.3 only") << QVariant("tlsv1_3") << QSsl::TlsV1_3 << "SSL protocol selected=";
    QTest::newRow("TLS 1.0 falls back") << QVariant("tlsV1_0orLater") << QSsl::TlsV1_3OrLater
                                        << "warning\tSSL protocol [ \"tlsV1_0orLater\" ] is below the default";
    QTest::newRow("TLS 1.1 falls back") << QVariant("tlsv1_1orlater") << QSsl::TlsV1_3OrLater
                                        << "is below the default TLS version. Using 16";
    QTest::newRow("DTLS falls back") << QVariant("DtlsV1_2") << QSsl::TlsV1_3OrLater << "is below the default";
    QTest::newRow("unknown") << QVariant("sslv3") << QSsl::TlsV1_3OrLater
                             << "SSL protocol [ \"sslv3\" ] not found. Using 16";
}

void TestPlatformSettings::sslProtocol()
{
    QFETCH(QVariant, setting);
    QFETCH(QSsl::SslProtocol, protocol);
    QFETCH(QString, logLine);
    setCloudSetting("sslProtocol", setting);
    MessageCapture log;
    QCOMPARE(HttpRequestWorker::sslProtocol(), protocol);
    // A substring match, so rows may give just the telling part of a message; on failure the whole
    // captured log is printed.
    QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
}

VYR_TEST_CORE_MAIN(TestPlatformSettings)
#include "tst_platformsettings.moc"
