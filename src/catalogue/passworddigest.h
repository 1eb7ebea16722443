#pragma once

#include <QString>

// Salted one-way digests of the web users' passwords, in the stored form
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>"
// Only this form is ever written to the services configuration.
namespace PasswordDigest {

constexpr int DefaultIterations = 20000;

// The iteration count of new digests (DefaultIterations unless changed). Tests and fuzz targets
// lower it to stay quick; stored digests carry their own count, so verification is unaffected.
int iterations();
void setIterations(int count);

// A new digest of the clear password with a fresh random salt.
QString make(const QString &clearPassword);
QString make(const QString &clearPassword, int iterations);

// Whether the stored text has the digest form (files written before it hold clear passwords).
bool isDigest(const QString &stored);

// Whether the clear password matches the stored digest; false for anything not in digest form.
bool verify(const QString &stored, const QString &clearPassword);

} // namespace PasswordDigest
