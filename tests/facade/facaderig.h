#pragma once

// The fixture of the facade tests: a data folder of their own, optionally a loopback stand-in of
// the back end, the facade aimed at it (or at a port where nothing listens) and a recorder of
// its signals.
//
//   FacadeRig m_rig;                       // a member of the test class
//   void init() { QVERIFY(m_rig.start(true)); }
//   void cleanup() { m_rig.stop(); }

#include "facadetest.h"
#include "jzkconnect.h"

#include <QCoreApplication>

#include <memory>

struct FacadeRig
{
    std::unique_ptr<FacadeEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<JZKConnect> facade;
    std::unique_ptr<SignalRecorder> recorder;

    // The names the data folder is found by; once per test process.
    static void nameApplication()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zantor"));
        QCoreApplication::setApplicationName(QStringLiteral("JZKConnectApp"));
    }

    bool start(bool withBackend)
    {
        env = std::make_unique<FacadeEnv>();
        if (!env->isValid())
            return false;
        quint16 port = 1; // nothing listens there
        if (withBackend) {
            backend = std::make_unique<FakeBackend>();
            if (!backend->isListening())
                return false;
            port = backend->port();
        }
        if (!env->writeSettings(port))
            return false;
        facade = std::make_unique<JZKConnect>(nullptr);
        if (backend)
            backend->serve(*facade);
        recorder = std::make_unique<SignalRecorder>(facade.get());
        return true;
    }

    void stop()
    {
        recorder.reset();
        facade.reset();
        backend.reset();
        env.reset();
    }

    // The message ids of the requests that ended in an error (all of them, at a stand-in that
    // answers nothing else), in order.
    QStringList errorIds() const
    {
        QStringList ids;
        for (const SignalRecorder::Emission &e : recorder->emissions()) {
            if (e.name == QLatin1String("webClientReplyError"))
                ids << e.args.at(2).toString();
        }
        return ids;
    }
};
