#pragma once

// What the board-feature API tests share: JSON POST requests and board-feature devices.
//
//   ApiRig rig;
//   QVERIFY(rig.start(FeatureBoards, FeatureDevices));
//   post(rig, "jzk_boardusers", SessionLevel0, R"({"action_id": "0"})");
//   rig.frames();             // "0101: 0700", "0101: 0705****"

#include "apitestsupport.h"

#include <QtTest>

// Device 1: kora4 (board users, password, timers, firmware) at 1:1; device 2: a kora4 at 1:2
// with no board behind it; device 3: sesto1 at 11:1 (no board users); device 4: kora1 at 1:3
// (no timers, no password); device 5: a class the catalogue does not know.
inline const QString FeatureDevices = QStringLiteral(
    R"(<Device Id="1" Class="1" Type="kora4" PhysicalAddr="1" LogicAddr="1" Name="Gate"/>)"
    R"(<Device Id="2" Class="1" Type="kora4" PhysicalAddr="2" LogicAddr="2" Name="Away"/>)"
    R"(<Device Id="3" Class="11" Type="sesto1" PhysicalAddr="1" LogicAddr="1" Name="Bollard"/>)"
    R"(<Device Id="4" Class="1" Type="kora1" PhysicalAddr="3" LogicAddr="3" Name="Old gate"/>)"
    R"(<Device Id="5" Class="99" Type="none" PhysicalAddr="4" LogicAddr="4" Name="Unknown"/>)");
inline const QStringList FeatureBoards{"1:kora4:1", "11:sesto1:1", "1:kora1:3"};

// A POST of body to /jzks.json with the category, session and query; the whole answer.
inline QByteArray post(ApiRig &rig, const QByteArray &category, const char *session,
                       const QByteArray &body, const QByteArray &query = "&id=1")
{
    return rig.postJson("/jzks.json?sessionid=" + QByteArray(session) + "&cat=" + category + query, body);
}

// One row of a table of requests: with the simulator fault switched on (when given), the POST's
// whole answer and the frames it sent.
inline void checkPost(ApiRig &rig, const QByteArray &category, const QByteArray &session, const QByteArray &body,
                      const QByteArray &query, const QString &fault, const QByteArray &answer,
                      const QStringList &frames)
{
    if (!fault.isEmpty())
        QVERIFY(rig.control("fault " + fault).startsWith("ok"));
    rig.frames();
    QCOMPARE(post(rig, category, session.constData(), body, query), answer);
    QCOMPARE(rig.frames(), frames);
}
