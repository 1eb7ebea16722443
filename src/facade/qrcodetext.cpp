/*
 * Splits the text of a QR code at "_" and accepts it only when base code, count and model name all
 * pass their checks. The result is written after the last check, so a refused text leaves the
 * caller's object as it was.
 */
#include "qrcodetext.h"

#include "boarduser.h"
#include "boarduserlistmodel.h"

#include <QRegularExpression>
#include <QStringList>

static const char *TAG = "JZKConnect";

bool QrCodeText::parse(const QString &text, QrCodeText *out)
{
    // The text names codes that open a gate: a log shows only its length.
    const QStringList fields = text.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    // Empty parts are kept so that fields cannot shift: "_5_X" has an empty base code and is
    // refused below. Fields after the third are ignored.
    if (fields.size() < 3) {
        qWarning("[%s]: qrcodeCaptured: Cannot obtain all the tokens! (%i characters)", TAG, text.size());
        return false;
    }
    // Anchored as a whole: "$" would also match before a final line end, letting one through.
    static const QRegularExpression hexCode(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]+")));
    const QString baseCode = fields.at(0).toLower();
    bool countOk = false;
    // Text that is no decimal number, an empty field included, clears countOk and is refused with
    // the range check.
    const int count = fields.at(1).toInt(&countOk, 10);
    const QString modelName = fields.at(2);
    if (baseCode.size() > MaxBaseCodeLength || !hexCode.match(baseCode).hasMatch()) {
        qWarning("[%s]: qrcodeCaptured: QR code refused, the base code is not 1 to %i hexadecimal digits",
                 TAG, MaxBaseCodeLength);
        return false;
    }
    if (!countOk || count < 1 || count > BoardUserListModel::MaxQrBatch) {
        qWarning("[%s]: qrcodeCaptured: QR code refused, the count is not 1 to %i", TAG,
                 BoardUserListModel::MaxQrBatch);
        return false;
    }
    // A negative code type marks a model name the tables do not know.
    if (BoardUser::codeTypeForModel(modelName) < 0) {
        qWarning("[%s]: qrcodeCaptured: QR code refused, unknown transmitter model \"%s\"", TAG,
                 qUtf8Printable(modelName));
        return false;
    }
    // With a known model M, "00AF_5_M" ends as base code "00af", count 5 and model name "M".
    out->baseCode = baseCode;
    out->count = count;
    out->modelName = modelName;
    return true;
}
