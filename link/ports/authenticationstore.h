#pragma once

#include "storecipher.h"

#include <QMap>
#include <QString>

#include <memory>

// The session passwords of Bluetooth signs, one per advertised device name, kept encrypted
// in a file of the data directory. In the text format each line holds the encoded name,
// ";" and the encoded password, in ascending order of the name; an encoded value is the
// Latin-1 text with one NUL byte, encrypted and written as upper-case hexadecimal.
//
// The cipher's pass phrase (39 bytes) and salt (8 bytes) are the settings
// "session/storePassPhrase" and "session/storeSalt"; missing or of another length they are
// the built-in values, so files written with the defaults open on every machine.
// Nothing of a password, of the pass phrase or of the salt reaches a log line.
class AuthenticationStore
{
public:
    // Magic number and revision of the binary format.
    static constexpr quint32 BinaryMagic = 0xA1B2C3D4;
    static constexpr qint32 BinaryRevision = 100;

    // Outcome of reading the binary format.
    enum BinaryRead { BinaryNotOpened = 0, BinaryLoaded = 1, BinaryTooOld = 2, BinaryTooRecent = 3, BinaryCorrupted = 4 };

    // Sets up the cipher, then reads `path` in the text format whatever `binary` says;
    // `binary` selects the format of save() and load().
    AuthenticationStore(const QString &path, bool binary);
    // The same with a cipher of the caller's (tests make one whose set-up fails).
    AuthenticationStore(const QString &path, bool binary, std::unique_ptr<StoreCipher> cipher);
    ~AuthenticationStore();
    AuthenticationStore(const AuthenticationStore &) = delete;
    AuthenticationStore &operator=(const AuthenticationStore &) = delete;

    QString path() const { return m_path; }
    bool isCipherUsable() const { return m_cipher != nullptr; }

    // The stored password of `device`, "" when none.
    QString password(const QString &device) const;
    void setPassword(const QString &device, const QString &password);
    void removePassword(const QString &device);

    // Writes the whole store atomically in the selected format; false, with the old file
    // kept, when the cipher is unusable or the file cannot be written whole.
    bool save(const QString &path);
    // Reads `path` in the selected format; false when the cipher is unusable or the file
    // cannot be read (the store is then empty) or, in the binary format, is refused (the
    // store is then unchanged).
    bool load(const QString &path);

    // Both return their argument unchanged while the cipher is unusable.
    QString encrypt(const QString &text) const;
    QString decrypt(const QString &hex) const;

private:
    bool loadText(const QString &path);
    BinaryRead loadBinary(const QString &path);
    bool saveText(const QString &path);
    bool saveBinary(const QString &path);
    void setUpCipher();

    QString m_path;
    bool m_binary;
    std::unique_ptr<StoreCipher> m_cipher;
    EVP_CIPHER_CTX *m_encryption = nullptr;
    EVP_CIPHER_CTX *m_decryption = nullptr;
    QMap<QString, QString> m_passwords;
};
