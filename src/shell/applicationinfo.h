#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QQmlPropertyMap;

// How large the user interface draws things and in which colours, and whether it runs in mobile
// mode: every size is a design size times `ratio`, the screen's scale against 1280 x 800.
class ApplicationInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int initialAppWidth READ initialAppWidth CONSTANT)
    Q_PROPERTY(int initialAppHeight READ initialAppHeight CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(QObject *colors READ colors CONSTANT)
    Q_PROPERTY(bool isPortraitMode READ isPortraitMode WRITE setIsPortraitMode NOTIFY portraitModeChanged)
    Q_PROPERTY(double devicePixelRatio READ devicePixelRatio CONSTANT)
    Q_PROPERTY(double ratio READ ratio CONSTANT)
    Q_PROPERTY(double hMargin READ hMargin NOTIFY hMarginChanged)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString fullAppVersion READ fullAppVersion CONSTANT)
    Q_PROPERTY(int headerHeight READ headerHeight CONSTANT)
    Q_PROPERTY(int footerHeight READ footerHeight CONSTANT)
    Q_PROPERTY(int controlsMaxWidth READ controlsMaxWidth CONSTANT)
    Q_PROPERTY(int controlsPreferredWidth READ controlsPreferredWidth CONSTANT)
    Q_PROPERTY(int controlsMinWidth READ controlsMinWidth CONSTANT)
    Q_PROPERTY(int controlsHeight READ controlsHeight CONSTANT)
    Q_PROPERTY(int controlsFontSize READ controlsFontSize CONSTANT)
    Q_PROPERTY(int rowDelegateHeightSmall READ rowDelegateHeightSmall CONSTANT)
    Q_PROPERTY(int rowDelegateHeightMedium READ rowDelegateHeightMedium CONSTANT)
    Q_PROPERTY(int rowDelegateHeightBig READ rowDelegateHeightBig CONSTANT)
    Q_PROPERTY(int itemsSpacingSmall READ itemsSpacingSmall CONSTANT)
    Q_PROPERTY(int itemsSpacingMedium READ itemsSpacingMedium CONSTANT)
    Q_PROPERTY(int itemsSpacingBig READ itemsSpacingBig CONSTANT)
    Q_PROPERTY(int fontSizeSmall READ fontSizeSmall CONSTANT)
    Q_PROPERTY(int fontSizeMedium READ fontSizeMedium CONSTANT)
    Q_PROPERTY(int fontSizeBig READ fontSizeBig CONSTANT)
    Q_PROPERTY(int fontSizeVeryBig READ fontSizeVeryBig CONSTANT)
    Q_PROPERTY(double disabledOpacity READ disabledOpacity CONSTANT)

public:
    // Metrics of the primary screen.
    explicit ApplicationInfo(bool isMobile, QObject *parent = nullptr);
    // Metrics of a screen of that size (device-independent pixels), not followed afterwards.
    ApplicationInfo(bool isMobile, const QSize &screenSize, double devicePixelRatio, QObject *parent = nullptr);

    int initialAppWidth() const { return m_initialSize.width(); }
    int initialAppHeight() const { return m_initialSize.height(); }
    bool isMobile() const { return m_isMobile; }
    QObject *colors() const;
    bool isPortraitMode() const { return m_isPortrait; }
    void setIsPortraitMode(bool portrait);
    double devicePixelRatio() const { return m_devicePixelRatio; }
    double ratio() const { return m_ratio; }
    double hMargin() const { return m_hMargin; }
    QString appName() const;
    QString appVersion() const;
    QString fullAppVersion() const;

    int headerHeight() const { return scaled(190); }
    int footerHeight() const { return scaled(120); }
    int controlsMaxWidth() const { return scaled(1500); }
    int controlsPreferredWidth() const { return scaled(500); }
    int controlsMinWidth() const { return scaled(200); }
    int controlsHeight() const { return scaled(70); }
    int controlsFontSize() const { return scaled(30); }
    int rowDelegateHeightSmall() const { return scaled(90); }
    int rowDelegateHeightMedium() const { return scaled(130); }
    int rowDelegateHeightBig() const { return scaled(170); }
    int itemsSpacingSmall() const { return scaled(20); }
    int itemsSpacingMedium() const { return scaled(30); }
    int itemsSpacingBig() const { return scaled(40); }
    int fontSizeSmall() const { return scaled(27); }
    int fontSizeMedium() const { return scaled(34); }
    int fontSizeBig() const { return scaled(40); }
    int fontSizeVeryBig() const { return scaled(60); }
    double disabledOpacity() const { return 0.5; }

    Q_INVOKABLE QString getImagePath(const QString &image) const;

signals:
    void portraitModeChanged();
    void hMarginChanged();
    void applicationStateChanged(Qt::ApplicationState state);

protected slots:
    void notifyPortraitMode(Qt::ScreenOrientation orientation);

private:
    void init(const QSize &screenSize, double devicePixelRatio);
    void fillColors();
    double marginFor(bool portrait) const { return m_ratio * (portrait ? 18 : 30); }
    // Whole design pixels, truncated; the tiny bias keeps an exact product such as 1.35 x 20
    // from dropping to 26 through rounding in the last bit.
    int scaled(int designPixels) const { return int(m_ratio * designPixels + 1e-9); }

    QSize m_initialSize;
    double m_devicePixelRatio = 1.0;
    QQmlPropertyMap *m_colors = nullptr;
    bool m_isPortrait = false;
    bool m_isMobile = false;
    double m_ratio = 1.0;
    double m_hMargin = 30.0;
};
