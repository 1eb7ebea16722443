#pragma once

#include <QString>

// The text of a transmitter batch's QR code: the base code, the count and the transmitter model
// name joined by "_". Read apart from the facade so the reading can be driven on its own.
struct QrCodeText
{
    QString baseCode; // lower-case hexadecimal, 1 to MaxBaseCodeLength digits
    int count = 0;    // 1 to BoardUserListModel::MaxQrBatch
    QString modelName; // a transmitter model the code tables know

    // The longest base code a QR text may carry: the codes are 16 hexadecimal digits after the
    // batch counter.
    static constexpr int MaxBaseCodeLength = 16;

    // Reads text into *out; false, with a warning that names no code, when it is refused
    // (fewer than three fields, a base code or count out of its form, an unknown model).
    static bool parse(const QString &text, QrCodeText *out);
};
