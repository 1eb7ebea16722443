#pragma once

#include <QDomElement>
#include <QString>

// One web user account. The password is kept only in its salted digest form; a clear password
// read from an older file is digested on reading. Read and changed only under the web
// server's users lock; the digest check itself is slow and runs outside it (checkStored).
class User
{
public:
    // From a "User" element of the services configuration.
    explicit User(const QDomElement &element);
    User(const QString &name, const QString &userName, const QString &clearPassword,
         quint8 language, quint8 levelMask);

    QString userName() const { return m_userName; }
    QString password() const { return m_password; } // the stored digest form
    QString name() const { return m_name; }
    quint8 language() const { return m_language; }
    quint8 levelMask() const { return m_levelMask; }
    // The lowest set bit of the mask, or 3 when none is set.
    int level() const;

    bool checkPassword(const QString &clearPassword) const;
    // Checks a clear password against a stored digest copied out of a user. An unknown user is
    // checked against a dummy digest of the same cost, so the time taken tells no names.
    static bool checkStored(const QString &storedDigest, const QString &clearPassword);
    static bool checkUnknown(const QString &clearPassword);

    void setUserName(const QString &userName) { m_userName = userName; }
    void setPassword(const QString &clearPassword);
    void setName(const QString &name) { m_name = name; }
    void setLanguage(quint8 language) { m_language = language; }
    void setLevel(int level);

private:
    QString m_userName;
    QString m_password;
    QString m_name;
    quint8 m_language = 0;
    quint8 m_levelMask = 8;
};
