#pragma once

// A small symmetric cipher for short texts under a 64-bit key: optional compression, a checksum
// or a SHA-1 hash of the payload, one random byte so that equal texts encipher differently, and a
// chained XOR with the key's bytes. Cipher text: version byte 3, flags byte, enciphered body.

#include <QByteArray>
#include <QString>

#include <functional>

class StringCipher
{
public:
    enum CompressionMode { CIPHER_COMPRESS_AUTO = 0, CIPHER_COMPRESS_ALWAYS = 1, CIPHER_COMPRESS_NEVER = 2 };
    enum IntegrityProtectionMode {
        CIPHER_INTEGRITY_NONE = 0,
        CIPHER_INTEGRITY_CHECKSUM = 1,
        CIPHER_INTEGRITY_HASH = 2
    };
    enum Error { CIPHER_OK = 0, CIPHER_NO_KEY = 1, CIPHER_UNKNOWN_VERSION = 2, CIPHER_INTEGRITY_FAILED = 3 };
    enum Flag { CIPHER_FLAG_COMPRESSED = 0x01, CIPHER_FLAG_CHECKSUM = 0x02, CIPHER_FLAG_HASH = 0x04 };
    static constexpr char Version = 3;

    // Where the random byte of each cipher text comes from (tests fix it to get known vectors).
    using RandomByteSource = std::function<quint8()>;

    StringCipher();
    explicit StringCipher(quint64 key);

    void useKey(quint64 key);
    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_integrityMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_integrityMode; }
    void setRandomByteSource(RandomByteSource source);
    Error lastError() const { return m_lastError; }

    QByteArray cipherBytes(const QByteArray &plain);
    QByteArray cipherTextToBytes(const QString &text);
    QString cipherTextToBase64(const QString &text);
    QString cipherBytesToBase64(const QByteArray &plain);

    QByteArray decipherBytes(const QByteArray &cipher);
    QByteArray decipherBase64ToBytes(const QString &base64);
    QString decipherBase64ToText(const QString &base64);
    QString decipherBytesToText(const QByteArray &cipher);

private:
    void fillKeyBytes();

    quint64 m_key = 0;
    QByteArray m_keyBytes;
    CompressionMode m_compressionMode = CIPHER_COMPRESS_AUTO;
    IntegrityProtectionMode m_integrityMode = CIPHER_INTEGRITY_CHECKSUM;
    Error m_lastError = CIPHER_OK;
    RandomByteSource m_randomByte;
};
