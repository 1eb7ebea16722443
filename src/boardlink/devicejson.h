#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Building blocks of the device's JSON fragments (JZKDevice::append*JSON*).
// Every value written is a JSON string: numbers as decimal text, flags as
// "true" / "false".
namespace DeviceJson {

QString number(qint64 value);
QString flag(bool value);

// The values of one status entry: "errors" (status 3 and 19) or "states"
// (any other), one text per byte, or for status 18 one per whole group of
// four bytes read as a 32-bit number, most significant byte first (no key
// when no group is whole). False and nothing added when the entry holds no
// byte or the status is outside 0..19.
bool appendStatusValues(QJsonObject &obj, int status, const QByteArray &bytes);

} // namespace DeviceJson
