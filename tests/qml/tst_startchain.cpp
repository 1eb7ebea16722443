// The program's user interface on its real facade and back end, against the board simulator,
// in a real window: the start-up sequence reaches the features page of the simulated gateway,
// a screenshot of each step lands in the build folder, and no QML warning is printed.

#include "applicationinfo.h"
#include "boardsimprocess.h"
#include "facadetest.h"
#include "jzkconnect.h"
#include "servicesharness.h"

#include <QApplication>
#include <QFile>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTranslator>
#include <QtTest>
#include <QScopeGuard>

#include <memory>

namespace {

QMutex warningsLock;
QStringList qmlWarnings;
QtMessageHandler previousHandler = nullptr;

// Warnings of the declarative engine and of the QML code (console.warn).
bool isQmlWarning(const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    return category == "qml" || category == "js" || category.startsWith("qt.qml")
        || message.startsWith(QLatin1String("qrc:/")) || message.startsWith(QLatin1String("file:/"))
        || message.contains(QLatin1String(".qml:"));
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && isQmlWarning(context, message)) {
        QMutexLocker lock(&warningsLock);
        qmlWarnings << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QString pageName(QQuickItem *stack)
{
    QQuickItem *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return page ? page->objectName() : QString();
}

// A drawn page, not one flat colour: the shades of text and icons, and more than a speck of
// anything but the background.
bool isDrawn(const QImage &image, QString *why)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            ++counts[image.pixel(x, y)];
    int top = 0, total = 0;
    for (int c : qAsConst(counts)) {
        top = qMax(top, c);
        total += c;
    }
    *why = QStringLiteral("%1 colours, the commonest on %2 of %3 samples").arg(counts.size()).arg(top).arg(total);
    return counts.size() >= 16 && total - top > total / 200;
}

} // namespace

class TestStartChain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reachesTheFeaturesPage();

private:
    void shoot(QQuickWindow *window, const QString &step);

    BoardSimProcess m_sim;
};

void TestStartChain::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zantor"));
    QCoreApplication::setApplicationName(QStringLiteral("JZKConnectApp"));
    QVERIFY2(m_sim.start({QStringLiteral("80:pelix:1")}), qPrintable(m_sim.error()));
    previousHandler = qInstallMessageHandler(handler);
}

void TestStartChain::shoot(QQuickWindow *window, const QString &step)
{
    const QImage image = window->grabWindow();
    const QString path = QStringLiteral(JZK_SCREENSHOT_DIR "/startchain-%1.png").arg(step);
    QVERIFY2(image.save(path), qPrintable(path));
}

void TestStartChain::reachesTheFeaturesPage()
{
    ServicesHarness services;
    FacadeEnv env;
    QVERIFY(services.isValid() && env.isValid());
    const quint16 webPort = freeLoopbackPort();
    QVERIFY(services.setLoopbackPorts(webPort, m_sim.tcpPort()));
    QVERIFY(env.writeSettings(webPort));
    {
        QSettings settings(env.dataDir() + QStringLiteral("/appSettings.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("JZKServices/DeviceId"), 1);
    }
    QFile config(services.path(QStringLiteral("config.xml")));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QVERIFY(env.seedFile(QStringLiteral("config.xml"), config.readAll()));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("translation_en"), QStringLiteral(":/translations")));
    qApp->installTranslator(&translator);

    {
        // The engine goes first, so no binding outlives the objects it reads.
        ApplicationInfo applicationInfo(false);
        auto engine = std::make_unique<QQmlApplicationEngine>();
        auto jzkConnect = std::make_unique<JZKConnect>(engine->rootContext(), nullptr);
        auto cleanup = qScopeGuard([&] {
            engine.reset();
            jzkConnect.reset();
        });
        engine->rootContext()->setContextProperty(QStringLiteral("applicationInfo"), &applicationInfo);
        engine->rootContext()->setContextProperty(QStringLiteral("jzkConnect"), jzkConnect.get());
        registerQmlTypes();
        engine->addImportPath(QStringLiteral("qrc:/imports"));
        engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        QCOMPARE(engine->rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *stack = window->findChild<QQuickItem *>(QStringLiteral("appStackView"));
        QVERIFY(stack);
        QTest::qWait(200); // the overlay has faded in; the back end starts at 300 ms
        shoot(window, QStringLiteral("1-starting"));

        QTRY_COMPARE_WITH_TIMEOUT(pageName(stack), QStringLiteral("boardFeaturesPage"), 30000);
        auto *overlay = window->findChild<QQuickItem *>(QStringLiteral("loadingOverlay"));
        QVERIFY(overlay);
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), 5000);
        QTest::qWait(600); // the last slide and fades have ended
        QVERIFY(window->property("automationConnected").toBool());
        auto *popups = window->findChild<QQuickItem *>(QStringLiteral("popupLayer"));
        QVERIFY(popups);
        // The receiver keeps a clock: the one question on the way is the offer to set it.
        if (popups->isVisible()) {
            auto *confirm = window->findChild<QQuickItem *>(QStringLiteral("popupConfirm"));
            QVERIFY2(confirm && confirm->property("state").toString() == QLatin1String("shown")
                         && confirm->property("message").toString()
                                == qApp->translate("AppStringsSingleton", "Sincronizzare data e ora del ricevitore?"),
                     qPrintable(confirm ? confirm->property("state").toString() + " " + confirm->property("message").toString() : QString("none")));
        }
        shoot(window, QStringLiteral("2-features"));

        QString why;
        QVERIFY2(isDrawn(window->grabWindow(), &why), qPrintable(why));
        jzkConnect->stopAutomationStateRequest();
    }
    qApp->removeTranslator(&translator);

    QMutexLocker lock(&warningsLock);
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestStartChain)
#include "tst_startchain.moc"
