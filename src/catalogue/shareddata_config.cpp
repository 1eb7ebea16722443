// The two writers of the services configuration: users and devices (updateConfigFile) and
// attributes of one element (setConfigProperties). Both edit one kept document under the
// configuration lock and write the whole file after every effective edit.
#include "shareddata.h"

#include "ownerfiles.h"
#include "passworddigest.h"
#include "shareddata_xml.h"

static const char *TAG = "SharedData";

namespace {

QList<QDomElement> elementsByTag(const QDomDocument &doc, const QString &tag)
{
    QList<QDomElement> out;
    const QDomNodeList nodes = doc.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        out << nodes.at(i).toElement();
    return out;
}

// The grouping element new entries go into, created at the end of the root when missing.
QDomElement groupElement(QDomDocument &doc, const QString &tag)
{
    QDomElement group = doc.elementsByTagName(tag).at(0).toElement();
    if (group.isNull()) {
        group = doc.createElement(tag);
        doc.documentElement().appendChild(group);
    }
    return group;
}

int intAttribute(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name)).toInt();
}

int levelOfMask(quint8 mask)
{
    for (int bit = 0; bit < 8; ++bit)
        if (mask & (1u << bit))
            return bit;
    return 3;
}

QString storedPassword(const QString &password)
{
    return PasswordDigest::isDigest(password) ? password : PasswordDigest::make(password);
}

QDomElement userByName(const QDomDocument &doc, const QString &userName)
{
    for (const QDomElement &e : elementsByTag(doc, QStringLiteral("User")))
        if (e.attribute(QStringLiteral("Username")) == userName)
            return e;
    return QDomElement();
}

QDomElement deviceById(const QDomDocument &doc, int id)
{
    for (const QDomElement &e : elementsByTag(doc, QStringLiteral("Device")))
        if (intAttribute(e, "Id") == id)
            return e;
    return QDomElement();
}

int withinClass(int addressWord, int classId)
{
    return addressWord - 256 * classId;
}

// An edit whose save found the file changed by someone else: made again on the file read anew.
const qint32 EditAgain = 1;
// How often an edit is made again before the writer gives up on a file that keeps changing.
const int EditAttempts = 5;

// The file's bytes; none when it cannot be read (a configuration that parsed is never empty).
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool SharedData::loadConfigDocument()
{
    if (m_configLoaded)
        return true;
    m_configFile.setFileName(filePath(m_configFileName));
    if (!m_configFile.open(QIODevice::ReadOnly)) {
        qCritical("[%s]: Cannot open %s", TAG, qPrintable(m_configFile.fileName()));
        return false;
    }
    const QByteArray bytes = m_configFile.readAll();
    m_configFile.close();
    QDomDocument doc;
    if (!doc.setContent(bytes) || doc.documentElement().isNull()) {
        qCritical("[%s]: Cannot get dom element for %s", TAG, qPrintable(m_configFile.fileName()));
        return false;
    }
    m_configDocument = doc;
    m_configBytes = bytes;
    m_configLoaded = true;
    return true;
}

// The whole document behind a byte-order mark, written to a temporary file and renamed. When the
// write fails, or the file changed since the document was read, the kept document no longer
// matches the file: it is read again on the next call.
SharedData::ConfigSave SharedData::saveConfigDocument()
{
    digestClearPasswords(m_configDocument);
    const QString path = m_configFile.fileName();
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + xmlText(m_configDocument);
    // Compared last, after the digests took their time: a file replaced meanwhile is not reverted.
    if (fileBytes(path) != m_configBytes) {
        qWarning("[%s]: %s changed since it was read: it is read again", TAG, qPrintable(path));
        m_configLoaded = false;
        m_configDocument.clear();
        return ConfigSave::Changed;
    }
    if (OwnerFiles::writeWhole(path, bytes)) {
        m_configBytes = bytes;
        return ConfigSave::Written;
    }
    qCritical("[%s]: Cannot write %s", TAG, qPrintable(path));
    m_configLoaded = false;
    m_configDocument.clear();
    return ConfigSave::Failed;
}

qint32 SharedData::editResult(ConfigSave save)
{
    switch (save) {
    case ConfigSave::Written:
        return 0;
    case ConfigSave::Changed:
        return EditAgain;
    case ConfigSave::Failed:
        break;
    }
    return -1;
}

qint32 SharedData::editConfig(const std::function<qint32()> &edit, const char *notDone)
{
    for (int attempt = 0; attempt < EditAttempts; ++attempt) {
        if (!loadConfigDocument())
            return -1;
        const qint32 result = edit();
        if (result != EditAgain)
            return result;
    }
    qCritical("[%s]: %s keeps changing: %s", TAG, qPrintable(m_configFile.fileName()), notDone);
    return -1;
}

bool SharedData::storePasswordDigests()
{
    std::lock_guard<std::mutex> locker(m_configLock);
    const auto store = [this]() -> qint32 {
        if (!hasClearPasswords(m_configDocument))
            return 0;
        qWarning("[%s]: Storing the users' passwords in digest form", TAG);
        return editResult(saveConfigDocument());
    };
    return editConfig(store, "the passwords are not stored") == 0;
}

qint32 SharedData::updateConfigFile(quint32 action, const ConfigUser *user, const ConfigDevice *device)
{
    std::lock_guard<std::mutex> locker(m_configLock);
    const auto update = [&]() -> qint32 {
        switch (action) {
        case DeleteUser:
        case AddUser:
        case ChangeUser:
            return editUsers(action, user);
        case DeleteDevice:
        case DeleteAllDevices:
        case AddDevice:
        case ChangeDevice:
            return editDevices(action, device);
        default:
            return 0;
        }
    };
    return editConfig(update, "not edited");
}

qint32 SharedData::editUsers(quint32 action, const ConfigUser *user)
{
    if (!user)
        return 0;
    QDomElement element = userByName(m_configDocument, user->userName);
    switch (action) {
    case DeleteUser:
        if (element.isNull())
            return 0;
        element.parentNode().removeChild(element);
        break;
    case AddUser:
        if (!element.isNull())
            return -1;
        element = m_configDocument.createElement(QStringLiteral("User"));
        groupElement(m_configDocument, QStringLiteral("Users")).appendChild(element);
        break;
    default: // ChangeUser
        if (element.isNull())
            return -1;
    }
    if (action != DeleteUser) {
        element.setAttribute(QStringLiteral("Name"), user->name);
        element.setAttribute(QStringLiteral("Username"), user->userName);
        element.setAttribute(QStringLiteral("Password"), storedPassword(user->password));
        element.setAttribute(QStringLiteral("Language"), languageCode(user->language));
        element.setAttribute(QStringLiteral("UserLevel"), levelOfMask(user->levelMask));
    }
    return editResult(saveConfigDocument());
}

qint32 SharedData::editDevices(quint32 action, const ConfigDevice *device)
{
    if (action == DeleteAllDevices) {
        for (QDomElement &e : elementsByTag(m_configDocument, QStringLiteral("Device")))
            e.parentNode().removeChild(e);
        return editResult(saveConfigDocument());
    }
    if (!device || !device->hasClass)
        return -1;
    const int physical = withinClass(device->physicalAddr, device->classId);
    const int logic = withinClass(device->logicAddr, device->classId);
    const QList<QDomElement> devices = elementsByTag(m_configDocument, QStringLiteral("Device"));
    QDomElement element = deviceById(m_configDocument, device->id);
    switch (action) {
    case DeleteDevice:
        if (element.isNull())
            return 0;
        element.parentNode().removeChild(element);
        return editResult(saveConfigDocument());
    case AddDevice:
        for (const QDomElement &e : devices)
            if (intAttribute(e, "Class") == device->classId && intAttribute(e, "PhysicalAddr") == physical)
                return -1;
        element = m_configDocument.createElement(QStringLiteral("Device"));
        element.setAttribute(QStringLiteral("Id"), device->id);
        element.setAttribute(QStringLiteral("Type"), device->type);
        element.setAttribute(QStringLiteral("VideoStream"), device->videoStream);
        groupElement(m_configDocument, QStringLiteral("Devices")).appendChild(element);
        break;
    default: // ChangeDevice
        if (element.isNull())
            return -1;
        for (const QDomElement &e : devices)
            if (intAttribute(e, "Id") != device->id && intAttribute(e, "Class") == device->classId &&
                intAttribute(e, "LogicAddr") == logic)
                return -1;
        // The board type goes with the class: a device whose type changed would otherwise come
        // back at the next start with its old type, or none at all when the class changed too.
        element.setAttribute(QStringLiteral("Type"), device->type);
    }
    element.setAttribute(QStringLiteral("Class"), device->classId);
    element.setAttribute(QStringLiteral("LogicAddr"), logic);
    element.setAttribute(QStringLiteral("PhysicalAddr"), physical);
    element.setAttribute(QStringLiteral("Name"), device->name);
    return editResult(saveConfigDocument());
}

bool SharedData::setConfigProperties(const QString &tag, const QString &name,
                                     const QMap<QString, QString> &attributes)
{
    std::lock_guard<std::mutex> locker(m_configLock);
    const auto set = [&]() -> qint32 {
        for (QDomElement &e : elementsByTag(m_configDocument, tag)) {
            if (e.attribute(QStringLiteral("Name")) != name)
                continue;
            for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it) {
                qDebug("[%s]: setConfigProperties %s = %s", TAG, qPrintable(it.key()),
                       qPrintable(it.value()));
                e.setAttribute(it.key(), it.value());
            }
            return editResult(saveConfigDocument());
        }
        return 0;
    };
    return editConfig(set, "not edited") == 0;
}
