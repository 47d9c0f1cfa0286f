/*
 * Holds device passwords in a map in memory and carries it to and from an encrypted file, in a
 * text or a binary layout. The constructor readies the cipher first and then reads the file, since
 * decoding depends on it. A null m_cipher is the one sign of a failed set-up: encrypt() and
 * decrypt() then hand their argument back, while save() and load() refuse to run. Names and
 * passwords are encoded one by one on the way out. On the way in they are decoded into a local map
 * that replaces m_passwords once the whole file has been read.
 */
#include "authenticationstore.h"

#include "apppaths.h"
#include "savefile.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

namespace {

constexpr int PassPhraseLength = 39;
constexpr int SaltLength = 8;
// Stream version 19 (Qt 5.13) of the binary format.
constexpr QDataStream::Version BinaryStreamVersion = QDataStream::Qt_5_13;
static_assert(BinaryStreamVersion == 19, "the binary format is written with stream version 19");

// The built-in pass phrase and salt, put together on the caller's stack from pieces that
// never stand in one place in the program.
void builtInPassPhrase(char (&phrase)[PassPhraseLength])
{
    static const char first[] = "h7Kq-2Vw";
    static const char second[] = "Rz9!sLd4";
    static const char third[] = "Xn#bT6mE";
    static const char fourth[] = "uY3@cPg8";
    static const char fifth[] = "Fj5%oWa";
    // Each sizeof counts the piece's closing NUL, hence the 5 taken off: 9 + 9 + 9 + 9 + 8 - 5 =
    // 39.
    static_assert(sizeof first + sizeof second + sizeof third + sizeof fourth + sizeof fifth - 5 == PassPhraseLength,
                  "the pass phrase is 39 bytes");
    char *out = phrase;
    for (const char *piece : {first, second, third, fourth, fifth}) {
        // strlen() leaves the NUL out, so the pieces fill the array exactly and the result has no
        // terminator. It must be passed on with its length.
        const size_t length = std::strlen(piece);
        std::memcpy(out, piece, length);
        out += length;
    }
}

void builtInSalt(char (&salt)[SaltLength])
{
    static const unsigned char low[] = {0x3B, 0xA9, 0x5E, 0x11};
    static const unsigned char high[] = {0xC4, 0x72, 0x0D, 0xE8};
    std::memcpy(salt, high, sizeof high);
    std::memcpy(salt + sizeof high, low, sizeof low);
}

// The bytes of a secret setting, or empty when it is missing or refused. The log names the
// setting, never its value.
QByteArray secretSetting(const QString &key, int length)
{
    if (QORV_SETTINGSFILE().isEmpty())
        return QByteArray();
    const QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    if (!settings.contains(key))
        return QByteArray();
    // A text value is converted to UTF-8, so the length compared is in bytes: one accented letter
    // counts as two.
    QByteArray value = settings.value(key).toByteArray();
    if (value.size() == length)
        return value;
    qCritical().noquote() << "Authentication : setting" << key << "is not" << length
                          << "bytes long - built-in value used";
    OPENSSL_cleanse(value.data(), size_t(value.size()));
    return QByteArray();
}

void wipe(QByteArray &bytes)
{
    // OPENSSL_cleanse() stands in for memset(), which a compiler may drop when the buffer is not
    // read afterwards.
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
}

} // namespace

AuthenticationStore::AuthenticationStore(const QString &path, bool binary)
    : AuthenticationStore(path, binary, std::make_unique<StoreCipher>())
{
}

// Takes ownership of the cipher. Either context may come back null from OpenSSL; setUpCipher()
// tests for that.
AuthenticationStore::AuthenticationStore(const QString &path, bool binary, std::unique_ptr<StoreCipher> cipher)
    : m_path(path)
    , m_binary(binary)
    , m_cipher(std::move(cipher))
    , m_encryption(EVP_CIPHER_CTX_new())
    , m_decryption(EVP_CIPHER_CTX_new())
{
    setUpCipher();
    // The result is ignored: an unreadable file leaves an empty store. With no usable cipher the
    // fields are kept just as they stand in the file.
    loadText(m_path);
}

AuthenticationStore::~AuthenticationStore()
{
    // OpenSSL accepts null here, so a context that could not be allocated needs no test. Copying
    // is deleted in the class, so no second object frees the same pair.
    EVP_CIPHER_CTX_free(m_encryption);
    EVP_CIPHER_CTX_free(m_decryption);
}

void AuthenticationStore::setUpCipher()
{
    QByteArray phraseSetting = secretSetting(QStringLiteral("session/storePassPhrase"), PassPhraseLength);
    QByteArray saltSetting = secretSetting(QStringLiteral("session/storeSalt"), SaltLength);
    char phrase[PassPhraseLength];
    char salt[SaltLength];
    builtInPassPhrase(phrase);
    builtInSalt(salt);
    // The phrase and the salt are chosen separately, so a configured phrase can go with the
    // built-in salt. fromRawData() copies nothing: it points at the stack array, which must stay
    // intact until initialise() has returned.
    const QByteArray usedPhrase =
        phraseSetting.isEmpty() ? QByteArray::fromRawData(phrase, PassPhraseLength) : phraseSetting;
    const QByteArray usedSalt = saltSetting.isEmpty() ? QByteArray::fromRawData(salt, SaltLength) : saltSetting;

    // The tests run from left to right, so initialise() is not reached with a null context. A null
    // cipher from the caller counts as a failed set-up.
    const bool ready = m_cipher && m_encryption && m_decryption
                       && m_cipher->initialise(usedPhrase, usedSalt, m_encryption, m_decryption);
    OPENSSL_cleanse(phrase, sizeof phrase);
    OPENSSL_cleanse(salt, sizeof salt);
    wipe(phraseSetting);
    wipe(saltSetting);
    if (!ready) {
        qCritical() << "Couldn't initialize cypher";
        // Dropping the cipher is what turns isCipherUsable() false and makes save() and load()
        // refuse.
        m_cipher.reset();
    }
}

QString AuthenticationStore::password(const QString &device) const
{
    return m_passwords.value(device);
}

void AuthenticationStore::setPassword(const QString &device, const QString &password)
{
    // Replaces an earlier password of the same device. The change stays in memory until save() is
    // called.
    m_passwords.insert(device, password);
}

void AuthenticationStore::removePassword(const QString &device)
{
    m_passwords.remove(device);
}

QString AuthenticationStore::encrypt(const QString &text) const
{
    if (!m_cipher)
        return text;
    // Text must fit Latin-1 to survive the round trip; other characters are lost in this
    // conversion.
    QByteArray plain = text.toLatin1();
    // The NUL marks where decrypt() cuts the text. "AB" is encrypted as the three bytes 41 42 00.
    plain.append('\0');
    const QByteArray cipher = m_cipher->encrypt(m_encryption, plain);
    wipe(plain);
    return QString::fromLatin1(cipher.toHex().toUpper());
}

QString AuthenticationStore::decrypt(const QString &hex) const
{
    if (!m_cipher)
        return hex;
    // fromHex() skips characters that are not hexadecimal digits, so a damaged value is not
    // refused at this step.
    QByteArray plain = m_cipher->decrypt(m_decryption, QByteArray::fromHex(hex.toLatin1()));
    // Whatever follows the first NUL is dropped; without a NUL the whole result is taken.
    const int end = plain.indexOf('\0');
    const QString text = QString::fromLatin1(plain.constData(), end < 0 ? plain.size() : end);
    wipe(plain);
    return text;
}

bool AuthenticationStore::save(const QString &path)
{
    // Without this test encrypt() would pass its argument through and the passwords would be
    // written in plain text.
    if (!m_cipher) {
        qCritical() << "Authentication : Serialization blocked due to cypher initialization failure - please "
                       "contact your local reseller";
        return false;
    }
    return m_binary ? saveBinary(path) : saveText(path);
}

bool AuthenticationStore::load(const QString &path)
{
    if (!m_cipher) {
        qCritical() << "Authentication : loading blocked due to cypher initialization failure";
        return false;
    }
    // The binary outcomes shrink to one bool here; loadBinary() has already logged which failure
    // it was.
    return m_binary ? loadBinary(path) == BinaryLoaded : loadText(path);
}

bool AuthenticationStore::loadText(const QString &path)
{
    // Cleared before the file is looked at, so a missing file counts as success with an empty
    // store, as on a first start.
    m_passwords.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Authentication : Could not read the file:" << path << "Error string:" << file.errorString();
        return false;
    }
    QMap<QString, QString> passwords;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // A blank line still carries its line feed, so an empty result means that the read failed.
        if (line.isEmpty()) {
            qCritical() << "Authentication : Could not read the file:" << path << "Error string:"
                        << file.errorString();
            return false;
        }
        const QStringList parts = QString::fromLatin1(line).split(QLatin1Char(';'));
        // Hexadecimal holds no ";", so a proper entry splits into exactly two parts. Blank lines
        // and lines with more separators are skipped silently.
        if (parts.size() != 2)
            continue;
        const QString name = parts.at(0).trimmed();
        if (name.startsWith(QLatin1Char('#')))
            continue;
        // trimmed() takes the line feed off the password. When a name occurs twice, the later line
        // wins.
        passwords.insert(decrypt(name), decrypt(parts.at(1).trimmed()));
    }
    m_passwords = passwords;
    return true;
}

bool AuthenticationStore::saveText(const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so leaving early
    // keeps the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCritical() << "Could not write to file:" << path << "Error string:" << file.errorString();
        return false;
    }
    // Anyone holding the program can decrypt the file: only its owner may read it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (auto it = m_passwords.cbegin(); it != m_passwords.cend(); ++it) {
        const QByteArray line = (encrypt(it.key()) + QLatin1Char(';') + encrypt(it.value()) + QLatin1Char('\n')).toLatin1();
        // Stopping is enough: QSaveFile remembers a write error and its commit() then fails.
        if (file.write(line) != line.size())
            break;
    }
    if (!commitSaveFile(file)) {
        qCritical() << "Could not write to file:" << path << "Error string:" << file.errorString();
        return false;
    }
    return true;
}

bool AuthenticationStore::saveBinary(const QString &path)
{
    // Opened in binary mode: a text mode would turn the stream's line feeds into CR LF on Windows.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "Could not write to file:" << path << "Error string:" << file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Sorted by encoded name, so the order differs from that of the text format, which follows the
    // plain names.
    QMap<QString, QString> encoded;
    for (auto it = m_passwords.cbegin(); it != m_passwords.cend(); ++it)
        encoded.insert(encrypt(it.key()), encrypt(it.value()));
    QDataStream out(&file);
    // Must precede the first value: the default version is that of the Qt in use, and the layout
    // could change with it. loadBinary() sets the same one.
    out.setVersion(BinaryStreamVersion);
    // The framework writes a map from its greatest key down to its smallest.
    out << BinaryMagic << BinaryRevision << encoded;
    if (out.status() != QDataStream::Ok || !commitSaveFile(file)) {
        qCritical() << "Could not write to file:" << path << "Error string:" << file.errorString();
        return false;
    }
    return true;
}

AuthenticationStore::BinaryRead AuthenticationStore::loadBinary(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Authentication : Could not read the file:" << path << "Error string:" << file.errorString();
        return BinaryNotOpened;
    }
    QDataStream in(&file);
    in.setVersion(BinaryStreamVersion);
    quint32 magic = 0;
    qint32 revision = 0;
    in >> magic >> revision;
    // A file that ends inside the eight header bytes sets the status, so it is refused even when
    // the magic number was read.
    if (in.status() != QDataStream::Ok || magic != BinaryMagic) {
        qCritical() << "File" << path << "corrupted - abort";
        return BinaryCorrupted;
    }
    // Revision 100 alone passes: 99 is too old, 101 too recent. The test comes before the map is
    // read, as another revision may lay it out differently.
    if (revision < BinaryRevision) {
        qCritical() << "File" << path << "revision" << revision << "too old - abort";
        return BinaryTooOld;
    }
    if (revision > BinaryRevision) {
        qCritical() << "File" << path << "revision" << revision << "too recent - abort";
        return BinaryTooRecent;
    }
    QMap<QString, QString> encoded;
    in >> encoded;
    if (in.status() != QDataStream::Ok) {
        qCritical() << "File" << path << "corrupted - abort";
        return BinaryCorrupted;
    }
    QMap<QString, QString> passwords;
    for (auto it = encoded.cbegin(); it != encoded.cend(); ++it)
        passwords.insert(decrypt(it.key()), decrypt(it.value()));
    // Assigned last, so each early return above leaves the store as it was.
    m_passwords = passwords;
    return BinaryLoaded;
}
