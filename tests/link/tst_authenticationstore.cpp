// The session-password store: its cipher, its two file formats and its settings.
#include "authenticationstore.h"

#include "apppaths.h"
#include "filesizelimit.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QSettings>

namespace {

// A cipher whose set-up always fails, as one would without the algorithm.
class FailingCipher : public StoreCipher
{
public:
    // The two contexts are left untouched; the refusal alone is what the store has to react to.
    bool initialise(const QByteArray &, const QByteArray &, EVP_CIPHER_CTX *, EVP_CIPHER_CTX *) override
    {
        return false;
    }
};

// Accented names check the text encoding, and a password holding ; and # checks that the text
// format's separator and comment sign survive once encrypted. QMap sorts by key, which roundTrip()
// relies on for the order of the lines.
const QMap<QString, QString> kDevices = {
    {QStringLiteral("VYR-7C3E"), QStringLiteral("7234")},
    {QStringLiteral("Sortie d'école"), QStringLiteral("0815")},
    {QStringLiteral("RN7 entrée nord 15"), QStringLiteral("9999")},
    {QStringLiteral("A"), QStringLiteral("a;b#c")},
};

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any earlier content. The file is closed on return, so a store built next reads the
// complete bytes.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An invalid QVariant removes the key, which puts the store back on its built-in value. The sync()
// writes the change out before a store is built.
void setSetting(const QString &key, const QVariant &value)
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    if (value.isNull())
        settings.remove(key);
    else
        settings.setValue(key, value);
    settings.sync();
}

} // namespace

class TestAuthenticationStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTrip();
    void cipherLengths_data();
    void cipherLengths();
    void readingRules();
    void damagedValueStaysWithinItsBytes();
    void unusableCipher();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void secretSettings_data();
    void secretSettings();
    void binaryFormat_data();
    void binaryFormat();

private:
    QString m_path;
};

void TestAuthenticationStore::initTestCase()
{
    QVERIFY(setApplicationRoots());
    MessageCapture quiet;
    checkDirectories();
    QCOMPARE(QFileInfo(QORV_DEVICESFILE()).fileName(), QStringLiteral("devices.bin"));
}

// Runs before each data row. The path is cleared both as a file and as a directory because
// failedSaveKeepsOldFile() leaves a directory there, and the two settings are removed because
// secretSettings() leaves one set.
void TestAuthenticationStore::init()
{
    m_path = QORV_DEVICESFILE();
    QFile::remove(m_path);
    QDir(m_path).removeRecursively();
    setSetting(QStringLiteral("session/storePassPhrase"), QVariant());
    setSetting(QStringLiteral("session/storeSalt"), QVariant());
}

void TestAuthenticationStore::roundTrip()
{
    {
        // No file exists yet: the store must start empty and usable all the same.
        AuthenticationStore store(m_path, false);
        QVERIFY(store.isCipherUsable());
        QCOMPARE(store.password(QStringLiteral("VYR-7C3E")), QString());
        for (auto it = kDevices.cbegin(); it != kDevices.cend(); ++it)
            store.setPassword(it.key(), it.value());
        // Set and removed before the save, so it must appear neither among the lines counted below
        // nor in the store that reads them.
        store.setPassword(QStringLiteral("gone"), QStringLiteral("1111"));
        store.removePassword(QStringLiteral("gone"));
        QVERIFY(store.save(m_path));
    }
    // One line per device, upper-case hexadecimal on both sides, in the order of the names.
    const QStringList lines = QString::fromLatin1(fileBytes(m_path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), kDevices.size());
    const QRegularExpression line(QStringLiteral("\\A[0-9A-F]+;[0-9A-F]+\\z"));
    // The constructor reads the file by itself: the passwords are found below without a call to
    // load().
    AuthenticationStore reader(m_path, false);
    QStringList names;
    for (const QString &text : lines) {
        QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
        names << reader.decrypt(text.section(QLatin1Char(';'), 0, 0));
    }
    // The decrypted names must come out as A, RN7 entrée nord 15, Sortie d'école, VYR-7C3E, the
    // map's own key order.
    QCOMPARE(names, kDevices.keys());
    for (auto it = kDevices.cbegin(); it != kDevices.cend(); ++it)
        QCOMPARE(reader.password(it.key()), it.value());
    QCOMPARE(reader.password(QStringLiteral("gone")), QString());
    // Anyone with the program can decrypt it: the file is its owner's only.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QVERIFY(QFile::permissions(m_path) & QFileDevice::ReadOwner);
    QVERIFY(!(QFile::permissions(m_path) & others));
}

void TestAuthenticationStore::cipherLengths_data()
{
    // The figures fit one byte added after the text, then padding to 16-byte blocks that adds at
    // least one byte. 14 characters make 15 bytes, padded to 16, or 32 digits; 15 make 16 bytes,
    // which take a whole block of padding, or 64 digits; 31 make 32 bytes, padded to 48, or 96
    // digits.
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("hexDigits");
    QTest::newRow("empty") << 0 << 32;
    QTest::newRow("14 characters") << 14 << 32;
    QTest::newRow("15 characters") << 15 << 64;
    QTest::newRow("31 characters") << 31 << 96;
}

void TestAuthenticationStore::cipherLengths()
{
    QFETCH(int, characters);
    QFETCH(int, hexDigits);
    AuthenticationStore store(m_path, false);
    const QString text(characters, QLatin1Char('x'));
    const QString cipher = store.encrypt(text);
    QCOMPARE(cipher.size(), hexDigits);
    QCOMPARE(cipher, cipher.toUpper());
    // Every value starts again from the same key and IV.
    QCOMPARE(store.encrypt(text), cipher);
    QCOMPARE(store.decrypt(cipher), text);
}

void TestAuthenticationStore::readingRules()
{
    // Used just to encrypt: with the same pass phrase and salt, the store built later can decrypt
    // what this one made.
    AuthenticationStore writer(m_path, false);
    auto pair = [&](const char *name, const char *password) {
        return (writer.encrypt(QString::fromUtf8(name)) + QLatin1Char(';') + writer.encrypt(QString::fromUtf8(password)))
            .toLatin1();
    };
    // One rule a line: a # comment is skipped, a line of three fields is ignored, as are one
    // without a separator and an empty one, blanks and a carriage return around the fields are
    // dropped, the later of two equal names wins, and a last line needs no newline. Hexadecimal
    // digits contain no semicolon, so the replace touches the separator alone.
    const QByteArray text = "#" + pair("commented", "1") + "\n"
                            + pair("three", "2") + ";" + writer.encrypt(QStringLiteral("x")).toLatin1() + "\n"
                            + "no separator\n\n"
                            + "  " + pair("spaced", "3").replace(';', " ; ") + "  \r\n"
                            + pair("twice", "old") + "\n"
                            + pair("twice", "new") + "\n"
                            + pair("last", "4");
    QVERIFY(writeFile(m_path, text));

    // Built after the file is written, because reading happens in the constructor.
    AuthenticationStore store(m_path, false);
    QCOMPARE(store.password(QStringLiteral("commented")), QString());
    QCOMPARE(store.password(QStringLiteral("three")), QString());
    QCOMPARE(store.password(QStringLiteral("spaced")), QStringLiteral("3"));
    QCOMPARE(store.password(QStringLiteral("twice")), QStringLiteral("new"));
    QCOMPARE(store.password(QStringLiteral("last")), QStringLiteral("4"));
}

void TestAuthenticationStore::damagedValueStaysWithinItsBytes()
{
    AuthenticationStore store(m_path, false);
    // 31 characters fill two blocks with the added byte, so the third block is padding alone and
    // damage to it costs no text.
    const QString text = QStringLiteral("a password of thirty-one chars!");
    QString damaged = store.encrypt(text);
    // A damaged last block spoils the padding: the blocks before it are what decrypted.
    damaged[damaged.size() - 1] = damaged.at(damaged.size() - 1) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(store.decrypt(damaged), text);
    // Cipher bytes of no whole block decrypt to nothing.
    QCOMPARE(store.decrypt(QStringLiteral("not hexadecimal at all")), QString());
}

void TestAuthenticationStore::unusableCipher()
{
    QVERIFY(writeFile(m_path, "NAME;PASSWORD\n"));
    // Capturing starts before the store is built, since the constructor itself reports the
    // failure.
    MessageCapture log;
    AuthenticationStore store(m_path, false, std::make_unique<FailingCipher>());
    QVERIFY(log.contains(QStringLiteral("critical\tCouldn't initialize cypher")));
    QVERIFY(!store.isCipherUsable());
    // Without a cipher the text comes back unchanged, so a save would put passwords on disk in the
    // clear; that is why save() must refuse below.
    QCOMPARE(store.encrypt(QStringLiteral("abc")), QStringLiteral("abc"));
    // The lines are taken as they stand.
    QCOMPARE(store.password(QStringLiteral("NAME")), QStringLiteral("PASSWORD"));

    store.setPassword(QStringLiteral("VYR-7C3E"), QStringLiteral("7234"));
    QVERIFY(!store.save(m_path));
    QVERIFY(log.contains(QStringLiteral("critical\tAuthentication : Serialization blocked due to cypher initialization "
                                        "failure - please contact your local reseller")));
    // The refused save must leave the file as it was, without the password set just before.
    QCOMPARE(fileBytes(m_path), QByteArray("NAME;PASSWORD\n"));
    // The constructor took the lines of this file, but an explicit load() is refused and says so.
    QVERIFY(!store.load(m_path));
    QVERIFY(log.contains(QStringLiteral("critical\tAuthentication : loading blocked due to cypher initialization failure")));
}

void TestAuthenticationStore::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<bool>("directory");
    QTest::newRow("a directory where the file goes") << true;
    QTest::newRow("the disk full half-way") << false;
}

void TestAuthenticationStore::failedSaveKeepsOldFile()
{
    QFETCH(bool, directory);
    QByteArray old;
    if (directory) {
        // A directory at the path makes it impossible to open as a file, whatever the user's
        // rights.
        QVERIFY(QDir().mkpath(m_path));
    } else {
        AuthenticationStore first(m_path, false);
        first.setPassword(QStringLiteral("VYR-7C3E"), QStringLiteral("7234"));
        QVERIFY(first.save(m_path));
        // Kept to prove that the old file survives byte for byte, not merely that some file is
        // there.
        old = fileBytes(m_path);
    }
    MessageCapture log;
    AuthenticationStore store(m_path, false);
    // Far more than the limit below allows: each line takes at least 65 characters, so 200 of them
    // need over 13000 bytes. The number is padded to four digits, so Radar 7 gets 0007.
    for (int i = 0; i < 200; ++i)
        store.setPassword(QStringLiteral("Radar %1").arg(i), QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
    {
        // The old file holds one short line, so the limit is under 200 bytes and the write fails
        // after it has begun. The directory row needs no limit. The object lives just for the
        // save, so that the checks after it run without it.
        FileSizeLimit limit(directory ? RLIM_INFINITY : rlim_t(old.size() + 100));
        QVERIFY(!store.save(m_path));
    }
    QVERIFY(log.contains(QStringLiteral("critical\tCould not write to file: \"%1\" Error string:").arg(m_path)));
    QCOMPARE(QFileInfo(m_path).isDir(), directory);
    if (!directory)
        QCOMPARE(fileBytes(m_path), old);
    // The new passwords stay in memory.
    QCOMPARE(store.password(QStringLiteral("Radar 7")), QStringLiteral("0007"));
}

void TestAuthenticationStore::secretSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("refused");
    // The rows sit on both sides of each minimum length: 8 bytes for the salt and 39 for the pass
    // phrase.
    QTest::newRow("salt of 7 bytes") << "session/storeSalt" << QByteArray("Pq7xZ2k") << true;
    QTest::newRow("pass phrase of 38 bytes") << "session/storePassPhrase" << QByteArray(38, 'k') << true;
    QTest::newRow("salt of 8 bytes") << "session/storeSalt" << QByteArray("Pq7xZ2kW") << false;
    QTest::newRow("pass phrase of 39 bytes") << "session/storePassPhrase" << QByteArray(39, 'k') << false;
}

void TestAuthenticationStore::secretSettings()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, refused);
    {
        // Writes a file with the built-in pass phrase and salt, before the setting changes, so
        // that what can be read back tells which values the next store uses.
        AuthenticationStore builtIn(m_path, false);
        builtIn.setPassword(QStringLiteral("VYR-7C3E"), QStringLiteral("7234"));
        QVERIFY(builtIn.save(m_path));
    }
    setSetting(key, value);
    MessageCapture log;
    AuthenticationStore store(m_path, false);
    const QStringList critical = log.lines().filter(QStringLiteral("critical\t"));
    if (refused) {
        // One message for one bad setting; it must name the key but never show the value, as logs
        // may be passed on.
        QCOMPARE(critical.size(), 1);
        QVERIFY(critical.first().contains(key));
        QVERIFY(!critical.first().contains(QString::fromLatin1(value)));
        // The built-in values read the file they wrote.
        QCOMPARE(store.password(QStringLiteral("VYR-7C3E")), QStringLiteral("7234"));
    } else {
        // An accepted value changes the encryption, so the file written with the built-in values
        // no longer yields its password, without a critical message.
        QVERIFY(critical.isEmpty());
        QVERIFY(store.isCipherUsable());
        QVERIFY(store.password(QStringLiteral("VYR-7C3E")).isEmpty());
    }
}

void TestAuthenticationStore::binaryFormat_data()
{
    // An empty message stands for a load that must succeed. The other rows each change one field,
    // to a neighbour of the right value, so a single check is put to the test.
    QTest::addColumn<quint32>("magic");
    QTest::addColumn<qint32>("revision");
    QTest::addColumn<QString>("message");
    QTest::newRow("as written") << AuthenticationStore::BinaryMagic << AuthenticationStore::BinaryRevision << QString();
    QTest::newRow("other magic") << quint32(0xA1B2C3D5) << 100 << "corrupted - abort";
    QTest::newRow("revision 99") << AuthenticationStore::BinaryMagic << 99 << "revision 99 too old - abort";
    QTest::newRow("revision 101") << AuthenticationStore::BinaryMagic << 101 << "revision 101 too recent - abort";
}

void TestAuthenticationStore::binaryFormat()
{
    QFETCH(quint32, magic);
    QFETCH(qint32, revision);
    QFETCH(QString, message);
    const QString path = m_path + QStringLiteral(".binary");
    {
        // Built on m_path, where init() left no file, and saved under another name, so the data
        // can reach the reader through load() alone.
        AuthenticationStore writer(m_path, true);
        for (auto it = kDevices.cbegin(); it != kDevices.cend(); ++it)
            writer.setPassword(it.key(), it.value());
        QVERIFY(writer.save(path));
    }
    QByteArray bytes = fileBytes(path);
    // The header is big-endian: four bytes of magic, then the revision, where hexadecimal 64 is
    // 100.
    QCOMPARE(bytes.left(8), QByteArray::fromHex("A1B2C3D400000064"));
    // WriteOnly on a byte array overwrites from the start without cutting it, so the eight header
    // bytes change and the devices after them stay.
    QDataStream patch(&bytes, QIODevice::WriteOnly);
    patch << magic << revision;

    QVERIFY(writeFile(path, bytes));
    AuthenticationStore reader(m_path, true);
    // Shows whether a load replaces or keeps what is in memory: it must be gone after a good load
    // and still there after a refused one.
    reader.setPassword(QStringLiteral("kept"), QStringLiteral("1"));
    MessageCapture log;
    QCOMPARE(reader.load(path), message.isEmpty());
    if (message.isEmpty()) {
        for (auto it = kDevices.cbegin(); it != kDevices.cend(); ++it)
            QCOMPARE(reader.password(it.key()), it.value());
        QCOMPARE(reader.password(QStringLiteral("kept")), QString());
    } else {
        QVERIFY(log.contains(QStringLiteral("critical\tFile \"%1\" %2").arg(path, message)));
        QCOMPARE(reader.password(QStringLiteral("kept")), QStringLiteral("1"));
    }
    // init() clears m_path alone, so this extra file is removed here.
    QFile::remove(path);
}

VYR_TEST_CORE_MAIN(TestAuthenticationStore)
#include "tst_authenticationstore.moc"
