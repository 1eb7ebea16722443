#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The three byte forms every answer of the web services takes (the XML envelope, the file
// answer and the not-found answer), their escaping, the JSON payload form and the static-file
// path rule. Pure functions: any request thread may call them at once.

// Envelope states.
extern const char *const StateOk;
extern const char *const StateFail;
extern const char *const StateDeny;

// Plain-text payloads.
extern const char *const InvalidParameters;
extern const char *const InvalidSession;
extern const char *const InvalidLogin;

// Replaces every UTF-16 unit of 128 and above, and every unit found in extra, by "&#N;".
// The envelope says UTF-8 but goes out as single bytes, so nothing above 127 may stay.
QString escapeXmlChars(const QString &text, const QString &extra = QString());

// The XML envelope: HTTP head and <response state="..." version="1.1" >payload</response>.
QByteArray buildXmlResponse(const QString &state, const QString &payload);

// The answer for a path that has no file.
QByteArray buildNotFoundResponse();

// The answer carrying a static file's bytes.
QByteArray buildFileResponse(const QByteArray &content, const QString &mimeType);

// The text after the last "." of a path, or an empty text.
QString fileExtension(const QString &path);

// The MIME type for a (case-sensitive) extension.
QString mimeTypeForExtension(const QString &extension);

// A JSON payload: the indented form, members in ascending key order, a line feed at the end.
// "<" and "&" are written as JSON escapes so that stripping tags from the answer cannot cut it.
QString jsonPayload(const QJsonObject &object);

// The file a static request path names below the served folder, or an empty text when it must
// not be served: a path that leaves the folder, the services configuration, a folder or a
// missing file.
QString resolveStaticPath(const QString &baseFolder, const QString &configFileName,
                          const QString &requestPath);
