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

#include "backendhostprocess.h"
#include "boardsimprocess.h"
#include "httpclient.h"
#include "servicesharness.h"

#include <QByteArray>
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
    ApiRig(const ApiRig &) = delete;
    ApiRig &operator=(const ApiRig &) = delete;

    // boards: boardsim "--board" values; devices: the Device elements of the configuration;
    // simulatorOptions: more boardsim options (timings, faults).
    bool start(const QStringList &boards, const QString &devices,
               const QStringList &simulatorOptions = QStringList());
    QString error() const { return m_error; }

    // A GET request for target; the whole answer as received up to the close.
    QByteArray get(const QByteArray &target) const { return http().get(target); }
    // A POST of the JSON body to target; the whole answer.
    QByteArray postJson(const QByteArray &target, const QByteArray &body) const { return http().postJson(target, body); }
    // One simulator control line; its reply line.
    QString control(const QString &command) const { return m_sim.control(command); }
    // The requests the simulator received since the last call, one per frame, as
    // "ADDR: CMD CMD ..." (address and commands in lower-case hexadecimal; the hidden payload
    // of board-user and password commands as '*' per digit).
    QStringList frames();

    // The envelope bytes of an answer: a payload starting with "{" is compact JSON, written
    // out as the services write their JSON payloads; any other payload is sent as it is.
    static QByteArray answer(const char *state, const QByteArray &payload);

    // What an answer says, for a failure message: its state and its payload, JSON compacted.
    static QByteArray describe(const QByteArray &answer);

    // The columns of a table of exchanges, and one row of it checked: the simulator control
    // commands of setup (undone by "fault clear" afterwards), a GET of target, the answer's
    // state and payload, and the frames the request sent.
    static void addExchangeColumns();
    void checkExchange();

    ServicesHarness &services() { return *m_services; }
    BoardSimProcess &sim() { return m_sim; }
    quint16 webPort() const { return m_webPort; }

private:
    bool fail(const QString &error);
    // A client that waits long enough for the slowest board-feature request.
    HttpClient http() const { return HttpClient(m_webPort, 60000); }

    std::unique_ptr<ServicesHarness> m_services;
    BoardSimProcess m_sim;
    BackendHostProcess m_host;
    quint16 m_webPort = 0;
    qint64 m_frameOffset = 0;
    QString m_error;
};
