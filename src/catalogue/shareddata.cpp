/*
 * Loads the service's configuration and catalogue and holds the resulting settings for the rest of
 * the program. The file names are set first; initialize then reads the configuration's properties,
 * fills missing ones from the catalogue or from built-in defaults, writes the completed file back
 * and loads the catalogue and mapping. Clear passwords are turned into digests before that write.
 * Callers reach the object through instance(), which a Scope can point at another SharedData for a
 * while.
 */
#include "shareddata.h"

#include "jzkclass.h"
#include "jzkitem.h"
#include "jzkmapping.h"
#include "jzkstateitem.h"
#include "ownerfiles.h"
#include "passworddigest.h"
#include "shareddata_xml.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <algorithm>
#include <thread>
#include <vector>

static const char *TAG = "SharedData";

namespace {

// A function-local static is built on the first call, so other static initializers can use the
// instance whatever order they run in.
SharedData &programInstance()
{
    static SharedData data;
    return data;
}

// The program's one instance exists before the entry point runs.
[[maybe_unused]] SharedData &constructedAtStart = programInstance();

// Null means that no Scope has chosen an instance and instance() falls back to the program's own.
std::atomic<SharedData *> currentInstance{nullptr};

// The tracked properties: when one is missing, initialize fills it in and writes it back.
enum Tracked {
    // These values index both PropertyNames and m_found. A new tracked property therefore goes
    // before TrackedCount, at the same position in PropertyNames, and needs a row in defaults(),
    // or the configuration could stay incomplete.
    AppTitle,
    IconsPath,
    UpgradePath,
    DriverType,
    SerialConfig,
    NetConfig,
    StatusTimeout,
    GenericStatusTimeout,
    OfflineStatusTimeout,
    SettingTimeout,
    Retries,
    MainRetries,
    Timeout,
    TimeoutNet,
    MaxIncomingConnections,
    TrackedCount,
    WebServicePort = TrackedCount, // read, never added
};

// Must follow the order of Tracked. WebServicePort has the value of TrackedCount, 15, so its name
// comes right after the fifteen tracked ones.
const char *const PropertyNames[] = {
    "AppTitle",
    "IconsPath",
    "UpgradePath",
    "JZKDriverType",
    "JZKDriverSerialConfig",
    "JZKDriverNetConfig",
    "GetStatusTimeout",
    "GetGenericStatusTimeout",
    "GetOfflineStatusTimeout",
    "GetSettingTimeout",
    "JZKRetries",
    "JZKMainRetries",
    "JZKTimeout",
    "JZKTimeoutNet",
    "MaxIncomingConnections",
    "WebServicePort",
};

// Defaults in the order they are applied, with their warnings and the attributes written back.
struct Default
{
    Tracked property;
    // A printf format with a single %s, which receives TAG.
    const char *warning;
    QList<QPair<QString, QString>> attributes;
};

// The gateway board's usual address on its own private network; a setting, never a constant in use.
const char DefaultNetAddress[] = "192.168.1.200";

// Built once, on the first call. The rows needn't follow the order of Tracked, because each names
// its property.
const QList<Default> &defaults()
{
    static const QList<Default> table = {
        {AppTitle, "[%s]: SharedData.initialize(): set AppTitle to default", {{"Value", "JZKServices"}}},
        {IconsPath,
         "[%s]: SharedData.initialize(): set IconPath to default",
         {{"Value", "images/zantor1/jzk/"}}},
        {UpgradePath,
         "[%s]: SharedData.initialize(): set UpgradePath to default",
         {{"Value", "/media/writable/"}}},
        {StatusTimeout, "[%s]: SharedData.initialize(): set StatusTimeout to default", {{"Value", "500"}}},
        {GenericStatusTimeout,
         "[%s]: SharedData.initialize(): set GenericStatusTimeout to default",
         {{"Value", "3000"}}},
        {OfflineStatusTimeout,
         "[%s]: SharedData.initialize(): set OfflineStatusTimeout to default",
         {{"Value", "0"}}},
        {SettingTimeout, "[%s]: SharedData.initialize(): set SettingTimeout to default", {{"Value", "1000"}}},
        {Retries, "[%s]: SharedData.initialize(): set JZKRetries to default", {{"Value", "2"}}},
        {MainRetries, "[%s]: SharedData.initialize(): set JZKMainRetries to default", {{"Value", "3"}}},
        {Timeout, "[%s]: SharedData.initialize(): set JZKTimeout to default", {{"Value", "200"}}},
        {TimeoutNet, "[%s]: SharedData.initialize(): set JZKTimeoutNet to default", {{"Value", "1000"}}},
        {MaxIncomingConnections,
         "[%s]: SharedData.initialize(): set MaxIncomingConnections to default",
         {{"Value", "50"}}},
        {DriverType, "[%s]: SharedData.initialize(): set JzkDriverType to default", {{"Value", "serial"}}},
        {SerialConfig,
         "[%s]: SharedData.initialize(): set serialPort to default",
         {{"Port", "/dev/ttyAPP0"}, {"Baudrate", "38400"}}},
        {NetConfig,
         "[%s]: SharedData.initialize(): set net configuration to default",
         {{"Address", DefaultNetAddress}, {"Port", "2000"}}},
    };
    return table;
}

// Properties an older catalogue may still carry, by their name there.
struct LegacyRow
{
    const char *catalogueName;
    Tracked property;
};

// UpgradePath, DriverType, NetConfig and OfflineStatusTimeout have no row here, so when the
// configuration lacks them they come from defaults().
const LegacyRow LegacyRows[] = {
    {"AppTitle", AppTitle},
    {"IconsPath", IconsPath},
    {"JZKDriverPort", SerialConfig},
    {"GetStatusTimeout", StatusTimeout},
    {"GetGenericStatusTimeout", GenericStatusTimeout},
    {"GetSettingTimeout", SettingTimeout},
    {"JZKRetries", Retries},
    {"JZKMainRetries", MainRetries},
    {"JZKTimeout", Timeout},
    {"JZKTimeoutNet", TimeoutNet},
    {"MaxIncomingConnections", MaxIncomingConnections},
};

// Leaves out untouched when the text is not a number, so the caller's earlier value stays in
// force.
bool validInt(const QString &text, int &out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok)
        out = v;
    return ok;
}

QDomElement firstChildNamed(const QDomElement &root, const QString &name)
{
    return root.firstChildElement(name);
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    // The folder must already exist; it is not created here. Checking first gives a missing folder
    // its own log message.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        qCritical("[%s]: Cannot open %s", TAG, qPrintable(path));
        return false;
    }
    if (!OwnerFiles::writeWhole(path, bytes)) {
        qCritical("[%s]: Cannot write %s", TAG, qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

namespace {

// A user without a Password attribute holds none; any present text that isn't in digest form
// counts as clear.
bool holdsClearPassword(const QDomElement &user)
{
    return user.hasAttribute(QStringLiteral("Password")) &&
           !PasswordDigest::isDigest(user.attribute(QStringLiteral("Password")));
}

} // namespace

// Passwords reach the file only in the digest form; clear ones of older files are turned into it.
// Each digest costs its many iterations (a few milliseconds), and the shipped file holds several
// clear passwords: they are digested side by side on at most as many threads as there are cores,
// the document itself touched on this thread only.
void SharedData::digestClearPasswords(const QDomDocument &doc)
{
    const QDomNodeList users = doc.elementsByTagName(QStringLiteral("User"));
    // The two vectors run in parallel: clear[i] is the element whose password is passwords[i]. The
    // texts are copied out so that the workers never touch the DOM nodes, which are not made for
    // use from several threads.
    std::vector<QDomElement> clear;
    std::vector<QString> passwords;
    for (int i = 0; i < users.count(); ++i) {
        const QDomElement user = users.at(i).toElement();
        if (!holdsClearPassword(user))
            continue;
        clear.push_back(user);
        passwords.push_back(user.attribute(QStringLiteral("Password")));
    }
    // Sized before any thread starts, so the vector never reallocates and each worker writes only
    // to the slots it has claimed.
    std::vector<QString> digests(passwords.size());
    std::atomic<size_t> next{0};
    const auto digestRest = [&] {
        // The atomic increment hands each index to exactly one worker. A worker that finishes
        // early takes the next password instead of waiting for a fixed share.
        for (size_t i = next++; i < passwords.size(); i = next++)
            digests[i] = PasswordDigest::make(passwords[i]);
    };
    // This thread is one of the workers.
    const size_t workers = std::min<size_t>(passwords.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: 6 passwords on 4 cores give 4 workers,
    // so 3 threads are started. With no clear password none is started and the loops below do
    // nothing.
    for (size_t i = 1; i < workers; ++i)
        threads.emplace_back(digestRest);
    digestRest();
    // The joins must come before the digests are read: they make the workers' results complete and
    // visible to this thread.
    for (std::thread &thread : threads)
        thread.join();
    for (size_t i = 0; i < clear.size(); ++i)
        clear[i].setAttribute(QStringLiteral("Password"), digests[i]);
}

// Stops at the first clear password and changes nothing, so it costs no key derivation.
bool SharedData::hasClearPasswords(const QDomDocument &doc)
{
    const QDomNodeList users = doc.elementsByTagName(QStringLiteral("User"));
    for (int i = 0; i < users.count(); ++i)
        if (holdsClearPassword(users.at(i).toElement()))
            return true;
    return false;
}

// --- instance ---

// The catalogue's items reach the current instance through their lookup face.
[[maybe_unused]] static const bool lookupProvided = (CatalogueLookup::setProvider([]() -> CatalogueLookup & {
                                        return SharedData::instance();
                                    }),
                                    true);

SharedData &SharedData::instance()
{
    SharedData *current = currentInstance.load();
    return current ? *current : programInstance();
}

// Exchanging the pointer installs data and remembers the earlier instance in one step; the
// destructor puts that one back. Nested scopes must end in reverse order, or an outer instance is
// restored too early. The pointer is shared by all threads, so a Scope redirects every one of
// them.
SharedData::Scope::Scope(SharedData *data) : m_previous(currentInstance.exchange(data)) {}

SharedData::Scope::~Scope()
{
    currentInstance.store(m_previous);
}

// m_found starts with one false flag for each tracked property; WebServicePort has none.
SharedData::SharedData() : m_found(TrackedCount, false), m_mapping(new JZKMapping) {}

SharedData::~SharedData()
{
    retireCatalogue();
    qDeleteAll(m_retiredItems);
    qDeleteAll(m_retiredStates);
    qDeleteAll(m_retiredClasses);
}

// --- set-up ---

void SharedData::setDir(const QString &dir)
{
    m_dir = dir;
}
void SharedData::setConfigFileName(const QString &name)
{
    m_configFileName = name;
}
void SharedData::setDataFileName(const QString &name)
{
    m_dataFileName = name;
}
void SharedData::setMappingFileName(const QString &name)
{
    m_mappingFileName = name;
}
QString SharedData::dir() const
{
    return m_dir;
}
QString SharedData::configFileName() const
{
    return m_configFileName;
}
QString SharedData::dataFileName() const
{
    return m_dataFileName;
}
QString SharedData::mappingFileName() const
{
    return m_mappingFileName;
}

QString SharedData::filePath(const QString &fileName) const
{
    return m_dir + QDir::separator() + fileName;
}

// A save writes a temporary file beside the configuration ("config.xml.XXXXXX") and renames it
// over the file; a save killed before the rename leaves it behind, a whole copy with digests
// and session ids. Nothing else writes such names there, so a start removes them.
void SharedData::removeSaveLeftovers()
{
    // The name is escaped so that its dot matches only a dot, and the suffix must be exactly six
    // letters or digits. For config.xml, "config.xml.a1B2c3" is removed while "config.xml.bak" and
    // config.xml itself stay.
    const QRegularExpression leftover(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                          .arg(QRegularExpression::escape(m_configFileName)));
    QDir dir(m_dir);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!leftover.match(name).hasMatch())
            continue;
        if (dir.remove(name))
            qWarning("[%s]: Removed %s, left by an interrupted save", TAG, qPrintable(name));
        else
            qCritical("[%s]: Cannot remove %s, left by an interrupted save", TAG, qPrintable(name));
    }
}

// Returns false when either XML file can't be read or the completed configuration can't be
// written. Properties already read stay applied in that case, so false does not mean that the
// object is unchanged.
bool SharedData::initialize(bool initOnlyConfigXML)
{
    qWarning("[%s]: Init STARTED", TAG);
    // With an empty name the pattern would be just a dot and six characters, which also fits
    // unrelated files such as ".bashrc".
    if (!m_configFileName.isEmpty())
        removeSaveLeftovers();
    const QString configPath = filePath(m_configFileName);
    QDomDocument configDocument;
    if (!readXmlDocument(configPath, configDocument))
        return false;
    // A QDomElement is a handle into the document's tree, not a copy. Properties added through
    // configRoot and passwords changed through configDocument therefore end up in the same tree,
    // which is written below.
    const QDomElement configRoot = configDocument.documentElement();

    qDebug("[%s]: Initializing properties", TAG);
    const bool complete = readProperties(configRoot);
    // The short path is taken only for a complete configuration. With a property missing, the
    // catalogue is read even when only the configuration was asked for, since it may supply the
    // value.
    if (complete && initOnlyConfigXML) {
        qWarning("[%s]: SharedData.initialize(): parsing only config.xml", TAG);
        return true;
    }
    if (!complete)
        qWarning("[%s]: SharedData.initialize(): basic elements not found", TAG);

    QDomDocument catalogue;
    if (!readXmlDocument(filePath(m_dataFileName), catalogue))
        return false;
    // Set before the fill step because fillFromCatalogue searches m_catalogueRoot.
    m_catalogueDocument = catalogue;
    m_catalogueRoot = catalogue.documentElement();

    if (!complete) {
        qDebug("[%s]: SharedData.initialize(): try look for in data.xml...", TAG);
        // The catalogue goes first: defaults fill only what is still not found, so the reverse
        // order would hide every value an older catalogue carries.
        fillFromCatalogue(configRoot);
        fillDefaults(configRoot);
        // Must come before the write, which would otherwise put the clear passwords into the new
        // file.
        digestClearPasswords(configDocument);
        if (!writeXmlRoot(configPath, configRoot))
            return false;
        // The writers' copy predates the added properties: read the file again on their next call.
        std::lock_guard<std::mutex> locker(m_configLock);
        m_configLoaded = false;
        m_configDocument.clear();
    }

    loadCatalogue();

    qDebug("[%s]: Initializing mapping", TAG);
    m_mapping->setDir(m_dir);
    m_mapping->setFileName(m_mappingFileName);
    m_mapping->load();

    qWarning("[%s]: Init ENDED", TAG);
    return true;
}

// --- property pass ---

bool SharedData::readProperties(const QDomElement &configRoot)
{
    // Clears results of an earlier call, so a property since removed from the file doesn't keep
    // its old number. The text settings and the web service port are not cleared and keep their
    // value until a property replaces them.
    m_baudRate = 0;
    m_netPort = 0;
    statusTimeout = 0;
    genericStatusTimeout = 0;
    offlineStatusTimeout = 0;
    settingTimeout = 0;
    jzkRetries = 0;
    jzkMainRetries = 0;
    jzkTimeout = 0;
    jzkTimeoutNet = 0;
    maxIncomingConnections = 0;
    m_found.fill(false);

    const QDomNodeList properties = configRoot.elementsByTagName(QStringLiteral("Property"));
    for (int i = 0; i < properties.count(); ++i) {
        const QDomElement property = properties.at(i).toElement();
        const QString name = property.attribute(QStringLiteral("Name"));
        // The bound is inclusive so that WebServicePort, which lies just past the tracked
        // properties, is matched too. Unknown names fall through without effect.
        for (int index = 0; index <= WebServicePort; ++index) {
            if (name == QLatin1String(PropertyNames[index])) {
                applyProperty(index, property);
                break;
            }
        }
    }
    // Complete means that every tracked property was present, not that its value was usable: a
    // GetStatusTimeout of "abc" counts as found and gives 0.
    return !m_found.contains(false);
}

// Used for properties read from the file as well as for added ones, so both are parsed alike. When
// a name occurs twice in the configuration, the later one overwrites the earlier.
void SharedData::applyProperty(int index, const QDomElement &property)
{
    const QString value = property.attribute(QStringLiteral("Value"));
    switch (index) {
    case AppTitle:
        m_appTitle = value;
        break;
    case IconsPath:
        m_iconsPath = value;
        break;
    case UpgradePath:
        m_upgradePath = value;
        break;
    case DriverType:
        m_driverType = value;
        break;
    case SerialConfig:
        m_serialPort = property.attribute(QStringLiteral("Port"));
        // Text that is not a number leaves the 0 set by readProperties; the same goes for the
        // network port below.
        validInt(property.attribute(QStringLiteral("Baudrate")), m_baudRate);
        break;
    case NetConfig:
        m_netAddress = property.attribute(QStringLiteral("Address"));
        validInt(property.attribute(QStringLiteral("Port")), m_netPort);
        break;
    case StatusTimeout:
        statusTimeout = value.toInt();
        break;
    case GenericStatusTimeout:
        genericStatusTimeout = value.toInt();
        break;
    case OfflineStatusTimeout:
        // The attribute is ignored on purpose: a file that says 500 still gives 0, and the
        // property counts as found.
        offlineStatusTimeout = 0;
        qWarning(
            "[%s]: SharedData.initialize(): Get offline status timeout is DISABLED, setting timeout to 0.",
            TAG);
        break;
    case SettingTimeout:
        settingTimeout = value.toInt();
        break;
    case Retries:
        jzkRetries = static_cast<quint8>(value.toInt());
        break;
    case MainRetries:
        jzkMainRetries = static_cast<quint8>(value.toInt());
        break;
    case Timeout:
        jzkTimeout = value.toInt();
        break;
    case TimeoutNet:
        jzkTimeoutNet = value.toInt();
        break;
    case MaxIncomingConnections:
        maxIncomingConnections = value.toInt();
        break;
    case WebServicePort:
        validInt(value, m_webServicePort);
        qDebug("[%s]: Web service port: %d", TAG, m_webServicePort);
        // Returns instead of breaking because m_found has no slot for this index: it holds 15
        // flags, 0 to 14, and this would be number 15.
        return;
    }
    m_found[index] = true;
}

// Copies properties that the configuration lacks from an older catalogue, under the names the
// configuration uses today.
void SharedData::fillFromCatalogue(const QDomElement &configRoot)
{
    QDomElement properties = firstChildNamed(configRoot, QStringLiteral("Properties"));
    // New nodes are created by the configuration's own document because they are appended to its
    // tree; the source elements belong to the catalogue's.
    QDomDocument doc = configRoot.ownerDocument();
    const QDomNodeList legacy = m_catalogueRoot.elementsByTagName(QStringLiteral("Property"));
    for (int i = 0; i < legacy.count(); ++i) {
        const QDomElement source = legacy.at(i).toElement();
        const QString name = source.attribute(QStringLiteral("Name"));
        for (const LegacyRow &row : LegacyRows) {
            // This check keeps the configuration's own values. Since applyProperty sets the flag,
            // it also makes the first of several equal names in the catalogue win.
            if (m_found.at(row.property) || name != QLatin1String(row.catalogueName))
                continue;
            QDomElement added = doc.createElement(QStringLiteral("Property"));
            added.setAttribute(QStringLiteral("Name"), QLatin1String(PropertyNames[row.property]));
            // The old property held the port in Value, the new one has a Port attribute:
            // JZKDriverPort with Value "/dev/ttyS1" becomes JZKDriverSerialConfig with Port
            // "/dev/ttyS1".
            if (row.property == SerialConfig) {
                added.setAttribute(QStringLiteral("Port"), source.attribute(QStringLiteral("Value")));
                if (source.hasAttribute(QStringLiteral("Baudrate")))
                    added.setAttribute(QStringLiteral("Baudrate"),
                                       source.attribute(QStringLiteral("Baudrate")));
            } else {
                added.setAttribute(QStringLiteral("Value"), source.attribute(QStringLiteral("Value")));
            }
            applyProperty(row.property, added);
            // Without a Properties element the value still takes effect in memory but has no place
            // in the file.
            if (!properties.isNull())
                properties.appendChild(added);
        }
    }
}

void SharedData::fillDefaults(const QDomElement &configRoot)
{
    QDomElement properties = firstChildNamed(configRoot, QStringLiteral("Properties"));
    QDomDocument doc = configRoot.ownerDocument();
    for (const Default &entry : defaults()) {
        // Anything read from the configuration or taken over from the catalogue is left alone.
        if (m_found.at(entry.property))
            continue;
        qWarning(entry.warning, TAG);
        QDomElement added = doc.createElement(QStringLiteral("Property"));
        added.setAttribute(QStringLiteral("Name"), QLatin1String(PropertyNames[entry.property]));
        for (const auto &attribute : entry.attributes)
            added.setAttribute(attribute.first, attribute.second);
        // This branch bypasses applyProperty, so it has to set the found flag itself. The property
        // is still added to the file below with its default attributes.
        if (entry.property == OfflineStatusTimeout) {
            offlineStatusTimeout = 0;
            qWarning("[%s]: SharedData.initialize(): Get offline status timeout is DISABLED, setting default "
                     "timeout to 0.",
                     TAG);
            m_found[OfflineStatusTimeout] = true;
        } else {
            applyProperty(entry.property, added);
        }
        if (!properties.isNull())
            properties.appendChild(added);
    }
}

// --- settings ---

QString SharedData::appTitle() const
{
    return m_appTitle;
}
QString SharedData::iconsPath() const
{
    return m_iconsPath;
}
QString SharedData::upgradePath() const
{
    return m_upgradePath;
}
QString SharedData::driverType() const
{
    return m_driverType;
}
QString SharedData::serialPort() const
{
    return m_serialPort;
}
int SharedData::baudRate() const
{
    return m_baudRate;
}
QString SharedData::netAddress() const
{
    return m_netAddress;
}
int SharedData::netPort() const
{
    return m_netPort;
}
int SharedData::webServicePort() const
{
    return m_webServicePort;
}
// This setter and those below change the value in memory only and don't write the configuration. A
// later initialize replaces it with the file's value.
void SharedData::setSerialPort(const QString &port)
{
    m_serialPort = port;
}
void SharedData::setDriverType(const QString &type)
{
    m_driverType = type;
}
void SharedData::setNetAddress(const QString &address)
{
    m_netAddress = address;
}
void SharedData::setNetPort(int port)
{
    m_netPort = port;
}
void SharedData::setUpgradePath(const QString &path)
{
    m_upgradePath = path;
}

// --- version and files ---

QString SharedData::versionString()
{
    return QStringLiteral("%1.%2.%3").arg(2).arg(3).arg(2);
}

quint32 SharedData::versionNumber()
{
    // One byte each for the second and third parts, so numbers compare in version order: 2.3.2
    // gives 131072 + 768 + 2 = 131842. Keep the three parts equal to those in versionString.
    return (2u << 16) | (3u << 8) | 2u;
}

// Gives the last change in milliseconds since the epoch as decimal text, or a run of zeros when
// the file doesn't exist. The path is always taken below m_dir, with or without a leading slash.
QString SharedData::fileTimestamp(const QString &relativePath) const
{
    QString path = m_dir;
    if (!relativePath.startsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path = QDir::toNativeSeparators(path + relativePath);
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("000000000000000000");
    return QString::number(info.lastModified().toUTC().toMSecsSinceEpoch());
}

bool SharedData::readXmlDocument(const QString &path, QDomDocument &doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("[%s]: Cannot open %s", TAG, qPrintable(path));
        return false;
    }
    // Parsed into a local document first, so the caller's doc keeps its content when reading
    // fails.
    QDomDocument parsed;
    if (!parsed.setContent(&file) || parsed.documentElement().isNull()) {
        qCritical("[%s]: Cannot get dom element for %s", TAG, qPrintable(path));
        return false;
    }
    doc = parsed;
    return true;
}

// The element outlives the document object only as a detached tree: callers that edit it
// create their nodes through their own document.
bool SharedData::readXmlRoot(const QString &path, QDomElement &root)
{
    QDomDocument doc;
    if (!readXmlDocument(path, doc))
        return false;
    root = doc.documentElement();
    return true;
}

// Only the root element is passed on, so the XML declaration is added here; its encoding must
// agree with the bytes xmlText returns.
bool SharedData::writeXmlRoot(const QString &path, const QDomElement &root)
{
    return writeWhole(path,
                      QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + xmlText(root));
}
