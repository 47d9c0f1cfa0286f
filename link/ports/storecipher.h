#pragma once

#include <QByteArray>

#include <openssl/ossl_typ.h>

// AES-256-CBC with the standard block padding over OpenSSL's EVP interface. The key and IV
// come from EVP_BytesToKey (SHA-1, 5 iterations) over a pass phrase and an 8-byte salt; they
// live only inside the two contexts that initialise() prepares, and every encryption or
// decryption starts again from them, so one text always gives one cipher text.
class StoreCipher
{
public:
    virtual ~StoreCipher() = default;

    // Derives key and IV and prepares both contexts. False when the salt is not 8 bytes,
    // the derived key is not 32 bytes or OpenSSL refuses a step.
    virtual bool initialise(const QByteArray &passPhrase, const QByteArray &salt, EVP_CIPHER_CTX *encryption,
                            EVP_CIPHER_CTX *decryption);

    // The cipher bytes of `plain`; empty when OpenSSL fails.
    QByteArray encrypt(EVP_CIPHER_CTX *context, const QByteArray &plain) const;
    // The plain bytes of `cipher`. Bytes that do not decrypt whole (damaged text, other key)
    // give what the decryption produced before the failure, never more.
    QByteArray decrypt(EVP_CIPHER_CTX *context, const QByteArray &cipher) const;
};
