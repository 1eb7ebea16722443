#pragma once

#include <QByteArray>
#include <QString>

// The board's check of an uploaded firmware file: a 256-byte header of 64 32-bit words in one
// byte order (word 0 the identifier 0x12343637, which gives the order), then the payload.
// The board takes the file when the identifier reads in either order, word 1 (compressed size)
// equals the payload's length and word 6 (crc file) is the CRC-32 of the payload.
namespace FirmwareImage {
constexpr int HeaderSize = 256;
constexpr quint32 FileId = 0x12343637;

quint32 crc32(const QByteArray &data);
// The header alone (the first 256 bytes): the identifier in either byte order; *payloadSize
// is word 1, the size the payload must have.
bool checkHeader(const QByteArray &header, quint32 *payloadSize, QString *reason);
// True when the file passes; *version is word 9 (app fw version) as "major.minor.patch".
bool verify(const QByteArray &file, QString *version, QString *reason);
// A file that passes, for tests and tools: the header with the payload's sizes and CRC.
QByteArray build(const QByteArray &payload, quint32 appVersion, bool bigEndian = false);
}
