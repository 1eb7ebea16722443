/*
 * Three helpers build on each other: payload() makes repeatable bytes, build() puts a header in
 * front of them and write() stores the result on disk. Each fault spoils one thing and leaves the
 * rest fitting, so a test can tell which check refused the file.
 */
#ifndef TST_UPLOAD_FILES_H
#define TST_UPLOAD_FILES_H

// Builds firmware files for the upload tests: a 256-byte header whose sizes
// and CRC fit the payload, unless a fault is asked for.

#include "jzkupload.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace TestUpd {

enum Fault { NoFault, WrongId, WrongSizeWord, WrongCrcWord, CorruptPayload };

// The sequence depends on the seed alone, so a test can build the same bytes again and compare
// them with what arrived.
inline QByteArray payload(int size, int seed = 1)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 0x9E3779B9u * quint32(seed);
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

inline QByteArray build(const QByteArray &body, quint32 appVersion = 0x00010000,
                        bool bigEndian = false, Fault fault = NoFault)
{
    using namespace JZKFirmware;
    quint32 words[HeaderWords] = {};
    const quint32 size = quint32(body.size());
    const quint32 crc = crc32(body);
    words[WORD_ID] = fault == WrongId ? 0x12345678u : FileId;
    words[WORD_COMPRESSED_SIZE] = fault == WrongSizeWord ? size + 1 : size;
    words[WORD_UNCOMPRESSED_SIZE] = size;
    words[WORD_FLASH_ADDRESS] = 0x08002C00u;
    words[WORD_SIZE] = size;
    words[WORD_CRC_FILE] = fault == WrongCrcWord ? ~crc : crc;
    words[WORD_CRC_PROGRAM] = crc;
    words[WORD_APP_ID] = 0x4A5A4B42u;
    words[WORD_APP_FW_VERSION] = appVersion;
    words[WORD_APP_FW_DATE] = 0x20012017u;
    words[WORD_APP_HW_VERSION] = 0x00010000u;

    QByteArray file(HeaderSize, '\0');
    auto *p = reinterpret_cast<uchar *>(file.data());
    for (int i = 0; i < HeaderWords; ++i) {
        if (bigEndian)
            qToBigEndian<quint32>(words[i], p + 4 * i);
        else
            qToLittleEndian<quint32>(words[i], p + 4 * i);
    }
    file += body;
    // Both CRC words come from the intact body, so changing its middle byte breaks the match: with
    // 1000 bytes that is file offset 256 + 500 = 756. An empty body has no byte to change and the
    // file stays valid.
    if (fault == CorruptPayload && !body.isEmpty())
        file[HeaderSize + body.size() / 2] = char(file[HeaderSize + body.size() / 2] ^ 0x5A);
    return file;
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace TestUpd

#endif // TST_UPLOAD_FILES_H
