/*
 * Encrypts and decrypts byte arrays through two OpenSSL contexts that the caller supplies.
 * initialise() has to succeed first; after that encrypt() and decrypt() only rewind their context
 * and run it. The class has no fields, so whatever carries over between calls sits in the
 * contexts, and two threads must not use one context at the same time.
 */
#include "storecipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

constexpr int KeyLength = 32;
constexpr int SaltLength = 8;
constexpr int Iterations = 5;
constexpr int BlockLength = 16;

} // namespace

bool StoreCipher::initialise(const QByteArray &passPhrase, const QByteArray &salt, EVP_CIPHER_CTX *encryption,
                             EVP_CIPHER_CTX *decryption)
{
    // EVP_BytesToKey takes no salt length and reads eight bytes, so a shorter salt must be stopped
    // here.
    if (salt.size() != SaltLength || !encryption || !decryption)
        return false;
    unsigned char key[EVP_MAX_KEY_LENGTH];
    unsigned char iv[EVP_MAX_IV_LENGTH];
    const int keyLength = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(),
                                         reinterpret_cast<const unsigned char *>(salt.constData()),
                                         reinterpret_cast<const unsigned char *>(passPhrase.constData()),
                                         passPhrase.size(), Iterations, key, iv);
    // The chain stops at the first failure, which can leave one context prepared and the other
    // not; after false, use neither.
    const bool ready = keyLength == KeyLength
                       && EVP_EncryptInit_ex(encryption, EVP_aes_256_cbc(), nullptr, key, iv) == 1
                       && EVP_DecryptInit_ex(decryption, EVP_aes_256_cbc(), nullptr, key, iv) == 1;
    // Reached on failure too, because the result is kept in a variable instead of returned early.
    // A plain memset of buffers about to die could be optimised away.
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(iv, sizeof iv);
    return ready;
}

QByteArray StoreCipher::encrypt(EVP_CIPHER_CTX *context, const QByteArray &plain) const
{
    // Null arguments keep the context's cipher, key and IV and restart from them.
    if (EVP_EncryptInit_ex(context, nullptr, nullptr, nullptr, nullptr) != 1)
        return QByteArray();
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 plain bytes become 32 within a
    // buffer of 36, and 16 also become 32.
    QByteArray out(plain.size() + BlockLength, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int last = 0;
    if (EVP_EncryptUpdate(context, bytes, &written, reinterpret_cast<const unsigned char *>(plain.constData()),
                          plain.size())
            != 1
        || EVP_EncryptFinal_ex(context, bytes + written, &last) != 1)
        return QByteArray();
    out.truncate(written + last);
    return out;
}

QByteArray StoreCipher::decrypt(EVP_CIPHER_CTX *context, const QByteArray &cipher) const
{
    if (EVP_DecryptInit_ex(context, nullptr, nullptr, nullptr, nullptr) != 1)
        return QByteArray();
    QByteArray out(cipher.size() + BlockLength, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    // With padding on, the last whole block is held back for the final step. If that step fails on
    // 32 cipher bytes, the first 16 decrypted bytes are still returned.
    if (EVP_DecryptUpdate(context, bytes, &written, reinterpret_cast<const unsigned char *>(cipher.constData()),
                          cipher.size())
        != 1) {
        return QByteArray();
    }
    int last = 0;
    // A wrong padding (damaged text, other key) keeps the bytes decrypted so far.
    if (EVP_DecryptFinal_ex(context, bytes + written, &last) != 1)
        last = 0;
    out.truncate(written + last);
    return out;
}
