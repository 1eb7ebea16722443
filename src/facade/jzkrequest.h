#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// How the facade's requests and answers look on the wire, with no I/O: the query of a request
// and the JSON payload of an answer. Kept apart from the facade so they are tested from tables.
namespace JzkRequest {

using Param = QPair<QString, QString>;
using ParamList = QList<Param>;

// A value as it goes into a query: percent-encoded, except for the characters a query value
// may hold as they are (letters, digits, "-._~" and "/:" for serial port names), so every valid
// value is written unchanged while "&", "=", "#", "%", "+", blanks and non-ASCII text can never
// split or extend the query.
QString encodeValue(const QString &value);

// "&name=value" pairs of a prepared parameter text ("&a=1&b=2"); empty chunks are skipped and a
// chunk without "=" is a name with an empty value.
ParamList splitParams(const QString &prepared);

// path + "?sessionid=" + session + "&cat=" + category, then "&" + name + "=" + value for each
// parameter in order; every value (session id and category included) encoded as above.
QString buildPath(const QString &path, const QString &sessionId, const QString &category,
                  const ParamList &params = ParamList());

// The JSON payload of a back-end answer: the bytes up to the first NUL, read as Latin-1; the text
// between the end of the opening "<response ...>" tag and the start of the last "</response>".
// Nothing inside the payload is taken for a tag, so JSON strings holding "<" and ">" stay whole.
// An answer without that envelope is returned trimmed, as it stands.
QString answerPayload(const QByteArray &data);

} // namespace JzkRequest
