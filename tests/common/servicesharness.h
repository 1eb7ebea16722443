#pragma once

// Starts the services data the way the program's facade does, in isolation:
//
//   ServicesHarness services;                      // copy of the shipped files/, fresh SharedData
//   QVERIFY(services.start(webPort, boardsimPort)); // loopback ports, then SharedData::initialize
//   SharedData::instance().appTitle();             // is services.data() until the harness dies
//
// Each harness owns a temporary copy of the data files (the shipped ones or a fixture folder)
// and a SharedData of its own, installed as SharedData::instance() for the harness's lifetime,
// so test cases never share files or state. Nothing in it connects anywhere. Making a harness
// sets the iteration count of new password digests to TestDigestIterations for the rest of the
// test process, to keep the tests quick.

#include "shareddata.h"

#include <QStringList>
#include <QTemporaryDir>

constexpr int TestDigestIterations = 1000;

// A TCP port on 127.0.0.1 that nothing listens on at the time of the call, chosen below the
// range the system takes ports for outgoing connections from.
quint16 freeLoopbackPort();

// Replaces the first occurrence of from in the file; false when it is not there.
bool replaceFirstInFile(const QString &path, const QByteArray &from, const QByteArray &to);

class ServicesHarness
{
public:
    // Copies every file of sourceDir (default: the shipped files/) into a temporary folder.
    explicit ServicesHarness(const QString &sourceDir = QString());
    ServicesHarness(const ServicesHarness &) = delete;
    ServicesHarness &operator=(const ServicesHarness &) = delete;

    // Whether the copy succeeded.
    bool isValid() const { return m_valid; }

    // Rewrites config.xml: WebServicePort, and the driver's net link to 127.0.0.1:driverPort;
    // a non-empty driverType also replaces JZKDriverType. Missing properties are added.
    bool setLoopbackPorts(quint16 webServicePort, quint16 driverPort,
                          const QString &driverType = QStringLiteral("net"));

    // Sets SharedData's folder and the file names config.xml, data.xml and mapping.xml,
    // then runs SharedData::initialize.
    bool initialize(bool initOnlyConfigXML = false);

    // Sets the Value (or another attribute) of a property of config.xml, adding the property
    // when it is missing.
    bool setConfigProperty(const QString &name, const QString &value,
                           const QString &attribute = QStringLiteral("Value"));
    // Replaces the Devices element of config.xml by these Device elements.
    bool setDevices(const QString &devices);
    // Replaces the first occurrence of from in a data file; false when it is not there.
    bool replaceInFile(const QString &fileName, const QByteArray &from, const QByteArray &to)
    {
        return replaceFirstInFile(path(fileName), from, to);
    }

    // Whether config.xml parses and holds its four sections, with the shipped properties and
    // sessions and at least minUsers users and minDevices devices; *why says what is amiss.
    bool configComplete(int minUsers, int minDevices, QString *why = nullptr) const;
    // The user names of the web users config.xml lists.
    QStringList configUsers() const;

    // setLoopbackPorts, then initialize(false).
    bool start(quint16 webServicePort, quint16 driverPort, const QString &driverType = QStringLiteral("net"));

    SharedData &data() { return m_data; }
    QString dir() const { return m_dir.path(); }
    QString path(const QString &fileName) const { return m_dir.filePath(fileName); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    SharedData m_data;
    SharedData::Scope m_scope{&m_data};
};
