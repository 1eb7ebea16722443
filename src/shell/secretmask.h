#pragma once

// Masking of secrets before a URL, a request body or an answer is written to the log.
// A secret is the value of a parameter or JSON member whose name is one of secretNames(),
// compared without regard to case; it is replaced by mask() wherever it stands.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace SecretMask {

// "***": what stands in the log in place of a secret.
QString mask();

// The parameter and member names whose values never reach the log (lower case).
const QStringList &secretNames();
bool isSecretName(const QString &name);

// The URL as text with the values of secret query parameters and any user-info password masked.
// With hideHost the host (and port) is masked too, for services whose address is not to be logged.
QString maskUrl(const QUrl &url, bool hideHost = false);

// "a=1&password=x": the values of secret parameters masked; everything else kept as it stands.
QString maskForm(const QString &form);

// A request or answer body: a JSON document has its secret members masked at every depth (a
// secret member's whole value, whatever its type), also as the payload of the back end's answer
// envelope ("<response ...>payload</response>"); any other text is masked as a form body and
// every "name": value pair of a secret name in it.
QString maskBody(const QByteArray &body);

// Free text such as an error message that may quote a URL: "name=value" of secret names masked.
QString maskText(const QString &text);

} // namespace SecretMask
