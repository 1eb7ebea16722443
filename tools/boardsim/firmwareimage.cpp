/*
 * Checks firmware files and builds ones that pass the same check. checkHeader and verify both
 * start with byteOrder, which settles the length and the byte order before any other word is read.
 * verify then compares the size, then the CRC, and fills in the version last, so a refused file
 * leaves *version untouched. The one thing kept between calls is the CRC table.
 */
#include "firmwareimage.h"

#include <QtEndian>

namespace FirmwareImage {

// Bytewise table lookup, lowest bit first, starting from all ones and inverted at the end: an
// empty array gives 0, the text 123456789 gives 0xCBF43926.
quint32 crc32(const QByteArray &data)
{
    static quint32 table[256];
    // The initialiser of a local static runs once, so the table is filled on the first call and is
    // complete before it is read.
    static const bool ready = [] {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        return true;
    }();
    Q_UNUSED(ready);
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data)
        crc = table[(crc ^ quint8(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Checks no bounds: the file must hold 4 * index + 4 bytes, which byteOrder assures for the whole
// header.
static quint32 word(const QByteArray &file, int index, bool bigEndian)
{
    const uchar *p = reinterpret_cast<const uchar *>(file.constData()) + 4 * index;
    return bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
}

static bool byteOrder(const QByteArray &file, bool *big, QString *reason)
{
    if (file.size() < HeaderSize) {
        *reason = QStringLiteral("file of %1 bytes is shorter than its header").arg(file.size());
        return false;
    }
    *big = word(file, 0, false) != FileId;
    if (*big && word(file, 0, true) != FileId) {
        *reason = QStringLiteral("wrong file id 0x%1").arg(word(file, 0, false), 8, 16, QLatin1Char('0'));
        return false;
    }
    return true;
}

bool checkHeader(const QByteArray &header, quint32 *payloadSize, QString *reason)
{
    bool big = false;
    if (!byteOrder(header, &big, reason))
        return false;
    *payloadSize = word(header, 1, big);
    return true;
}

bool verify(const QByteArray &file, QString *version, QString *reason)
{
    bool big = false;
    if (!byteOrder(file, &big, reason))
        return false;
    const QByteArray payload = file.mid(HeaderSize);
    if (word(file, 1, big) != quint32(payload.size())) {
        *reason = QStringLiteral("header size %1 but %2 payload bytes").arg(word(file, 1, big)).arg(payload.size());
        return false;
    }
    const quint32 crc = crc32(payload);
    if (word(file, 6, big) != crc) {
        *reason = QStringLiteral("payload CRC 0x%1, header says 0x%2")
                      .arg(crc, 8, 16, QLatin1Char('0'))
                      .arg(word(file, 6, big), 8, 16, QLatin1Char('0'));
        return false;
    }
    // One byte per part, the top byte dropped: 0x00010203 reads as 1.2.3.
    const quint32 v = word(file, 9, big);
    *version = QStringLiteral("%1.%2.%3").arg((v >> 16) & 0xFF).arg((v >> 8) & 0xFF).arg(v & 0xFF);
    return true;
}

QByteArray build(const QByteArray &payload, quint32 appVersion, bool bigEndian)
{
    QByteArray file(HeaderSize, '\0');
    const quint32 crc = crc32(payload);
    const quint32 words[] = {FileId, quint32(payload.size()), quint32(payload.size()), 0,
                             0x08002C00, quint32(payload.size()), crc, crc, 0x4A5A4B31,
                             appVersion, 0x20012017, 0x00010000};
    // Only the first words are filled in; the rest of the header keeps its zeros.
    for (int i = 0; i < int(sizeof(words) / sizeof(words[0])); ++i) {
        uchar *p = reinterpret_cast<uchar *>(file.data()) + 4 * i;
        if (bigEndian)
            qToBigEndian(words[i], p);
        else
            qToLittleEndian(words[i], p);
    }
    return file + payload;
}

} // namespace FirmwareImage
