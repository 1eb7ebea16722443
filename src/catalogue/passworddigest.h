#pragma once

#include <QString>

// Salted one-way digests of the web users' passwords, in the stored form
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>"
// Only this form is ever written to the services configuration.
namespace PasswordDigest {

constexpr int DefaultIterations = 20000;

// A new digest of the clear password with a fresh random salt.
QString make(const QString &clearPassword, int iterations = DefaultIterations);

// Whether the stored text has the digest form (files written before it hold clear passwords).
bool isDigest(const QString &stored);

// Whether the clear password matches the stored digest; false for anything not in digest form.
bool verify(const QString &stored, const QString &clearPassword);

} // namespace PasswordDigest
