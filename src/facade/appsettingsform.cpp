#include "appsettingsform.h"

#include "appsettings.h"
#include "facadecore.h"
#include "facadevalues.h"
#include "formrows.h"
#include "serialdevicewatcher.h"
#include "setting.h"
#include "settinglistmodel.h"
#include "shareddata.h"

static const char *TAG = "JZKConnect";

using namespace FormRows;
// The forms' captions are the face's texts, translated in its context.

namespace {

// The serial speeds the settings offer, in order.
const int BaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr int DefaultBaudRate = 38400;

} // namespace

AppSettingsForm::AppSettingsForm(FacadeCore &core) : m_core(core) {}

AppSettingsForm::~AppSettingsForm()
{
    delete m_watcher;
}

void AppSettingsForm::watchSerialDevices()
{
    m_watcher = new SerialDeviceWatcher();
    m_watcher->setEnabled(true);
    QObject::connect(m_watcher, &SerialDeviceWatcher::deviceDiscovered, &m_core.owner,
                     [this](const QString &port) { onSerialDevice("onSerialDeviceDiscovered", port); });
    QObject::connect(m_watcher, &SerialDeviceWatcher::deviceRemoved, &m_core.owner,
                     [this](const QString &port) { onSerialDevice("onSerialDeviceRemoved", port); });
    QObject::connect(m_watcher, &SerialDeviceWatcher::portsRead, &m_core.owner,
                     [this] { refreshSerialPorts(); });
}

void AppSettingsForm::setExtraPorts(const QStringList &ports)
{
    if (m_watcher)
        m_watcher->setExtraPorts(ports);
}

void AppSettingsForm::onSerialDevice(const char *what, const QString &portName)
{
    qDebug("[%s]: %s: %s", TAG, what, qPrintable(portName));
    refreshSerialPorts();
}

QVariantList AppSettingsForm::serialPortOptions(const QStringList &present, const QString &configured,
                                                int &selected)
{
    QVariantList options;
    const int at = present.indexOf(configured);
    int id = 0;
    if (at < 0) {
        options.append(option(id++, configured + QStringLiteral(" (") + FacadeText::tr("non disponibile") +
                                        QLatin1Char(')')));
        selected = 0;
    } else {
        selected = at;
    }
    for (const QString &port : present)
        options.append(option(id++, port));
    return options;
}

void AppSettingsForm::create()
{
    SettingListModel *form = m_core.models.appSettings;
    form->clear();
    // The serial port is saved by its name.
    form->setTextValuesAllowed(true);
    form->appendSetting({{KeyId, 0},
                         {KeyName, QStringLiteral("appVersion")},
                         {KeyType, Setting::typeName(Setting::LABEL)},
                         {KeyDescr, FacadeText::tr("Versione app")},
                         {KeyValue, QStringLiteral("2.0")}},
                        true);
    form->appendSetting({{KeyId, 1},
                         {KeyName, QStringLiteral("libVersion")},
                         {KeyType, Setting::typeName(Setting::LABEL)},
                         {KeyDescr, FacadeText::tr("Versione libreria")},
                         {KeyValue, QString::fromLatin1(qVersion())}},
                        true);
    form->appendSetting(
        {{KeyId, 2},
         {KeyName, QStringLiteral("logicId")},
         {KeyType, Setting::typeName(Setting::COMBO)},
         {KeyDescr, FacadeText::tr("Indirizzo JZK")},
         {KeyValue, QString::number(m_core.appSettings ? m_core.appSettings->jzkDeviceId() : 1)},
         {KeyEdit, true},
         {KeyItems, 255},
         {QStringLiteral("offset"), 1}},
        true);

    const SharedData &data = SharedData::instance();
    const bool serial = data.driverType() == QLatin1String("serial");
    int portIndex = 0;
    // The ports known so far: at the back end's start the watcher has not read them yet, and
    // the form takes them when it does (refreshSerialPorts).
    const QVariantList ports =
        serialPortOptions(m_watcher ? m_watcher->knownPorts() : QStringList(), data.serialPort(), portIndex);
    form->appendSetting({{KeyId, 4},
                         {KeyName, QStringLiteral("Port")},
                         {KeyType, Setting::typeName(Setting::COMBO)},
                         {KeyDescr, FacadeText::tr("Porta seriale")},
                         {KeyValue, QString::number(portIndex)},
                         {KeyEdit, serial},
                         {KeyItems, ports}},
                        true);

    QVariantList speeds;
    int speedIndex = 0;
    for (int i = 0; i < int(std::size(BaudRates)); ++i) {
        QString name = QString::number(BaudRates[i]);
        if (BaudRates[i] == DefaultBaudRate)
            name += QStringLiteral(" (") + FacadeText::tr("default") + QLatin1Char(')');
        speeds.append(option(i, name));
        if (BaudRates[i] == data.baudRate())
            speedIndex = i;
    }
    form->appendSetting({{KeyId, 5},
                         {KeyName, QStringLiteral("Baudrate")},
                         {KeyType, Setting::typeName(Setting::COMBO)},
                         {KeyDescr, FacadeText::tr("Velocità seriale")},
                         {KeyValue, QString::number(speedIndex)},
                         {KeyEdit, serial},
                         {KeyItems, speeds}},
                        true);
}

void AppSettingsForm::refreshSerialPorts()
{
    if (m_core.models.appSettings->count() == 0)
        return;
    int selected = 0;
    const QVariantList ports = serialPortOptions(m_watcher ? m_watcher->ports() : QStringList(),
                                                 SharedData::instance().serialPort(), selected);
    m_core.models.appSettings->updateItems(4, QString::number(selected), ports, 0);
}
