#include "stringcipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>

namespace {
const int ChecksumSize = 2;
const int HashSize = 20;

quint8 systemRandomByte()
{
    return quint8(QRandomGenerator::global()->generate() & 0xFF);
}

QByteArray sha1(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}
} // namespace

StringCipher::StringCipher() : m_randomByte(&systemRandomByte) {}

StringCipher::StringCipher(quint64 key) : StringCipher()
{
    useKey(key);
}

void StringCipher::useKey(quint64 key)
{
    m_key = key;
    fillKeyBytes();
}

void StringCipher::fillKeyBytes()
{
    m_keyBytes.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyBytes[i] = char((m_key >> (8 * i)) & 0xFF);
}

void StringCipher::setRandomByteSource(RandomByteSource source)
{
    m_randomByte = source ? std::move(source) : RandomByteSource(&systemRandomByte);
}

QByteArray StringCipher::cipherBytes(const QByteArray &plain)
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        m_lastError = CIPHER_NO_KEY;
        return QByteArray();
    }

    QByteArray payload = plain;
    char flags = 0;
    if (m_compressionMode == CIPHER_COMPRESS_ALWAYS) {
        payload = qCompress(payload, 9);
        flags |= CIPHER_FLAG_COMPRESSED;
    } else if (m_compressionMode == CIPHER_COMPRESS_AUTO) {
        const QByteArray compressed = qCompress(payload, 9);
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= CIPHER_FLAG_COMPRESSED;
        }
    }

    QByteArray block;
    if (m_integrityMode == CIPHER_INTEGRITY_CHECKSUM) {
        flags |= CIPHER_FLAG_CHECKSUM;
        const quint16 sum = qChecksum(payload.constData(), uint(payload.size()));
        block.append(char(sum >> 8)).append(char(sum & 0xFF));
    } else if (m_integrityMode == CIPHER_INTEGRITY_HASH) {
        flags |= CIPHER_FLAG_HASH;
        block = sha1(payload);
    }

    QByteArray body;
    body.reserve(1 + block.size() + payload.size());
    body.append(char(m_randomByte())).append(block).append(payload);

    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        body[i] = char(body.at(i) ^ m_keyBytes.at(i % 8) ^ previous);
        previous = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(Version).append(flags).append(body);
    m_lastError = CIPHER_OK;
    return result;
}

QByteArray StringCipher::decipherBytes(const QByteArray &cipher)
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        m_lastError = CIPHER_NO_KEY;
        return QByteArray();
    }
    if (cipher.size() < 3)
        return QByteArray();
    if (cipher.at(0) != Version) {
        m_lastError = CIPHER_UNKNOWN_VERSION;
        qWarning("Invalid version or not a cyphertext.");
        return QByteArray();
    }

    const char flags = cipher.at(1);
    QByteArray body = cipher.mid(2);
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char current = body.at(i);
        body[i] = char(current ^ m_keyBytes.at(i % 8) ^ previous);
        previous = current;
    }
    body.remove(0, 1);

    QByteArray payload;
    if (flags & CIPHER_FLAG_CHECKSUM) {
        if (body.size() < ChecksumSize) {
            m_lastError = CIPHER_INTEGRITY_FAILED;
            return QByteArray();
        }
        const quint16 stored = quint16((quint8(body.at(0)) << 8) | quint8(body.at(1)));
        payload = body.mid(ChecksumSize);
        if (qChecksum(payload.constData(), uint(payload.size())) != stored) {
            m_lastError = CIPHER_INTEGRITY_FAILED;
            return QByteArray();
        }
    } else if (flags & CIPHER_FLAG_HASH) {
        if (body.size() < HashSize) {
            m_lastError = CIPHER_INTEGRITY_FAILED;
            return QByteArray();
        }
        payload = body.mid(HashSize);
        if (sha1(payload) != body.left(HashSize)) {
            m_lastError = CIPHER_INTEGRITY_FAILED;
            return QByteArray();
        }
    } else {
        payload = body;
    }

    if (flags & CIPHER_FLAG_COMPRESSED) {
        // A compressed empty text is the length 0 alone; any other empty result is damage.
        const bool declaresContent = payload.size() < 4 || qFromBigEndian<quint32>(payload.constData()) != 0;
        payload = qUncompress(payload);
        if (payload.isEmpty() && declaresContent) {
            m_lastError = CIPHER_INTEGRITY_FAILED;
            return QByteArray();
        }
    }

    m_lastError = CIPHER_OK;
    return payload;
}

QByteArray StringCipher::cipherTextToBytes(const QString &text)
{
    return cipherBytes(text.toUtf8());
}

QString StringCipher::cipherTextToBase64(const QString &text)
{
    return cipherBytesToBase64(text.toUtf8());
}

QString StringCipher::cipherBytesToBase64(const QByteArray &plain)
{
    const QByteArray cipher = cipherBytes(plain);
    if (cipher.isEmpty())
        return QString(QLatin1String(""));
    return QString::fromLatin1(cipher.toBase64());
}

QByteArray StringCipher::decipherBase64ToBytes(const QString &base64)
{
    return decipherBytes(QByteArray::fromBase64(base64.toLatin1()));
}

QString StringCipher::decipherBase64ToText(const QString &base64)
{
    return QString::fromUtf8(decipherBase64ToBytes(base64));
}

QString StringCipher::decipherBytesToText(const QByteArray &cipher)
{
    return QString::fromUtf8(decipherBytes(cipher));
}
