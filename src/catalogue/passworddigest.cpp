/*
 * Makes and checks salted PBKDF2-SHA256 password digests held as one line of text. Making one
 * draws a random salt, derives the key and joins marker, count, salt and key with '$'. Checking
 * splits that text, derives a key again with the stored salt and count, and compares the two. The
 * one piece of shared state is the atomic iteration count for new digests.
 */
#include "passworddigest.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <atomic>

namespace {

const char *Marker = "pbkdf2-sha256";
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
constexpr int MaxIterations = 10000000; // a stored count beyond it is not a digest of ours
std::atomic<int> newDigestIterations{PasswordDigest::DefaultIterations};

QByteArray deriveKey(const QString &clearPassword, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, clearPassword.toUtf8(), salt,
                                              iterations, KeyBytes);
}

struct Parts
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// Accepts exactly four fields. '$' is not in the base64 alphabet, so it can't occur inside the
// salt or key. The parts may be partly filled when this returns false.
bool split(const QString &stored, Parts &parts)
{
    const QStringList fields = stored.split(QLatin1Char('$'));
    if (fields.size() != 4 || fields.at(0) != QLatin1String(Marker))
        return false;
    bool ok = false;
    parts.iterations = fields.at(1).toInt(&ok);
    // The count comes from stored text, so it is bounded before anyone derives a key with it; a
    // huge one would keep verify busy for a very long time.
    if (!ok || parts.iterations <= 0 || parts.iterations > MaxIterations)
        return false;
    const auto decoded = [](const QString &text, QByteArray &out) {
        auto result =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        out = result.decoded;
        return result.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !out.isEmpty();
    };
    return decoded(fields.at(2), parts.salt) && decoded(fields.at(3), parts.key) &&
           parts.key.size() == KeyBytes;
}

// Compares without leaving early, so the time taken tells nothing about the stored key.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

namespace PasswordDigest {

int iterations()
{
    return newDigestIterations.load();
}

void setIterations(int count)
{
    // Clamped to the range split accepts, so digests made with this count can be read back: 0 is
    // stored as 1.
    newDigestIterations.store(qBound(1, count, MaxIterations));
}

QString make(const QString &clearPassword)
{
    return make(clearPassword, iterations());
}

QString make(const QString &clearPassword, int iterations)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // fillRange counts 32-bit words, hence 16 / 4 = 4; SaltBytes must stay a multiple of 4 or the
    // tail would be left uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / 4);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(Marker))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()))
        .arg(QString::fromLatin1(deriveKey(clearPassword, salt, iterations).toBase64()));
}

bool isDigest(const QString &stored)
{
    Parts parts;
    return split(stored, parts);
}

bool verify(const QString &stored, const QString &clearPassword)
{
    Parts parts;
    if (!split(stored, parts))
        return false;
    return sameBytes(deriveKey(clearPassword, parts.salt, parts.iterations), parts.key);
}

} // namespace PasswordDigest
