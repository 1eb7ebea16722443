// The batch add of board users against a loopback stand-in of the back end: one add at a time,
// the main list stopping at the first failure, the QR batch going on and keeping only what the
// board took, a lost request counted as a failed step, and refused empty lists.
#include "boarduserlistmodel.h"
#include "facaderig.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "logcapture.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QVariantMap user(const QString &code, int position = 0)
{
    return {{"position", position}, {"state", 170},      {"mode", 1}, {"type", 1},
            {"code", code},         {"name", "N" + code}};
}

// The table names codes by their first digits; the board's codes are nine bytes.
QString full(const QString &label)
{
    return label.leftJustified(18, QLatin1Char('0'));
}

QString label(QString code)
{
    while (code.size() > 2 && code.endsWith(QLatin1Char('0')))
        code.chop(1);
    return code;
}

QString codeOfRequest(const FakeBackend::Request &request)
{
    return label(QJsonDocument::fromJson(request.body).object().value("code").toString());
}

} // namespace

class TestFacadeBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batch_data();
    void batch();
    void boardReadLost();

private:
    FacadeRig m_rig;
};

void TestFacadeBatch::initTestCase()
{
    FacadeRig::nameApplication();
}

void TestFacadeBatch::init()
{
    QVERIFY(m_rig.start(true));
    m_rig.facade->setCurrAutomationId(1);
}

void TestFacadeBatch::cleanup()
{
    m_rig.stop();
}

void TestFacadeBatch::batch_data()
{
    QTest::addColumn<bool>("qr");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("refused"); // answered "fail"
    QTest::addColumn<QString>("lost");    // answered with an HTTP error: no answer reaches the dispatcher
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("board"); // boardUserListModel afterwards: code@position

    const QStringList abc{"0a", "0b", "0c"};
    QTest::newRow("list, all taken") << false << abc << ""
                                     << "" << abc << true << QStringList{"0a@10", "0b@11", "0c@12"};
    QTest::newRow("list, second refused")
        << false << abc << "0b"
        << "" << QStringList{"0a", "0b"} << false << QStringList{"0a@10", "0b@-1", "0c@2"};
    QTest::newRow("list, second lost")
        << false << abc << ""
        << "0b" << QStringList{"0a", "0b"} << false << QStringList{"0a@10", "0b@-1", "0c@2"};
    QTest::newRow("list, empty") << false << QStringList{} << ""
                                 << "" << QStringList{} << false << QStringList{};
    QTest::newRow("QR, all taken") << true << abc << ""
                                   << "" << abc << true << QStringList{"0a@10", "0b@11", "0c@12"};
    QTest::newRow("QR, second refused") << true << abc << "0b"
                                        << "" << abc << true << QStringList{"0a@10", "0c@11"};
    QTest::newRow("QR, second lost") << true << abc << ""
                                     << "0b" << abc << true << QStringList{"0a@10", "0c@11"};
    QTest::newRow("QR, empty") << true << QStringList{} << ""
                               << "" << QStringList{} << false << QStringList{};
}

void TestFacadeBatch::batch()
{
    QFETCH(bool, qr);
    QFETCH(QStringList, codes);
    QFETCH(QString, refused);
    QFETCH(QString, lost);
    QFETCH(QStringList, sent);
    QFETCH(bool, result);
    QFETCH(QStringList, board);

    int next = 10;
    m_rig.backend->setAnswer([&](const FakeBackend::Request &request) {
        const QString code = codeOfRequest(request);
        if (code == lost)
            return FakeBackend::Answer{404, QByteArray()};
        if (code == refused)
            return FakeBackend::Answer{200, FakeBackend::envelope(R"({"respcode":"fail"})")};
        return FakeBackend::Answer{200,
                                   FakeBackend::envelope(R"({"respcode":"ok","boardusers":[{"position":")" +
                                                         QByteArray::number(next++) + R"("}]})")};
    });

    QVariantList users;
    for (const QString &code : codes)
        users << user(full(code));
    if (qr) {
        m_rig.facade->qrcBoardUserListModel()->setBoardUsers(users, true, false);
    } else {
        // The kept list is the list file read by the last merge.
        const QString dir = m_rig.facade->usersListsDir() + "/kora1";
        QVERIFY(QDir().mkpath(dir));
        QFile file(dir + "/site.usr");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument::fromVariant(QVariantMap{{"boardusers", users}}).toJson());
        file.close();
        m_rig.facade->setCurrRealSupportedAutomationIndex(
            m_rig.facade->getRealSupportedAutomationIndexByBoardAlias("kora1"));
        m_rig.facade->setCurrNewUsersListName("site");
        m_rig.facade->mergeBoardUsersList();
    }

    LogCapture log;
    const bool started = qr ? m_rig.facade->startAddQRCodesBoardUsersToDevice()
                            : m_rig.facade->startAddAllBoardUsersToDevice();
    QCOMPARE(started, !codes.isEmpty());
    QTRY_VERIFY(m_rig.recorder->texts().filter("automationBuAddAllUsersResponse").size() == 1);
    QTest::qWait(50); // nothing more is sent after the end
    QCOMPARE(m_rig.recorder->texts().filter("automationBuAddAllUsersResponse"),
             QStringList{QString("automationBuAddAllUsersResponse(%1)").arg(result ? "true" : "false")});

    QStringList sentCodes;
    for (const FakeBackend::Request &request : m_rig.backend->requests())
        sentCodes << codeOfRequest(request);
    QCOMPARE(sentCodes, sent);
    // One add answer per request sent, in order, each carrying its code.
    const QStringList answers = m_rig.recorder->texts().filter("automationBuAddUserResponse");
    QCOMPARE(answers.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i)
        QVERIFY2(answers.at(i).contains("," + full(sent.at(i)) + ","), qPrintable(answers.at(i)));

    QStringList rows;
    for (int row = 0; row < m_rig.facade->boardUserListModel()->rowCount(); ++row) {
        const BoardUser *u = m_rig.facade->boardUserListModel()->getItem(row);
        rows << label(u->code()) + "@" + QString::number(u->memPos());
    }
    QCOMPARE(rows, board);
    if (qr && result)
        QCOMPARE(m_rig.facade->qrcBoardUserListModel()->rowCount(), 0);
}

// A board read that gets no answer still ends in its response, so the page stops waiting.
void TestFacadeBatch::boardReadLost()
{
    m_rig.facade->webClientBUGetUsersInfo(1);
    QTRY_VERIFY(m_rig.recorder->texts().contains("automationBuGetUsersInfoResponse(false)"));
    m_rig.facade->webClientBUGetAllUsers(1);
    QTRY_VERIFY(m_rig.recorder->texts().contains("automationBuGetAllUsersResponse(false)"));
}

QTEST_GUILESS_MAIN(TestFacadeBatch)
#include "tst_facadebatch.moc"
