// Drives the checks of a firmware file (.upd), which comes from the firmware folder or from an
// FTP server: the header read, the whole-file check, the header's log lines and the piece
// count; and the same bytes as a requested firmware file name.
#include "jzkupload.h"
#include "fuzzsupport.h"

#include <QDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));

    JZKFirmware::Header header;
    const bool readable = JZKFirmware::readHeader(file, &header);
    fuzz::check(!readable || file.size() >= JZKFirmware::HeaderSize);
    if (readable)
        fuzz::check(JZKFirmware::headerLines(header).size() == JZKFirmware::WORD_BOOT_DATE + 1);

    JZKFirmware::Header checked;
    const JZKFirmware::FileCheck result = JZKFirmware::checkFile(file, &checked);
    fuzz::check(JZKFirmware::checkText(result) != nullptr);
    if (result == JZKFirmware::CHECK_OK) {
        fuzz::check(readable);
        fuzz::check(file.size() >= JZKFirmware::MinFileSize && file.size() <= JZKFirmware::MaxFileSize);
        fuzz::check(JZKFirmware::crc32(file.mid(JZKFirmware::HeaderSize)) == checked.words[JZKFirmware::WORD_CRC_FILE]);
        fuzz::check(JZKFirmware::pieceCount(file.size()) * qint64(JZKFirmware::PieceSize) >= file.size());
    }

    // As a file name: a path is never made of anything but a bare ".upd" name.
    const QString name = QString::fromUtf8(file);
    const QString path = JZKFirmware::firmwarePath(QStringLiteral("/firmwares"), name);
    if (!path.isEmpty()) {
        fuzz::check(JZKFirmware::isFirmwareName(name));
        fuzz::check(path.startsWith(QStringLiteral("/firmwares/")));
        fuzz::check(!path.mid(11).contains(QLatin1Char('/')));
    }
    return 0;
}
