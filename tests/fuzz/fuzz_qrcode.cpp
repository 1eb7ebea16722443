// Drives the reading of a scanned QR code's text from bytes, as the camera's decoder hands it to
// the facade: a text that is read must give a batch of exactly its count of transmitters, each
// code 18 lower-case hexadecimal digits ending in the base code.
#include "boarduserlistmodel.h"
#include "boarduser.h"
#include "qrcodetext.h"
#include "fuzzsupport.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QrCodeText qr;
    if (!QrCodeText::parse(text, &qr)) {
        fuzz::check(qr.baseCode.isEmpty() && qr.count == 0);
        return 0;
    }
    fuzz::check(qr.count >= 1 && qr.count <= BoardUserListModel::MaxQrBatch);
    fuzz::check(!qr.baseCode.isEmpty() && qr.baseCode.size() <= QrCodeText::MaxBaseCodeLength);

    BoardUserListModel batch;
    fuzz::check(batch.addFromQrCode(qr.baseCode, qr.count, qr.modelName, 3));
    fuzz::check(batch.count() == qr.count);
    static const QRegularExpression code(QStringLiteral("^[0-9a-f]{18}$"));
    const QString base = qr.baseCode.rightJustified(16, QLatin1Char('0'));
    for (int row = 0; row < batch.count(); ++row) {
        const BoardUser *user = batch.getItem(row);
        fuzz::check(code.match(user->code()).hasMatch() && user->code().endsWith(base));
        fuzz::check(user->codeType() == BoardUser::codeTypeForModel(qr.modelName));
    }
    return 0;
}
