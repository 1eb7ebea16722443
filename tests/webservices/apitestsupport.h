#pragma once

// The back end as its own process (backend-host) talking to the board simulator, for the
// end-to-end tests of the JSON APIs:
//
//   ApiRig rig;
//   QVERIFY2(rig.start({"1:kora1:1"}, R"(<Device Id="1" Class="1" Type="kora1" LogicAddr="1"/>)"),
//            qPrintable(rig.error()));
//   rig.frames();                                   // forget what start-up sent
//   QCOMPARE(rig.get("/jzks.json?sessionid=...&cat=jzk_getmode&id=1"), ApiRig::answer("ok", R"({...})"));
//   QCOMPARE(rig.frames(), QStringList{"0101: 0300"});
//
// Status and register caches are off (every read goes to the board) and a request is sent once
// with a short wait, so the frames of a request are known and a silent board costs little.

#include "servicesharness.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// The built-in sessions of the shipped configuration, by level.
extern const char *const SessionLevel0;
extern const char *const SessionLevel1;
extern const char *const SessionLevel2;
extern const char *const SessionLevel3;

class ApiRig
{
public:
    ApiRig() = default;
    ~ApiRig();
    ApiRig(const ApiRig &) = delete;
    ApiRig &operator=(const ApiRig &) = delete;

    // boards: boardsim "--board" values; devices: the Device elements of the configuration;
    // simulatorOptions: more boardsim options (timings, faults).
    bool start(const QStringList &boards, const QString &devices,
               const QStringList &simulatorOptions = QStringList());
    QString error() const { return m_error; }

    // A GET request for target; the whole answer as received up to the close.
    QByteArray get(const QByteArray &target) const;
    // One simulator control line; its reply line.
    QString control(const QString &command) const;
    // The requests the simulator received since the last call, one per frame, as
    // "ADDR: CMD CMD ..." (address and commands in lower-case hexadecimal).
    QStringList frames();

    // The envelope bytes of an answer: a payload starting with "{" is compact JSON, written
    // out as the services write their JSON payloads; any other payload is sent as it is.
    static QByteArray answer(const char *state, const QByteArray &payload);

    // What an answer says, for a failure message: its state and its payload, JSON compacted.
    static QByteArray describe(const QByteArray &answer);

    ServicesHarness &services() { return *m_services; }

private:
    bool fail(const QString &error);

    std::unique_ptr<ServicesHarness> m_services;
    QProcess m_boardsim;
    QProcess m_host;
    quint16 m_webPort = 0;
    quint16 m_controlPort = 0;
    QString m_frameLog;
    qint64 m_frameOffset = 0;
    QString m_error;
};
