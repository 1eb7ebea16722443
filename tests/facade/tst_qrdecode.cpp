// The path of a QR code from the picture to the board users: an image made by qrencode,
// decoded by QZXing as the acquisition page's filter is set up (QR codes only, no thorough
// mode), and its text handed to the facade, which yields the users of the batch or refuses it.
#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "facadetest.h"
#include "jzkconnect.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <QZXing.h>

#include <memory>

class TestQrDecode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void decodedTextYieldsTheBatch_data();
    void decodedTextYieldsTheBatch();
    void refusedCodeLeavesTheLastBatch();
    void pictureWithoutCodeDecodesToNothing();

private:
    // The text qrencode put into a PNG, as the filter's decoder reads it back.
    QString roundTrip(const QString &text);

    std::unique_ptr<FacadeEnv> m_env;
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<JZKConnect> m_facade;
    QTemporaryDir m_images;
};

void TestQrDecode::initTestCase()
{
    if (QString(JZK_QRENCODE).isEmpty() || !QFileInfo(QString(JZK_QRENCODE)).isExecutable())
        QSKIP("qrencode is not installed");
    QVERIFY(m_images.isValid());
    m_env.reset(new FacadeEnv);
    QVERIFY(m_env->isValid());
    m_backend.reset(new FakeBackend);
    QVERIFY(m_env->writeSettings(m_backend->port()));
    m_facade.reset(new JZKConnect(nullptr));
    m_backend->serve(*m_facade);
}

void TestQrDecode::cleanupTestCase()
{
    m_facade.reset();
    m_backend.reset();
    m_env.reset();
}

QString TestQrDecode::roundTrip(const QString &text)
{
    static int serial = 0;
    const QString path = m_images.filePath(QStringLiteral("code%1.png").arg(++serial));
    QProcess qrencode;
    qrencode.start(QString(JZK_QRENCODE), {QStringLiteral("-s"), QStringLiteral("6"), QStringLiteral("-m"),
                                           QStringLiteral("4"), QStringLiteral("-o"), path, text});
    if (!qrencode.waitForFinished(10000) || qrencode.exitCode() != 0) {
        qWarning("qrencode failed: %s", qrencode.readAllStandardError().constData());
        return QStringLiteral("<qrencode failed>");
    }
    QImage image(path);
    if (image.isNull())
        return QStringLiteral("<unreadable image>");
    QZXing decoder;
    decoder.setDecoder(QZXing::DecoderFormat_QR_CODE);
    decoder.setTryHarder(false);
    return decoder.decodeImage(image);
}

void TestQrDecode::decodedTextYieldsTheBatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstCode");
    QTest::addColumn<QString>("lastCode");
    QTest::addColumn<int>("codeType");

    // The code: the transmitter's number in two hex digits, then the base code in sixteen.
    QTest::newRow("three rolling-code buttons") << "1a2b3c_3_TXK-13" << 3 << "0000000000001a2b3c"
                                                << "0200000000001a2b3c" << int(BoardUser::CODE_TYPE_ROLLING);
    QTest::newRow("one keypad code, upper-case base") << "00FF_1_TXK-17" << 1 << "0000000000000000ff"
                                                      << "0000000000000000ff" << int(BoardUser::CODE_TYPE_KEYBOARD);
    QTest::newRow("sixteen transmitters of a fixed model") << "abc_16_BELMO" << 16 << "000000000000000abc"
                                                           << "0f0000000000000abc" << int(BoardUser::CODE_TYPE_QOVA);
}

void TestQrDecode::decodedTextYieldsTheBatch()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, firstCode);
    QFETCH(QString, lastCode);
    QFETCH(int, codeType);

    const QString decoded = roundTrip(text);
    QCOMPARE(decoded, text);
    QVERIFY(m_facade->qrcodeCaptured(decoded));
    BoardUserListModel *users = m_facade->qrcTmpBoardUserListModel();
    QCOMPARE(users->count(), count);
    QCOMPARE(users->getItem(0)->code(), firstCode);
    QCOMPARE(users->getItem(count - 1)->code(), lastCode);
    for (int row = 0; row < count; ++row) {
        QCOMPARE(users->getItem(row)->codeType(), codeType);
        QCOMPARE(users->getItem(row)->memPos(), row);
    }
    // Nothing reaches the collected list before the user confirms.
    QCOMPARE(m_facade->qrcBoardUserListModel()->count(), 0);
}

void TestQrDecode::refusedCodeLeavesTheLastBatch()
{
    // A good code first: a refused one must not touch the users it yielded.
    QVERIFY(m_facade->qrcodeCaptured(roundTrip(QStringLiteral("1234_2_TXK-13"))));
    QCOMPARE(m_facade->qrcTmpBoardUserListModel()->count(), 2);

    const QStringList refused{QStringLiteral("1234_2_NOSUCHMODEL"), QStringLiteral("1234_0_TXK-13"),
                              QStringLiteral("xyz_2_TXK-13"), QStringLiteral("https://example.invalid/")};
    for (const QString &text : refused) {
        const QString decoded = roundTrip(text);
        QCOMPARE(decoded, text);
        QVERIFY2(!m_facade->qrcodeCaptured(decoded), qPrintable(text));
        QCOMPARE(m_facade->qrcTmpBoardUserListModel()->count(), 2);
        QCOMPARE(m_facade->qrcTmpBoardUserListModel()->getItem(0)->code(), QStringLiteral("000000000000001234"));
    }
}

void TestQrDecode::pictureWithoutCodeDecodesToNothing()
{
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QZXing decoder;
    decoder.setDecoder(QZXing::DecoderFormat_QR_CODE);
    QCOMPARE(decoder.decodeImage(blank), QString());
}

QTEST_MAIN(TestQrDecode)
#include "tst_qrdecode.moc"
