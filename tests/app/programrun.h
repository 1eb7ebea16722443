#pragma once

// What the tests that run the program as a child process share.

#include "httpclient.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

// Asks the program's back end for its version until it answers "ok", the program ends or the
// time is up; the last answer.
inline ApiReply waitForBackEnd(quint16 port, const QProcess &program, int timeoutMs = 30000)
{
    const HttpClient http(port, 5000);
    ApiReply reply;
    QElapsedTimer clock;
    clock.start();
    do {
        QTest::qWait(100);
        reply = http.call(apiTarget("jzks.json", "cat=jzk_version"));
    } while (reply.respcode() != "ok" && program.state() == QProcess::Running && clock.elapsed() < timeoutMs);
    return reply;
}
