/*
 * Copies a folder of data files into a temporary one, edits that copy's config.xml and starts a
 * SharedData on it. The edits hand nothing to each other in memory: each one reads config.xml from
 * disk, changes the DOM and writes the file back through SharedData::writeXmlRoot, so later edits
 * build on earlier ones. Edits belong before initialize, and start runs the two in that order. The
 * constructor records in m_valid whether the copy worked, and initialize and start refuse to run
 * without it.
 */
#include "servicesharness.h"

#include "passworddigest.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>

namespace {

// The lowest port the system hands out for outgoing connections. A port the kernel picks for a
// listener lies in that same range, so under a parallel test run another test's client socket
// can take it before our server listens on it; ports below the range are handed out only on
// request.
int firstEphemeralPort()
{
    // The file holds the lowest and the highest port separated by white space, so "32768 60999"
    // gives 32768. On empty content value(0) is an empty string, toInt clears ok and the default
    // below is used.
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const int low = QString::fromLatin1(range.readAll()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)
                            .value(0).toInt(&ok);
        if (ok)
            return low;
    }
    return 32768;
}

bool canListen(quint16 port)
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, port);
}

} // namespace

// Tries up to 50 random ports from 10000 up to, but not including, the ephemeral range: with 32768
// that is 10000 to 32767. Random picks keep parallel tests from probing the same ports in the same
// order. The probe's socket is closed again on return, so the port is not reserved.
quint16 freeLoopbackPort()
{
    const int high = firstEphemeralPort();
    const int low = 10000;
    // With a low limit such as 1024 the difference is negative and there is nothing to draw from,
    // so the kernel chooses instead.
    if (high - low > 1000) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const auto port = quint16(low + QRandomGenerator::global()->bounded(high - low));
            if (canListen(port))
                return port;
        }
    }
    // Port 0 asks the kernel for a free port. The function returns 0 when even that fails.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

namespace {

// Lists files, not folders, so an empty folder is not reproduced. QFile::copy does not overwrite,
// so a target that exists already makes the copy fail.
bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
        // The copy inherits the source's permissions; from a read-only source tree, config.xml
        // could not be rewritten without this.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    return true;
}

// The Property element of that name, appended to Properties when missing.
QDomElement property(QDomElement &root, const QString &name)
{
    // The returned QDomElement is a handle on the node in the document, so attributes set on it by
    // the caller end up in the file once the root is written.
    const QDomNodeList all = root.elementsByTagName(QStringLiteral("Property"));
    for (int i = 0; i < all.count(); ++i)
        if (all.at(i).toElement().attribute(QStringLiteral("Name")) == name)
            return all.at(i).toElement();
    QDomElement added = root.ownerDocument().createElement(QStringLiteral("Property"));
    added.setAttribute(QStringLiteral("Name"), name);
    root.firstChildElement(QStringLiteral("Properties")).appendChild(added);
    return added;
}

bool readConfig(const QString &configPath, QDomDocument *doc)
{
    QFile file(configPath);
    return file.open(QIODevice::ReadOnly) && doc->setContent(&file);
}

} // namespace

ServicesHarness::ServicesHarness(const QString &sourceDir)
{
    PasswordDigest::setIterations(TestDigestIterations);
    const QString from = sourceDir.isEmpty() ? QStringLiteral(JZK_SHIPPED_FILES_DIR) : sourceDir;
    // The folder is checked first, because without one there is no path to copy to.
    m_valid = m_dir.isValid() && copyTree(from, m_dir.path());
}

bool ServicesHarness::setLoopbackPorts(quint16 webServicePort, quint16 driverPort, const QString &driverType)
{
    const QString configPath = path(QStringLiteral("config.xml"));
    QDomDocument doc;
    if (!readConfig(configPath, &doc))
        return false;
    QDomElement root = doc.documentElement();
    property(root, QStringLiteral("WebServicePort")).setAttribute(QStringLiteral("Value"), webServicePort);
    // Address and Port are attributes of one property element; its other attributes stay as they
    // are.
    QDomElement net = property(root, QStringLiteral("JZKDriverNetConfig"));
    net.setAttribute(QStringLiteral("Address"), QStringLiteral("127.0.0.1"));
    net.setAttribute(QStringLiteral("Port"), driverPort);
    if (!driverType.isEmpty())
        property(root, QStringLiteral("JZKDriverType")).setAttribute(QStringLiteral("Value"), driverType);
    return SharedData::writeXmlRoot(configPath, root);
}

bool ServicesHarness::setConfigProperty(const QString &name, const QString &value, const QString &attribute)
{
    QDomDocument doc;
    if (!readConfig(path(QStringLiteral("config.xml")), &doc))
        return false;
    QDomElement root = doc.documentElement();
    property(root, name).setAttribute(attribute, value);
    return SharedData::writeXmlRoot(path(QStringLiteral("config.xml")), root);
}

bool ServicesHarness::setDevices(const QString &devices)
{
    QDomDocument doc;
    // The text may hold several Device elements or none, while an XML document needs exactly one
    // root, hence the wrapping Devices element.
    QDomDocument fragment;
    if (!readConfig(path(QStringLiteral("config.xml")), &doc)
        || !fragment.setContent(QStringLiteral("<Devices>") + devices + QStringLiteral("</Devices>")))
        return false;
    QDomElement root = doc.documentElement();
    const QDomElement old = root.firstChildElement(QStringLiteral("Devices"));
    // A node belongs to the document that made it, so it is imported, with its children, before it
    // is inserted.
    const QDomNode fresh = doc.importNode(fragment.documentElement(), true);
    if (old.isNull())
        root.appendChild(fresh);
    else
        root.replaceChild(fresh, old);
    return SharedData::writeXmlRoot(path(QStringLiteral("config.xml")), root);
}

bool ServicesHarness::configComplete(int minUsers, int minDevices, QString *why) const
{
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    QDomDocument doc;
    QFile file(path(QStringLiteral("config.xml")));
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file, &error))
        return fail(QStringLiteral("does not parse: ") + error);
    const QDomElement root = doc.documentElement();
    // A missing section counts as -1 and an empty one as 0. With minUsers 0, an empty Users
    // section therefore passes and a missing one still fails.
    auto count = [&root](const char *section, const char *entry) {
        const QDomElement element = root.firstChildElement(QLatin1String(section));
        return element.isNull() ? -1 : element.elementsByTagName(QLatin1String(entry)).count();
    };
    const int properties = count("Properties", "Property");
    const int users = count("Users", "User");
    const int sessions = count("Sessions", "Session");
    const int devices = count("Devices", "Device");
    if (properties < 15 || users < minUsers || sessions < 4 || devices < minDevices)
        return fail(QStringLiteral("%1 properties, %2 users, %3 sessions, %4 devices (-1: no such section)")
                        .arg(properties).arg(users).arg(sessions).arg(devices));
    return true;
}

// The list is empty both when config.xml cannot be read and when it names no user.
QStringList ServicesHarness::configUsers() const
{
    QDomDocument doc;
    QStringList names;
    if (!readConfig(path(QStringLiteral("config.xml")), &doc))
        return names;
    const QDomNodeList users = doc.documentElement().elementsByTagName(QStringLiteral("User"));
    for (int i = 0; i < users.count(); ++i)
        names << users.at(i).toElement().attribute(QStringLiteral("Username"));
    return names;
}

bool replaceFirstInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    file.close();
    // The search comes before the file is reopened for writing, so a miss leaves it untouched.
    const int at = content.indexOf(from);
    if (at < 0)
        return false;
    content.replace(at, from.size(), to);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool ServicesHarness::initialize(bool initOnlyConfigXML)
{
    m_data.setDir(m_dir.path());
    m_data.setConfigFileName(QStringLiteral("config.xml"));
    m_data.setDataFileName(QStringLiteral("data.xml"));
    m_data.setMappingFileName(QStringLiteral("mapping.xml"));
    return m_valid && m_data.initialize(initOnlyConfigXML);
}

bool ServicesHarness::start(quint16 webServicePort, quint16 driverPort, const QString &driverType)
{
    // The ports must be in config.xml before SharedData is initialized; a step that fails keeps
    // the later ones from running.
    return m_valid && setLoopbackPorts(webServicePort, driverPort, driverType) && initialize(false);
}
