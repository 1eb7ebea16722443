/*
 * Keeps one account with its level mask, language and password, the password only as a digest.
 * Each way to set a password goes through PasswordDigest, and the check itself is static so that a
 * caller can verify a copied digest without holding the User.
 */
#include "user.h"

#include "passworddigest.h"
#include "session.h"

User::User(const QDomElement &element)
    : m_userName(element.attribute(QStringLiteral("Username"))),
      m_name(element.attribute(QStringLiteral("Name"))),
      m_language(languageIdForCode(element.attribute(QStringLiteral("Language"))))
{
    const QString stored = element.attribute(QStringLiteral("Password"));
    // A value already in digest form is kept; digesting it again would stop the real password from
    // matching.
    m_password = PasswordDigest::isDigest(stored) ? stored : PasswordDigest::make(stored);
    if (element.hasAttribute(QStringLiteral("UserLevel")))
        setLevel(element.attribute(QStringLiteral("UserLevel")).toInt());
}

User::User(const QString &name, const QString &userName, const QString &clearPassword,
           quint8 language, quint8 levelMask)
    : m_userName(userName), m_password(PasswordDigest::make(clearPassword)), m_name(name),
      m_language(language), m_levelMask(levelMask)
{
}

int User::level() const
{
    return levelOfMask(m_levelMask);
}

bool User::checkPassword(const QString &clearPassword) const
{
    return checkStored(m_password, clearPassword);
}

bool User::checkStored(const QString &storedDigest, const QString &clearPassword)
{
    return PasswordDigest::verify(storedDigest, clearPassword);
}

bool User::checkUnknown(const QString &clearPassword)
{
    // Made once, on the first call. Verifying against it gives an unknown name the cost of a wrong
    // password; the outcome is dropped.
    static const QString dummy = PasswordDigest::make(QStringLiteral("no such user"));
    PasswordDigest::verify(dummy, clearPassword);
    return false;
}

void User::setPassword(const QString &clearPassword)
{
    m_password = PasswordDigest::make(clearPassword);
}

void User::setLevel(int level)
{
    m_levelMask = levelMaskForLevel(level);
}
