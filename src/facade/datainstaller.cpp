/*
 * Prepares the data folder at start: it makes the sub-folders, then copies in the manual, the
 * firmwares and the XML files from the resource root. install drives the steps in that order,
 * since the copies need their folders. Each XML file is handled alone, so one that fails is logged
 * and the next is still tried. For "config.xml" an update goes through mergeConfig, which returns
 * an empty array for anything it cannot merge, and the installed file then stays.
 */
#include "datainstaller.h"

#include "genericutils.h"
#include "ownerfiles.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

static const char *TAG = "JZKConnect";

namespace {

QString joinPath(const QString &dir, const QString &name)
{
    return dir + QDir::separator() + name;
}

// The first direct child element named tag, or a null element.
QDomElement childNamed(const QDomElement &parent, const QString &tag)
{
    return parent.firstChildElement(tag);
}

// The Property element named name under Properties, or a null element.
QDomElement propertyNamed(const QDomElement &properties, const QString &name)
{
    // Both calls filter by tag, so other elements between the properties are skipped. The first
    // match wins when a name occurs twice.
    for (QDomElement e = properties.firstChildElement(QStringLiteral("Property")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Property"))) {
        if (e.attribute(QStringLiteral("Name")) == name)
            return e;
    }
    return QDomElement();
}

} // namespace

// The paths are built from the parameter and not from m_dataDir, which is declared last and so is
// initialised after them.
DataInstaller::DataInstaller(const QString &dataDir, const QString &resourceRoot)
    : m_resourceRoot(resourceRoot)
    , m_filesDir(joinPath(dataDir, QStringLiteral("files")))
    , m_exportedConfigsDir(joinPath(dataDir, QStringLiteral("exportedConfigs")))
    , m_usersListsDir(joinPath(dataDir, QStringLiteral("usersLists")))
    , m_docsDir(joinPath(dataDir, QStringLiteral("docs")))
    , m_firmwaresDir(joinPath(dataDir, QStringLiteral("firmwares")))
    , m_dataDir(dataDir)
{
}

const QStringList &DataInstaller::xmlFileNames()
{
    static const QStringList names = {
        QStringLiteral("config.xml"),     QStringLiteral("data.xml"),       QStringLiteral("mapping.xml"),
        QStringLiteral("lang_en-us.xml"), QStringLiteral("lang_it-it.xml"), QStringLiteral("lang_fr-fr.xml"),
        QStringLiteral("lang_de-de.xml"), QStringLiteral("lang_nl-nl.xml"), QStringLiteral("lang_ru-ru.xml"),
    };
    return names;
}

const QStringList &DataInstaller::carriedProperties()
{
    static const QStringList names = {
        QStringLiteral("WebServicePort"),        QStringLiteral("JZKDriverType"),
        QStringLiteral("JZKDriverSerialConfig"), QStringLiteral("JZKDriverNetConfig"),
        QStringLiteral("JZKDriverBtConfig"),
    };
    return names;
}

bool DataInstaller::install()
{
    // The folders are the owner's alone, also those an older version left open to others: the
    // names of the lists and configurations in them are the names of the sites.
    OwnerFiles::makeFolder(m_dataDir, true);
    // The "files" folder is left out of this loop because its failure alone ends the installation.
    for (const QString &dir : {m_exportedConfigsDir, m_usersListsDir, m_docsDir, m_firmwaresDir}) {
        if (!OwnerFiles::makeFolder(dir, true))
            qWarning("[%s]: WARNING!! Cannot create path %s", TAG, qPrintable(dir));
    }
    // Without this folder the XML files have nowhere to go, so nothing is copied and the caller
    // gets false.
    if (!OwnerFiles::makeFolder(m_filesDir, true)) {
        qCritical("[%s]: FATAL ERROR!! Cannot create path %s", TAG, qPrintable(m_filesDir));
        return false;
    }

    installManual();
    GenericUtils::copyDirRecursively(m_resourceRoot + QStringLiteral("/firmwares"), m_firmwaresDir);
    for (const QString &name : xmlFileNames())
        installXmlFile(name);
    return true;
}

void DataInstaller::installManual()
{
    // No version is compared here: the target is rewritten at each call, and a failure to read or
    // write only costs a warning.
    const QString source = m_resourceRoot + QStringLiteral("/docs/AppManual.pdf");
    const QString target = joinPath(m_docsDir, QStringLiteral("AppManual.pdf"));
    QByteArray data;
    if (!readAll(source, &data) || !OwnerFiles::writeWhole(target, data))
        qWarning("[%s]: WARNING!! Cannot copy %s to %s", TAG, qPrintable(source), qPrintable(target));
}

void DataInstaller::installXmlFile(const QString &name)
{
    const QString local = joinPath(m_filesDir, name);
    const QString resource = m_resourceRoot + QStringLiteral("/files/") + name;

    // A link or a special file in place of the installed copy is none of ours: it is neither read
    // (a fifo would block the start) nor written through, but replaced by the shipped copy.
    const bool foreign = OwnerFiles::isForeign(local);
    if (foreign)
        qWarning("[%s]: WARNING: %s is a link or not a regular file: the shipped copy takes its place", TAG,
                 qPrintable(local));
    // A foreign entry counts as absent. That skips the version check and, further down, the merge,
    // both of which would open it. The order matters too, as QFileInfo::exists follows links and
    // would answer for the link's target.
    const bool localExists = !foreign && QFileInfo::exists(local);
    if (localExists) {
        QString localVersion = GenericUtils::getXmlVersion(local);
        QString resourceVersion = GenericUtils::getXmlVersion(resource);
        // A file without a version takes part as the lowest one: an installed file with none
        // against a shipped 1.2.0 is compared as 0.0.0 with 1.2.0.
        if (localVersion.isEmpty())
            localVersion = QStringLiteral("0.0.0");
        if (resourceVersion.isEmpty())
            resourceVersion = QStringLiteral("0.0.0");
        const int comparison = GenericUtils::compareVersion(localVersion, resourceVersion);
        qDebug("[%s]: %s: local file version = %s, resource file version = %s, comparison = %i", TAG,
               qPrintable(name), qPrintable(localVersion), qPrintable(resourceVersion), comparison);
        // Only a result of 1 leads on to the copy; with any other the installed file stays
        // untouched.
        if (comparison != 1) {
            qDebug("[%s]: File %s is OK", TAG, qPrintable(local));
            return;
        }
    } else {
        if (!foreign)
            qDebug("[%s]: File %s does not exist! Must copy it from resources...", TAG, qPrintable(local));
        // This test covers a first installation. When an installed file is to be updated, a
        // missing resource is caught by the readAll below instead.
        if (!QFileInfo::exists(resource)) {
            qWarning("[%s]: WARNING: File %s in resources does not exist!", TAG, qPrintable(resource));
            return;
        }
    }

    qDebug("[%s]: Copying file %s to %s", TAG, qPrintable(resource), qPrintable(local));
    QByteArray data;
    // The shipped bytes are read in full before anything is written, so a failed read leaves the
    // installed file as it was.
    if (!readAll(resource, &data)) {
        qWarning("[%s]: WARNING: Unable to copy file %s to %s !!!!", TAG, qPrintable(resource), qPrintable(local));
        return;
    }

    // An update of the services configuration keeps what belongs to this installation.
    if (localExists && name == QLatin1String("config.xml")) {
        QByteArray installed;
        if (!readAll(local, &installed)) {
            qWarning("[%s]: WARNING: Cannot read %s, it is kept as it is", TAG, qPrintable(local));
            return;
        }
        // From here each failure returns before the installed file is written: losing the local
        // users or link settings would be worse than running on the older configuration.
        const QByteArray merged = mergeConfig(installed, data);
        if (merged.isEmpty()) {
            qWarning("[%s]: WARNING: Cannot carry the settings of %s into the new version, it is kept as it is",
                     TAG, qPrintable(local));
            return;
        }
        // The copy is written before the replacement, and its failure stops the update. There is
        // one backup name, so after two updates it holds the file as it was before the second.
        const QString backup = local + QStringLiteral(".bak");
        if (!OwnerFiles::writeWhole(backup, installed)) {
            qWarning("[%s]: WARNING: Cannot keep a copy of %s as %s, it is kept as it is", TAG,
                     qPrintable(local), qPrintable(backup));
            return;
        }
        // The common write below now stores the merged document in place of the shipped bytes.
        data = merged;
    }

    if (!OwnerFiles::writeWhole(local, data))
        qWarning("[%s]: WARNING: Unable to copy file %s to %s !!!!", TAG, qPrintable(resource), qPrintable(local));
}

QByteArray DataInstaller::mergeConfig(const QByteArray &installed, const QByteArray &shipped)
{
    QDomDocument oldDoc;
    QDomDocument newDoc;
    // Empty serves as the failure value because a merged document holds at least its root element
    // and so is never empty.
    if (!oldDoc.setContent(installed) || !newDoc.setContent(shipped))
        return QByteArray();
    const QDomElement oldRoot = oldDoc.documentElement();
    QDomElement newRoot = newDoc.documentElement();
    // The root tag tells a services configuration from other well-formed XML, which would
    // otherwise yield a merge with nothing carried over.
    if (oldRoot.tagName() != QLatin1String("JZKServices") || newRoot.tagName() != QLatin1String("JZKServices"))
        return QByteArray();

    // Whole sections: the installed one replaces the shipped one.
    for (const QString &section : {QStringLiteral("Users"), QStringLiteral("Sessions"), QStringLiteral("Devices")}) {
        // A section the installed file lacks leaves the shipped one in place, so shipped defaults
        // survive there.
        const QDomElement oldSection = childNamed(oldRoot, section);
        if (oldSection.isNull())
            continue;
        // A DOM node belongs to its document, so the section is deep-copied into the new one
        // before it is placed; oldDoc stays unchanged.
        const QDomNode copy = newDoc.importNode(oldSection, true);
        const QDomElement newSection = childNamed(newRoot, section);
        if (newSection.isNull())
            newRoot.appendChild(copy);
        else
            newRoot.replaceChild(copy, newSection);
    }

    // Single properties of the link and the listener.
    const QDomElement oldProperties = childNamed(oldRoot, QStringLiteral("Properties"));
    QDomElement newProperties = childNamed(newRoot, QStringLiteral("Properties"));
    if (!oldProperties.isNull()) {
        if (newProperties.isNull()) {
            newProperties = newDoc.createElement(QStringLiteral("Properties"));
            // If the root has no children, firstChild is a null node and the new element simply
            // becomes the first child.
            newRoot.insertBefore(newProperties, newRoot.firstChild());
        }
        // Goes property by property, unlike the sections above. With WebServicePort 9000 installed
        // and 8080 shipped, the result has 9000, while a property not listed in carriedProperties
        // keeps its shipped value.
        for (const QString &name : carriedProperties()) {
            const QDomElement oldProperty = propertyNamed(oldProperties, name);
            if (oldProperty.isNull())
                continue;
            // The whole element is copied, so its other attributes and its children come along
            // with the name.
            const QDomNode copy = newDoc.importNode(oldProperty, true);
            const QDomElement newProperty = propertyNamed(newProperties, name);
            if (newProperty.isNull())
                newProperties.appendChild(copy);
            else
                newProperties.replaceChild(copy, newProperty);
        }
    }
    return newDoc.toByteArray(1);
}

bool DataInstaller::readAll(const QString &path, QByteArray *data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    // QFile::readAll has no error result of its own: a failed read may give short or empty data.
    // The error state tells that from a file that is really empty. On false the content of data
    // must not be used.
    return file.error() == QFileDevice::NoError;
}
