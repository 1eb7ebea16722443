// The stored-password cipher: known vectors in both directions (made outside this code from the
// format: CRC-16/X-25, zlib level 9 behind a big-endian length, SHA-1, chained XOR), and each way
// a cipher text is refused.

#include "stringcipher.h"

#include <QtTest>

Q_DECLARE_METATYPE(StringCipher::CompressionMode)
Q_DECLARE_METATYPE(StringCipher::IntegrityProtectionMode)
Q_DECLARE_METATYPE(StringCipher::Error)

namespace {
const quint64 Key = 0x0123456789ABCDEFULL;
}

class TestStringCipher : public QObject
{
    Q_OBJECT
private slots:
    void vectors_data();
    void vectors();
    void refusals_data();
    void refusals();
    void shortInputKeepsLastError();
    void noKey();
    void randomByteVaries();
};

void TestStringCipher::vectors_data()
{
    QTest::addColumn<quint64>("key");
    QTest::addColumn<int>("randomByte");
    QTest::addColumn<StringCipher::CompressionMode>("compression");
    QTest::addColumn<StringCipher::IntegrityProtectionMode>("integrity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("base64");

    QTest::newRow("short text, not compressed, checksum")
        << Key << 0x5A << StringCipher::CIPHER_COMPRESS_AUTO << StringCipher::CIPHER_INTEGRITY_CHECKSUM
        << "hello"
        << "AwK1TFq7uZDfsQ==";
    QTest::newRow("long text, compressed, checksum")
        << Key << 0xC3 << StringCipher::CIPHER_COMPRESS_AUTO << StringCipher::CIPHER_INTEGRITY_CHECKSUM
        << QString(64, QLatin1Char('a')) << "AwMsDUrDpOGC+85Ir4LprI+a+C3H";
    QTest::newRow("UTF-8 text, hash") << 0xFEDCBA9876543210ULL << 0x00 << StringCipher::CIPHER_COMPRESS_NEVER
                                      << StringCipher::CIPHER_INTEGRITY_HASH << QString::fromUtf8("pässwörd")
                                      << "AwQQ15Q/Vj/JJhnaIwBeiU6ieXPAXjH75L7dnL8KJOxU";
    QTest::newRow("no integrity block") << Key << 0x7F << StringCipher::CIPHER_COMPRESS_NEVER
                                        << StringCipher::CIPHER_INTEGRITY_NONE << "plain"
                                        << "AwCQLeoCDCc=";
    // The framework compresses nothing to its length alone, no zlib stream.
    QTest::newRow("empty text, always compressed") << Key << 0x11 << StringCipher::CIPHER_COMPRESS_ALWAYS
                                                   << StringCipher::CIPHER_INTEGRITY_CHECKSUM << ""
                                                   << "AwP+z7ozVBEy";
}

void TestStringCipher::vectors()
{
    QFETCH(quint64, key);
    QFETCH(int, randomByte);
    QFETCH(StringCipher::CompressionMode, compression);
    QFETCH(StringCipher::IntegrityProtectionMode, integrity);
    QFETCH(QString, text);
    QFETCH(QString, base64);

    StringCipher cipher(key);
    cipher.setCompressionMode(compression);
    cipher.setIntegrityProtectionMode(integrity);
    cipher.setRandomByteSource([randomByte] { return quint8(randomByte); });
    QCOMPARE(cipher.cipherTextToBase64(text), base64);
    QCOMPARE(cipher.lastError(), StringCipher::CIPHER_OK);

    // Deciphering reads the flags, so it needs no modes of its own.
    StringCipher reader(key);
    QCOMPARE(reader.decipherBase64ToText(base64), text);
    QCOMPARE(reader.lastError(), StringCipher::CIPHER_OK);
}

void TestStringCipher::refusals_data()
{
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<quint64>("key");
    QTest::addColumn<StringCipher::Error>("error");

    const QByteArray good = QByteArray::fromBase64("AwK1TFq7uZDfsQ==");
    QByteArray lastChanged = good;
    lastChanged[lastChanged.size() - 1] = char(lastChanged.at(lastChanged.size() - 1) ^ 0x01);
    QByteArray version2 = good;
    version2[0] = 2;
    QByteArray compressedChanged = QByteArray::fromBase64("AwMsDUrDpOGC+85Ir4LprI+a+C3H");
    compressedChanged[8] = char(compressedChanged.at(8) ^ 0x40);

    // Flagged compressed with no integrity block over a payload that is no compressed form.
    StringCipher plainWriter(Key);
    plainWriter.setCompressionMode(StringCipher::CIPHER_COMPRESS_NEVER);
    plainWriter.setIntegrityProtectionMode(StringCipher::CIPHER_INTEGRITY_NONE);
    QByteArray notCompressed = plainWriter.cipherTextToBytes(QStringLiteral("no zlib stream here"));
    notCompressed[1] = char(StringCipher::CIPHER_FLAG_COMPRESSED);

    QTest::newRow("payload byte changed") << lastChanged << Key << StringCipher::CIPHER_INTEGRITY_FAILED;
    QTest::newRow("compressed payload changed")
        << compressedChanged << Key << StringCipher::CIPHER_INTEGRITY_FAILED;
    QTest::newRow("compressed flag over plain bytes")
        << notCompressed << Key << StringCipher::CIPHER_INTEGRITY_FAILED;
    QTest::newRow("another key") << good << 0x1122334455667788ULL << StringCipher::CIPHER_INTEGRITY_FAILED;
    QTest::newRow("version 2") << version2 << Key << StringCipher::CIPHER_UNKNOWN_VERSION;
    QTest::newRow("checksum flag, no room for it")
        << QByteArray::fromHex("030211") << Key << StringCipher::CIPHER_INTEGRITY_FAILED;
    QTest::newRow("hash flag, no room for it")
        << QByteArray::fromHex("0304112233445566") << Key << StringCipher::CIPHER_INTEGRITY_FAILED;
}

void TestStringCipher::refusals()
{
    QFETCH(QByteArray, cipher);
    QFETCH(quint64, key);
    QFETCH(StringCipher::Error, error);

    StringCipher reader(key);
    if (error == StringCipher::CIPHER_UNKNOWN_VERSION)
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    QCOMPARE(reader.decipherBytesToText(cipher), QString());
    QCOMPARE(reader.lastError(), error);
    QCOMPARE(reader.decipherBase64ToText(QString::fromLatin1(cipher.toBase64())), QString());
}

void TestStringCipher::shortInputKeepsLastError()
{
    StringCipher reader(Key);
    QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    reader.decipherBytes(QByteArray::fromHex("020000"));
    QCOMPARE(reader.lastError(), StringCipher::CIPHER_UNKNOWN_VERSION);
    for (const QString &input : {QString(), QStringLiteral("AwI=")}) {
        QCOMPARE(reader.decipherBase64ToText(input), QString());
        QCOMPARE(reader.lastError(), StringCipher::CIPHER_UNKNOWN_VERSION);
    }
}

void TestStringCipher::noKey()
{
    StringCipher cipher;
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(cipher.cipherTextToBase64("x"), QString());
    QCOMPARE(cipher.lastError(), StringCipher::CIPHER_NO_KEY);
    StringCipher other;
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(other.decipherBase64ToText("AwK1TFq7uZDfsQ=="), QString());
    QCOMPARE(other.lastError(), StringCipher::CIPHER_NO_KEY);
}

void TestStringCipher::randomByteVaries()
{
    StringCipher cipher(Key);
    QSet<QString> seen;
    for (int i = 0; i < 16; ++i) {
        const QString text = cipher.cipherTextToBase64(QStringLiteral("same text"));
        QCOMPARE(cipher.decipherBase64ToText(text), QStringLiteral("same text"));
        seen.insert(text);
    }
    QVERIFY2(seen.size() > 1, "every cipher text alike: the random byte does not vary");
}

QTEST_APPLESS_MAIN(TestStringCipher)
#include "tst_stringcipher.moc"
