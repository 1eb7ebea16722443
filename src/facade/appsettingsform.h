#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class FacadeCore;
class SerialDeviceWatcher;

// The application settings form, built from the back end's link settings at every start, whose
// serial-port choice follows the serial devices that come and go.
class AppSettingsForm
{
public:
    explicit AppSettingsForm(FacadeCore &core);
    ~AppSettingsForm();

    // Starts watching the serial devices.
    void watchSerialDevices();
    // Serial devices the system does not list, offered while they exist.
    void setExtraPorts(const QStringList &ports);
    void create();
    // what: the notice's name in the log line.
    void onSerialDevice(const char *what, const QString &portName);
    // The serial-port choice: the present ports, the configured one first when it is absent.
    static QVariantList serialPortOptions(const QStringList &present, const QString &configured,
                                          int &selected);

private:
    void refreshSerialPorts();

    FacadeCore &m_core;
    SerialDeviceWatcher *m_watcher = nullptr;
};
