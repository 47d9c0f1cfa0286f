/*
 * Checks the two ways to open the record-mode lock: a key file that holds the digest, and a typed
 * password whose Keccak-512 hash equals it. The expected digest is read from the settings file, so
 * a test first stores it with setDigest() and then calls checkKeyFile() or types into a
 * LogAuthentication dialog. A missing or malformed setting has to keep the lock closed in both
 * ways. The remaining tests cover the form itself, the hash variant and what reaches the log.
 */
#include "logauthentication.h"

#include "apppaths.h"

#include "messagecapture.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

// The record-mode lock: the key file and the typed password against the digest setting.
class TestLogAuthentication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void keyFile_data();
    void keyFile();
    void password_data();
    void password();
    void keccakNotSha3();
    void passwordNeverLogged();

private:
    void setDigest(const QVariant &digest);
    bool typeAndCheck(LogAuthentication &dialog, const QString &password);
};

namespace {

const char kPassword[] = "Radar-Maint-7";

// Returns lower-case hexadecimal, 128 digits for the 64 bytes of a 512-bit hash. The second
// argument lets a row ask for SHA3-512 instead.
QString keccak(const QByteArray &text, QCryptographicHash::Algorithm algorithm = QCryptographicHash::Keccak_512)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, algorithm).toHex());
}

QString digestUpper() { return keccak(kPassword).toUpper(); }

} // namespace

void TestLogAuthentication::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    QCOMPARE(QFileInfo(QORV_RECORDKEYFILE()).fileName(), QStringLiteral("log.bin"));
}

void TestLogAuthentication::setDigest(const QVariant &digest)
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    // A null variant removes the entry, which differs from storing an empty one and gives the rows
    // their missing setting.
    if (digest.isNull())
        settings.remove(QStringLiteral("maintenance/recordPasswordDigest"));
    else
        settings.setValue(QStringLiteral("maintenance/recordPasswordDigest"), digest);
    // Writes the entry to the file at once, so that the code under test reads the new value. The
    // status is checked after it, because a write error shows only then.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

bool TestLogAuthentication::typeAndCheck(LogAuthentication &dialog, const QString &password)
{
    QLineEdit *field = dialog.findChild<QLineEdit *>(QStringLiteral("gb82_lineEdit"));
    // The tests reuse a dialog for several tries, so text from an earlier one must not remain.
    // Typing through key events also applies the field's length limit, as for a user.
    field->clear();
    QTest::keyClicks(field, password);
    return dialog.checkPassword();
}

void TestLogAuthentication::form()
{
    LogAuthentication dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Authentification"));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), QSize(255, 120));
    QCOMPARE(dialog.maximumSize(), QSize(255, 120));
    QLineEdit *field = dialog.findChild<QLineEdit *>(QStringLiteral("gb82_lineEdit"));
    QVERIFY(field);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    // Nineteen letters are typed and the first sixteen, A to P, are kept.
    QTest::keyClicks(field, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    QCOMPARE(dialog.password(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    const QLabel *key = dialog.findChild<QLabel *>(QStringLiteral("gb82_label_1"));
    QVERIFY(key && !key->pixmap(Qt::ReturnByValue).isNull());
}

void TestLogAuthentication::keyFile_data()
{
    QTest::addColumn<QVariant>("setting"); // null: no setting
    QTest::addColumn<QByteArray>("file");  // null: no key file
    QTest::addColumn<bool>("unlocks");
    const QByteArray upper = digestUpper().toLatin1();
    const QByteArray lower = upper.toLower();
    QTest::newRow("lower case, no line end") << QVariant(digestUpper()) << lower << true;
    QTest::newRow("upper case") << QVariant(digestUpper()) << upper << true;
    // The comparison is strict about what follows the digest: a line feed, a CRLF or a blank after
    // it keeps the lock closed.
    QTest::newRow("trailing line feed") << QVariant(digestUpper()) << lower + "\n" << false;
    QTest::newRow("CRLF") << QVariant(digestUpper()) << upper + "\r\n" << false;
    QTest::newRow("trailing blank") << QVariant(digestUpper()) << upper + " " << false;
    // An empty but non-null array creates an empty file, while the null one of the "no key file"
    // row creates none.
    QTest::newRow("empty file") << QVariant(digestUpper()) << QByteArray("") << false;
    // The length 6 is given because the text starts with a NUL, at which a plain string
    // constructor would stop. The NUL cuts the line right after the digest, so the line feed
    // behind it does no harm.
    QTest::newRow("NUL ends the line") << QVariant(digestUpper()) << upper + QByteArray("\0\nrest", 6) << true;
    // Cut at the NUL, only 64 of the 128 digits remain.
    QTest::newRow("NUL inside the digest") << QVariant(digestUpper()) << upper.left(64) + '\0' + upper.mid(64)
                                           << false;
    QTest::newRow("digest on the second line") << QVariant(digestUpper()) << "\n" + upper << false;
    QTest::newRow("no key file") << QVariant(digestUpper()) << QByteArray() << false;
    QTest::newRow("setting missing") << QVariant() << upper << false;
    // Both sides are empty here and would be equal in a plain comparison, so the missing setting
    // has to be refused by itself.
    QTest::newRow("setting missing, empty file") << QVariant() << QByteArray("") << false;
    // File and setting agree, but a setting has to have 128 digits; 127 are refused.
    QTest::newRow("setting of 127 digits") << QVariant(digestUpper().left(127)) << upper.left(127) << false;
    QTest::newRow("setting in lower case") << QVariant(digestUpper().toLower()) << upper << true;
    // Length and content agree again, so only the check for hexadecimal digits can refuse this
    // row.
    QTest::newRow("setting not hexadecimal") << QVariant(QString(128, 'Z')) << QByteArray(128, 'Z') << false;
}

void TestLogAuthentication::keyFile()
{
    QFETCH(QVariant, setting);
    QFETCH(QByteArray, file);
    QFETCH(bool, unlocks);
    setDigest(setting);
    // Removes the file of the previous row, since a row with a null array expects none.
    QFile::remove(QORV_RECORDKEYFILE());
    if (!file.isNull()) {
        // The block closes the file, so its content is written before checkKeyFile() opens it.
        QFile key(QORV_RECORDKEYFILE());
        QVERIFY(key.open(QIODevice::WriteOnly));
        QCOMPARE(key.write(file), qint64(file.size()));
    }
    QCOMPARE(LogAuthentication::checkKeyFile(QORV_RECORDKEYFILE()), unlocks);
}

void TestLogAuthentication::password_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("unlocks");
    QTest::newRow("right password") << QVariant(digestUpper()) << kPassword << true;
    QTest::newRow("setting in lower case") << QVariant(digestUpper().toLower()) << kPassword << true;
    // Letter case counts in the password, although it does not in the digest setting.
    QTest::newRow("other letter case") << QVariant(digestUpper()) << QString(kPassword).toLower() << false;
    // The password has 13 characters, so the added blank still fits into the 16 of the field and
    // reaches the check, which must not trim it.
    QTest::newRow("trailing blank kept") << QVariant(digestUpper()) << QString(kPassword) + ' ' << false;
    QTest::newRow("nothing typed") << QVariant(digestUpper()) << "" << false;
    QTest::newRow("setting missing") << QVariant() << kPassword << false;
    QTest::newRow("setting of 127 digits") << QVariant(digestUpper().left(127)) << kPassword << false;
    QTest::newRow("SHA3-512 digest")
        << QVariant(keccak(kPassword, QCryptographicHash::Sha3_512)) << kPassword << false;
}

void TestLogAuthentication::password()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, typed);
    QFETCH(bool, unlocks);
    setDigest(setting);
    LogAuthentication dialog(nullptr);
    QCOMPARE(typeAndCheck(dialog, typed), unlocks);
    // Nothing typed stays in the dialog once checked.
    QVERIFY(dialog.password().isEmpty());
}

// The original Keccak padding, not the FIPS 202 one: the empty text's two digests differ.
void TestLogAuthentication::keccakNotSha3()
{
    const QString keccakEmpty = "0eab42de4c3ceb9235fc91acffe746b29c29a8c366b7c60e4e67c466f36a4304"
                                "c00fa9caf9d87976ba469bcbe06713b435f091ef2769fb160cdab33d3670680e";
    const QString sha3Empty = "a69f73cca23a9ac5c8b567dc185a756e97c982164fe25859e0d1dcc1475c80a6"
                              "15b2123af1f5f94c11e3e9402c3ac558f500199d95b6d3e301758586281dcd26";
    LogAuthentication dialog(nullptr);
    setDigest(sha3Empty);
    // The input is the same for both tries and both digests are well formed, so the different
    // results come from the hash variant alone.
    QVERIFY(!typeAndCheck(dialog, QString()));
    setDigest(keccakEmpty);
    QVERIFY(typeAndCheck(dialog, QString()));
}

void TestLogAuthentication::passwordNeverLogged()
{
    setDigest(digestUpper());
    MessageCapture log;
    LogAuthentication dialog(nullptr);
    // One accepted and one refused try are made, so the messages of both outcomes are searched.
    QVERIFY(typeAndCheck(dialog, kPassword));
    QVERIFY(!typeAndCheck(dialog, QStringLiteral("wrong")));
    for (const QString &line : log.lines()) {
        QVERIFY2(!line.contains(kPassword) && !line.contains(QStringLiteral("wrong")), qPrintable(line));
        // Ignores letter case, because the digest could be logged in the lower-case form that
        // toHex() returns.
        QVERIFY2(!line.contains(digestUpper(), Qt::CaseInsensitive), qPrintable(line));
    }
}

VYR_TEST_MAIN(TestLogAuthentication)
#include "tst_logauthentication.moc"
