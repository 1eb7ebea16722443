// Screen metrics: the scale of desktop and touch screens, the sizes computed from it, the
// portrait flag with its margin, the colour table as the user interface reads it.
#include "applicationinfo.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlPropertyMap>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// Most tests pass a made-up screen size to the constructor, so their numbers don't depend on the
// machine; only primaryScreen() reads the platform's own screen.
class TestApplicationInfo : public QObject
{
    Q_OBJECT

private slots:
    void metrics_data();
    void metrics();
    void orientation_data();
    void orientation();
    void portraitWrite();
    void texts();
    void colorsFromQml();
    void primaryScreen();
};

// The ratio is the smaller of long side / 1280 and short side / 800, times 0.55 on a desktop. For
// 1920x1080 that is min(1.5, 1.35) * 0.55 = 0.7425. The margin is 30 times the ratio, or 18 times
// in portrait.
void TestApplicationInfo::metrics_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<double>("hMargin");
    QTest::addColumn<QSize>("initial");
    // header, footer, row big, font medium, controls height, spacing small, font very big
    QTest::addColumn<QList<int>>("sizes");
    // The sizes fit a base number times the ratio with the fraction dropped, not rounded: a header
    // of 190 * 0.7425 = 141.075 gives 141, and a medium font of 34 * 0.7425 = 25.245 gives 25.
    QTest::newRow("desktop 1920x1080") << false << QSize(1920, 1080) << 0.7425 << false << 22.275
                                       << QSize(1920, 1080) << QList<int>{141, 89, 126, 25, 51, 14, 44};
    // Shows the cut clearly: 190 * 0.55 = 104.5 gives 104, and 34 * 0.55 = 18.7 gives 18.
    QTest::newRow("desktop 1280x800") << false << QSize(1280, 800) << 0.55 << false << 16.5 << QSize(1280, 800)
                                      << QList<int>{104, 66, 93, 18, 38, 11, 33};
    // A desktop isn't put in portrait mode even on a tall screen. Long and short side are
    // compared, not width and height, so the sizes equal those of the 1920x1080 row.
    QTest::newRow("desktop portrait screen") << false << QSize(1080, 1920) << 0.7425 << false << 22.275
                                             << QSize(1080, 1920) << QList<int>{141, 89, 126, 25, 51, 14, 44};
    // Touch screens leave out the factor 0.55, so the ratio is 1.35 and the portrait margin 18 *
    // 1.35 = 24.3. The initial window size is 900x950 in both touch rows, whatever the screen.
    QTest::newRow("touch 1080x1920 portrait") << true << QSize(1080, 1920) << 1.35 << true << 24.3 << QSize(900, 950)
                                              << QList<int>{256, 162, 229, 45, 94, 27, 81};
    // The short side decides here: 480 / 800 = 0.6 is less than 800 / 1280 = 0.625.
    QTest::newRow("small touch 800x480") << true << QSize(800, 480) << 0.6 << false << 18.0 << QSize(900, 950)
                                         << QList<int>{114, 72, 102, 20, 42, 12, 36};
}

void TestApplicationInfo::metrics()
{
    QFETCH(bool, mobile);
    QFETCH(QSize, screen);
    QFETCH(double, ratio);
    QFETCH(bool, portrait);
    QFETCH(double, hMargin);
    QFETCH(QSize, initial);
    QFETCH(QList<int>, sizes);
    ApplicationInfo info(mobile, screen, 2.0);
    QCOMPARE(info.isMobile(), mobile);
    // QCOMPARE allows a tiny relative difference between doubles, so the products needn't match to
    // the last bit.
    QCOMPARE(info.ratio(), ratio);
    QCOMPARE(info.isPortraitMode(), portrait);
    QCOMPARE(info.hMargin(), hMargin);
    QCOMPARE(QSize(info.initialAppWidth(), info.initialAppHeight()), initial);
    QCOMPARE(info.devicePixelRatio(), 2.0);
    const QList<int> actual{info.headerHeight(),  info.footerHeight(),      info.rowDelegateHeightBig(),
                            info.fontSizeMedium(), info.controlsHeight(),   info.itemsSpacingSmall(),
                            info.fontSizeVeryBig()};
    QCOMPARE(actual, sizes);
    // The user interface reads the same numbers through the properties.
    QCOMPARE(info.property("headerHeight").toInt(), sizes.at(0));
    // The opacity isn't scaled: it is 0.5 in every row.
    QCOMPARE(info.property("disabledOpacity").toDouble(), 0.5);
}

// Each row starts from a touch screen of 1080x1920, which is already portrait. Turning to
// landscape therefore changes the margin from 24.3 to 30 * 1.35 = 40.5, with one emission of each
// signal.
void TestApplicationInfo::orientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<double>("hMargin");
    QTest::addColumn<int>("emitted"); // emissions of each of the two signals
    QTest::newRow("landscape") << int(Qt::LandscapeOrientation) << false << 40.5 << 1;
    QTest::newRow("inverted landscape") << int(Qt::InvertedLandscapeOrientation) << false << 40.5 << 1;
    QTest::newRow("portrait, unchanged") << int(Qt::PortraitOrientation) << true << 24.3 << 0;
    QTest::newRow("inverted portrait, unchanged") << int(Qt::InvertedPortraitOrientation) << true << 24.3 << 0;
    // Qt::PrimaryOrientation names no actual direction, so the current mode has to stay.
    QTest::newRow("primary orientation ignored") << int(Qt::PrimaryOrientation) << true << 24.3 << 0;
}

void TestApplicationInfo::orientation()
{
    QFETCH(int, orientation);
    QFETCH(bool, portrait);
    QFETCH(double, hMargin);
    QFETCH(int, emitted);
    ApplicationInfo info(true, QSize(1080, 1920), 1.0);
    QSignalSpy portraitSpy(&info, &ApplicationInfo::portraitModeChanged);
    QSignalSpy marginSpy(&info, &ApplicationInfo::hMarginChanged);
    // Called by name through the meta-object, so renaming the slot breaks this only at run time,
    // where the false result fails the check. Both objects live in one thread, so the call has
    // finished before the counts are read.
    QVERIFY(QMetaObject::invokeMethod(&info, "notifyPortraitMode", Q_ARG(Qt::ScreenOrientation,
                                                                          Qt::ScreenOrientation(orientation))));
    QCOMPARE(info.isPortraitMode(), portrait);
    QCOMPARE(info.hMargin(), hMargin);
    QCOMPARE(portraitSpy.count(), emitted);
    QCOMPARE(marginSpy.count(), emitted);
}

void TestApplicationInfo::portraitWrite()
{
    ApplicationInfo info(false, QSize(1280, 800), 1.0);
    QSignalSpy portraitSpy(&info, &ApplicationInfo::portraitModeChanged);
    QSignalSpy marginSpy(&info, &ApplicationInfo::hMarginChanged);
    // setProperty() reports that the property could be written, not that it changed; the spies
    // show that an equal value emits nothing.
    QVERIFY(info.setProperty("isPortraitMode", false)); // the current value: nothing
    QCOMPARE(portraitSpy.count(), 0);
    QCOMPARE(marginSpy.count(), 0);
    QVERIFY(info.setProperty("isPortraitMode", true));
    // The ratio stays at 0.55 and only the factor goes from 30 to 18, so the margin falls from
    // 16.5 to 9.9.
    QCOMPARE(info.hMargin(), 0.55 * 18);
    QCOMPARE(portraitSpy.count(), 1);
    QCOMPARE(marginSpy.count(), 1);
}

void TestApplicationInfo::texts()
{
    ApplicationInfo info(false, QSize(1280, 800), 1.0);
    QCOMPARE(info.appName(), QStringLiteral("PelixManager"));
    QCOMPARE(info.appVersion(), QStringLiteral("2.0"));
    QCOMPARE(info.fullAppVersion(), QStringLiteral("Zantor PelixManager V 2.0"));
    // The result is a qrc: URL as QML wants it, not the ":/images/" path that QFile and QImage
    // take.
    QCOMPARE(info.getImagePath("logo.png"), QStringLiteral("qrc:/images/logo.png"));
}

void TestApplicationInfo::colorsFromQml()
{
    ApplicationInfo info(false, QSize(1280, 800), 1.0);
    auto *colors = qobject_cast<QQmlPropertyMap *>(info.colors());
    QVERIFY(colors);
    // Adding or removing a colour means changing this count as well.
    QCOMPARE(colors->count(), 66);
    // The map belongs to info and is destroyed with it.
    QCOMPARE(colors->parent(), &info);

    // Declared after info, so it is destroyed first and no context outlives the object it refers
    // to.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("applicationInfo", &info);
    // The values must reach QML as plain strings, letter case included: a QColor would come back
    // as "#739e73", and "lightgray" as "#d3d3d3".
    const QList<QPair<QString, QString>> cases{{"bgColor", "#fafafa"},
                                               {"loadingOverlayBgColor", "#99555555"},
                                               {"statusDotNoneColor", "lightgray"},
                                               {"buttonSuccessReleasedColor", "#739E73"},
                                               {"captureRectColor", "#009ee0"}};
    for (const auto &c : cases) {
        QQmlExpression expression(engine.rootContext(), nullptr, "applicationInfo.colors." + c.first);
        QCOMPARE(expression.evaluate().toString(), c.second);
        QVERIFY(!expression.hasError());
    }
    QQmlExpression size(engine.rootContext(), nullptr, "applicationInfo.headerHeight");
    QCOMPARE(size.evaluate().toInt(), 104);
}

void TestApplicationInfo::primaryScreen()
{
    // The offscreen platform's one screen.
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QSize s = screen->geometry().size();
    ApplicationInfo info(false);
    // The same formula worked out from the real screen: 800x800 would give min(0.625, 1) * 0.55 =
    // 0.34375. The sides are ordered by length first, so the screen's rotation doesn't matter.
    const double expected = std::min(double(std::max(s.width(), s.height())) / 1280,
                                     double(std::min(s.width(), s.height())) / 800) * 0.55;
    QCOMPARE(info.ratio(), expected);
    // A desktop window starts at the full size of the screen.
    QCOMPARE(QSize(info.initialAppWidth(), info.initialAppHeight()), s);
}

QTEST_MAIN(TestApplicationInfo)
#include "tst_applicationinfo.moc"
