#pragma once

#include "cataloguelookup.h"
#include "configrecords.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <mutex>

class JZKItem;
class JZKStateItem;
class JZKClass;
class JZKMapping;
class CommandMap;
class GateStateMap;
class RegisterMap;

// The back end's process-wide data: the services settings of config.xml, the board catalogue
// of data.xml, the I/O mapping tables, the language tables and the configuration writers.
// The program has one global instance; tests make their own and install it with Scope.
class SharedData : public CatalogueLookup
{
public:
    // Key of the class table: the class id and the class name in lower case.
    using ClassKey = QPair<int, QString>;

    // Actions of updateConfigFile.
    enum ConfigAction : quint32 {
        DeleteUser = 0,
        AddUser = 1,
        ChangeUser = 2,
        DeleteDevice = 3,
        DeleteAllDevices = 4,
        AddDevice = 5,
        ChangeDevice = 6,
    };

    SharedData();
    ~SharedData();
    SharedData(const SharedData &) = delete;
    SharedData &operator=(const SharedData &) = delete;

    // The current instance: the program's global one unless a Scope installed another.
    static SharedData &instance();

    // Installs a SharedData as the current instance for the guard's lifetime, then
    // restores the one that was current before.
    class Scope
    {
    public:
        explicit Scope(SharedData *data);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        SharedData *m_previous;
    };

    // --- set-up, before initialize ---
    void setDir(const QString &dir);
    void setConfigFileName(const QString &name);
    void setDataFileName(const QString &name);
    void setMappingFileName(const QString &name);
    QString dir() const;
    QString configFileName() const;
    QString dataFileName() const;
    QString mappingFileName() const;

    // Reads the configuration's properties, then (unless all are present and initOnlyConfigXML)
    // the catalogue and the mapping; true when the settings and the catalogue are available.
    bool initialize(bool initOnlyConfigXML);

    // --- settings (read-only once initialize has returned) ---
    QString appTitle() const;
    QString iconsPath() const;
    QString upgradePath() const;
    QString driverType() const;
    QString serialPort() const;
    int baudRate() const;
    QString netAddress() const;
    int netPort() const;
    int webServicePort() const;

    void setSerialPort(const QString &port);
    void setDriverType(const QString &type);
    void setNetAddress(const QString &address);
    void setNetPort(int port);
    void setUpgradePath(const QString &path);

    // Numeric settings read directly by the driver, the status caches and the listener.
    int statusTimeout = 0;
    int genericStatusTimeout = 0;
    int offlineStatusTimeout = 0;
    int settingTimeout = 0;
    quint8 jzkRetries = 0;
    quint8 jzkMainRetries = 0;
    int jzkTimeout = 0;
    int jzkTimeoutNet = 0;
    int maxIncomingConnections = 0;

    // --- version and files ---
    static QString versionString();
    static quint32 versionNumber();
    // Last modification (UTC ms since the epoch) of a file below dir, or eighteen zeros.
    QString fileTimestamp(const QString &relativePath) const;
    static bool readXmlRoot(const QString &path, QDomElement &root);
    static bool writeXmlRoot(const QString &path, const QDomElement &root);

    // --- text keys ---
    QString translate(QString text, quint8 language) override;
    void clearLanguageCache();

    // --- configuration writers (callable from request threads) ---
    // Each writes only over the file as it last read or wrote it: a file changed by someone
    // else meanwhile is read again and the edit made on what it holds now.
    // 0 done or nothing to do, -1 refused or failed.
    qint32 updateConfigFile(quint32 action, const ConfigUser *user, const ConfigDevice *device);
    bool setConfigProperties(const QString &tag, const QString &name,
                             const QMap<QString, QString> &attributes);
    // Rewrites the file (whole) when it still holds a password in clear, with every one in the
    // digest form, so the clear text leaves the disk and later starts digest nothing. True when
    // the file holds no clear password afterwards.
    bool storePasswordDigests();
    static bool hasClearPasswords(const QDomDocument &doc);

    // --- catalogue lookups; the pointers stay valid for the life of the instance ---
    bool gateCommandExists(quint8 id) const;
    JZKItem *command(quint8 id) const;
    JZKItem *commandByName(const QString &name) const;
    bool opModeExists(quint8 id) const;
    JZKItem *opMode(quint8 id) const;
    JZKItem *opModeByName(const QString &name) const;
    bool gateStateExists(quint8 id) const;
    JZKStateItem *gateState(quint8 id) const;
    JZKStateItem *gateStateByName(const QString &name) const;
    JZKStateItem *gateError(quint8 id) const;
    bool languageExists(quint8 id) const;
    JZKItem *language(quint8 id) const;
    JZKItem *languageByCode(const QString &code) const;
    QString languageCode(quint8 id) const;
    QList<JZKItem *> commands() const;
    QList<JZKItem *> opModes() const;
    QList<JZKStateItem *> gateStates() const;
    // A deep copy of the class filed under (id, name) as given; the caller owns it.
    JZKClass *cloneClass(int id, const QString &name) const;
    void classKeys(QList<ClassKey> &keys) const;
    QDomElement controlItemElement(int id) const override;
    QList<QDomElement> controlItemElements() const;

    // --- mapping tables ---
    CommandMap *commandMap(int id) const;
    GateStateMap *gateStateMap(int id) const;
    RegisterMap *registerMap(int id) const;

private:
    using LanguageTable = QHash<QString, QString>; // key -> Value of its first element
    struct LanguageEntry
    {
        enum State { Loaded, Missing, Broken } state = Missing;
        QSharedPointer<const LanguageTable> table;
    };

    QString filePath(const QString &fileName) const;
    bool readProperties(const QDomElement &configRoot);
    void applyProperty(int index, const QDomElement &property);
    void fillFromCatalogue(const QDomElement &configRoot);
    void fillDefaults(const QDomElement &configRoot);
    void loadCatalogue();
    void retireCatalogue();

    QSharedPointer<const LanguageTable> languageTable(quint8 language);

    static bool readXmlDocument(const QString &path, QDomDocument &doc);
    static void digestClearPasswords(const QDomDocument &doc);
    void removeSaveLeftovers();
    // What a writer's save came to; Changed: the file is no longer the one the kept document was
    // read from, which is dropped (nothing written), so the edit is to be made again.
    enum class ConfigSave { Written, Failed, Changed };
    bool loadConfigDocument();
    ConfigSave saveConfigDocument();
    static qint32 editResult(ConfigSave save);
    // Loads the kept document and makes the edit on it, again on the file read anew while a save
    // finds it changed by someone else (a bounded number of times; notDone ends the error then).
    // The edit's result: 0 done or nothing to do, -1 refused or failed.
    qint32 editConfig(const std::function<qint32()> &edit, const char *notDone);
    qint32 editUsers(quint32 action, const ConfigUser *user);
    qint32 editDevices(quint32 action, const ConfigDevice *device);

    QString m_appTitle;
    QString m_iconsPath;
    int m_webServicePort = 9000;
    QString m_driverType;
    QString m_serialPort;
    int m_baudRate = 0;
    QString m_netAddress;
    int m_netPort = 0;
    QString m_upgradePath;

    QVector<bool> m_found; // found marks of the tracked properties

    std::mutex m_languageLock; // std::mutex: seen by the thread sanitizer
    // Missing and broken files are remembered too, so they are neither reopened nor logged again.
    QMap<quint8, LanguageEntry> m_languageCache;

    QMap<ClassKey, JZKClass *> m_classTable;
    std::unique_ptr<JZKMapping> m_mapping;
    QList<JZKItem *> m_commandList;
    QList<JZKItem *> m_opModeList;
    QList<JZKStateItem *> m_gateStateList;
    QList<JZKStateItem *> m_gateErrorList;
    QList<JZKItem *> m_languageList;
    QDomDocument m_catalogueDocument;
    QDomElement m_catalogueRoot;
    // Entries of an earlier catalogue read: kept, since lookups handed out pointers to them.
    QList<JZKItem *> m_retiredItems;
    QList<JZKStateItem *> m_retiredStates;
    QList<JZKClass *> m_retiredClasses;

    QString m_dir;
    QString m_configFileName;
    QString m_dataFileName;
    QString m_mappingFileName;

    std::mutex m_configLock;
    QFile m_configFile;
    QDomDocument m_configDocument;
    // The file's bytes as the kept document was read from them or last written.
    QByteArray m_configBytes;
    bool m_configLoaded = false;
};
