/*
 * Runs a copied service configuration, a board simulator and the back end together, and checks
 * HTTP answers along with the frames they cause. start() must succeed first, since requests need
 * the web port it picks. frames() advances one shared offset, so a caller empties it before a
 * request and reads it afterwards. checkExchange() does this for a table row and compares the raw
 * answer with the bytes answer() builds.
 */
#include "apitestsupport.h"

#include "webanswer.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QThread>
#include <QtTest>

// A const pointer at namespace scope is local to its file unless declared extern first, which the
// included header does.
const char *const SessionLevel0 = "Qm7xRt2w";
const char *const SessionLevel1 = "Lp3VdK8n";
const char *const SessionLevel2 = "Wy6TfB2q";
const char *const SessionLevel3 = "Xo9NsD5r";

bool ApiRig::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool ApiRig::start(const QStringList &boards, const QString &devices, const QStringList &simulatorOptions)
{
    m_services = std::make_unique<ServicesHarness>();
    if (!m_services->isValid())
        return fail(QStringLiteral("no copy of the data files"));
    if (!m_sim.start(boards, m_services->dir(), simulatorOptions))
        return fail(m_sim.error());

    // Caches off, one try per request with a short wait, and the given devices.
    m_webPort = freeLoopbackPort();
    // Written between the two starts: the simulator's port is known by now, and the back end has
    // yet to be started on this folder.
    const bool configured = m_services->setLoopbackPorts(m_webPort, m_sim.tcpPort(), QStringLiteral("net"))
                            && m_services->setConfigProperty(QStringLiteral("GetStatusTimeout"), QStringLiteral("0"))
                            && m_services->setConfigProperty(QStringLiteral("GetSettingTimeout"), QStringLiteral("-1"))
                            && m_services->setConfigProperty(QStringLiteral("JZKRetries"), QStringLiteral("1"))
                            && m_services->setConfigProperty(QStringLiteral("JZKMainRetries"), QStringLiteral("1"))
                            && m_services->setConfigProperty(QStringLiteral("JZKTimeoutNet"), QStringLiteral("300"))
                            && m_services->setDevices(devices);
    if (!configured)
        return fail(QStringLiteral("cannot write ") + m_services->path(QStringLiteral("config.xml")));

    if (!m_host.start(m_services->dir(), m_webPort))
        return fail(QStringLiteral("backend-host not ready: ") + QString::fromLocal8Bit(m_host.output()));
    // The link comes up shortly after the listener: wait until a board answers through it.
    QDeadlineTimer deadline(10000);
    const auto answered = [this] {
        for (const LoggedFrame &frame : m_sim.frames(0))
            if (frame.direction == QLatin1String("tx"))
                return true;
        return false;
    };
    // The HTTP answer is ignored; a "tx" frame in the simulator's log ends the wait.
    while (!answered() && !deadline.hasExpired()) {
        get("/jzks.json?sessionid=" + QByteArray(SessionLevel0) + "&cat=jzk_state&state_id=16");
        QThread::msleep(50);
    }
    // Drops the polling frames, so a test's first frames() call starts after them.
    frames();
    return true;
}

QStringList ApiRig::frames()
{
    // The offset goes in as the starting point and comes back moved past what was read.
    return m_sim.requests(m_frameOffset, QStringLiteral(": "), &m_frameOffset);
}

QByteArray ApiRig::answer(const char *state, const QByteArray &payload)
{
    if (!payload.startsWith('{'))
        return buildXmlResponse(QLatin1String(state), QString::fromUtf8(payload));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    // This text is no envelope, so comparing it with a real answer fails.
    if (error.error != QJsonParseError::NoError)
        return "bad JSON in the test table: " + payload;
    return buildXmlResponse(QLatin1String(state), jsonPayload(document.object()));
}

QByteArray ApiRig::describe(const QByteArray &answer)
{
    const ApiAnswer parsed = ApiAnswer::parse(answer);
    if (parsed.state.isEmpty())
        return "not an envelope: " + answer;
    const QJsonDocument document = QJsonDocument::fromJson(parsed.payload);
    return parsed.state + " " + (document.isObject() ? document.toJson(QJsonDocument::Compact) : parsed.payload);
}

void ApiRig::addExchangeColumns()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("frames");
}

void ApiRig::checkExchange()
{
    QFETCH(QStringList, setup);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, state);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, frames);

    for (const QString &command : setup)
        QVERIFY2(control(command).startsWith(QLatin1String("ok")), qPrintable(command));
    // The fetched column hides the method of the same name, hence this->.
    this->frames();
    const QByteArray received = get(target);
    const QStringList sent = this->frames();
    // Cleared before the checks, because a failing QVERIFY2 or QCOMPARE returns at once and would
    // leave the fault active for later rows.
    if (!setup.isEmpty())
        control(QStringLiteral("fault clear"));
    QVERIFY2(received == answer(state, payload), describe(received).constData());
    QCOMPARE(sent, frames);
}
