#include "applicationinfo.h"

#include <QGuiApplication>
#include <QQmlPropertyMap>
#include <QScreen>

#include <algorithm>

static const char *TAG = "ApplicationInfo";

namespace {

const int ReferenceLong = 1280;
const int ReferenceShort = 800;

const char *const OrganisationName = "Zantor";
const char *const AppName = "PelixManager";
const char *const AppVersion = "2.0";

} // namespace

ApplicationInfo::ApplicationInfo(bool isMobile, QObject *parent) : QObject(parent), m_isMobile(isMobile)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // No screen at all (a platform without outputs): draw at the reference size.
    init(screen ? screen->geometry().size() : QSize(ReferenceLong, ReferenceShort),
         screen ? screen->devicePixelRatio() : 1.0);
    if (m_isMobile && screen) {
        // The screen reports only the orientations of its mask.
        screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation |
                                         Qt::InvertedPortraitOrientation | Qt::InvertedLandscapeOrientation);
        connect(screen, &QScreen::orientationChanged, this, &ApplicationInfo::notifyPortraitMode);
    }
}

ApplicationInfo::ApplicationInfo(bool isMobile, const QSize &screenSize, double devicePixelRatio, QObject *parent)
    : QObject(parent), m_isMobile(isMobile)
{
    init(screenSize, devicePixelRatio);
}

void ApplicationInfo::init(const QSize &screenSize, double devicePixelRatio)
{
    fillColors();

    const int w = screenSize.width();
    const int h = screenSize.height();
    const double longer = std::max(w, h);
    const double shorter = std::min(w, h);
    m_ratio = std::min(longer / ReferenceLong, shorter / ReferenceShort);
    if (!m_isMobile)
        m_ratio *= 0.55;

    m_initialSize = screenSize;
    m_devicePixelRatio = devicePixelRatio;
    if (m_isMobile) {
        m_initialSize = QSize(900, 950);
        m_isPortrait = h > w;
        if (qGuiApp)
            connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ApplicationInfo::applicationStateChanged);
    } else {
        m_isPortrait = false;
    }
    m_hMargin = marginFor(m_isPortrait);

    qDebug("[%s]: RefGeom=%ix%i, RealGeom=%ix%i, isMobile=%i, ratio=%f, devicePixelRatio=%f", TAG, ReferenceLong,
           ReferenceShort, w, h, m_isMobile ? 1 : 0, m_ratio, m_devicePixelRatio);
}

void ApplicationInfo::fillColors()
{
    m_colors = new QQmlPropertyMap(this);
    static const char *const table[][2] = {
        // Backgrounds and texts
        {"bgColor", "#fafafa"},
        {"altBgColor", "#e8e8e8"},
        {"textColor", "#565656"},
        {"disabledTextColor", "#929292"},
        {"errorTextColor", "#ff0000"},
        {"altTextColor", "#ffffff"},
        {"listTextColor", "#009ee0"},
        {"listDisabledTextColor", "#a2a2a2"},
        {"listSecondaryTextColor", "#aaaaaa"},
        {"listCourtesyTextColor", "#949392"},
        // Buttons
        {"buttonReleasedColor", "#f4f4f4"},
        {"buttonPressedColor", "#e0e0e0"},
        {"buttonDisabledColor", "#f0f0f0"},
        {"buttonHoveredColor", "#f6f6f6"},
        {"buttonSuccessTextColor", "#ffffff"},
        {"buttonSuccessReleasedColor", "#739E73"},
        {"buttonSuccessPressedColor", "#5f8a5f"},
        {"buttonSuccessDisabledColor", "#acc6ac"},
        {"buttonSuccessHoveredColor", "#83AE83"},
        {"buttonCommandReleasedColor", "#009ee0"},
        {"buttonCommandPressedColor", "#0081b7"},
        {"buttonCommandDisabledColor", "#a6ddf4"},
        {"buttonCommandHoveredColor", "#10aef0"},
        // Borders, slider, status bar, overlay, text edit
        {"borderColor", "#e2e2e2"},
        {"disabledBorderColor", "#efefef"},
        {"sliderValueColor", "#ffffff"},
        {"sliderValueBgColor", "#999999"},
        {"statusBarBaseColor", "#eeeeee"},
        {"loadingOverlayBgColor", "#99555555"},
        {"loadingOverlayTextColor", "#ffffff"},
        {"textEditSelectionColor", "#009ee0"},
        {"textEditSelectedTextColor", "#ffffff"},
        {"textEditPlaceholderTextColor", "#cccccc"},
        {"iconBorderColor", "#009ee0"},
        // Status dots and switch
        {"statusDotBgColor", "#ffffff"},
        {"statusDotAltBgColor", "#bbbbbb"},
        {"dotBgColor", "#009ee0"},
        {"statusDotNoneColor", "lightgray"},
        {"statusDotClosedColor", "#8B4513"},
        {"statusDotMovingColor", "#e1e109"},
        {"statusDotOpenedColor", "#008000"},
        {"switchHandleColor", "#009ee0"},
        {"horizontalListBorderColor", "#eeeeee"},
        // Side bar and commands
        {"sidebarTitleBgColor", "#414a5b"},
        {"sidebarBgColor", "#4b5569"},
        {"sidebarSepDarkColor", "#3d4657"},
        {"sidebarSepLightColor", "#475061"},
        {"sidebarTextColor", "white"},
        {"openColor", "#dd008000"},
        {"closeColor", "#dd8B4513"},
        {"stopColor", "#dd555555"},
        {"outputColor", "#ddaaaaaa"},
        // Check boxes, popups, balloons
        {"checkBoxSelectedColor", "#009ee0"},
        {"checkBoxColor", "#ffffff"},
        {"checkBoxBorderColor", "#a2a2a2"},
        {"popupTextColor", "black"},
        {"popupBackColor", "white"},
        {"popupSelectedColor", "#ffcccccc"},
        {"baloonBgColor", "white"},
        {"baloonBorderColor", "gray"},
        // Lists and capture
        {"listReleasedBgColor", "#ffffff"},
        {"listPressedBgColor", "#dddddd"},
        {"listSelectedBgColor", "#dddddd"},
        {"listHoveredBgColor", "#f2f2f2"},
        {"listBorderColor", "#d7d6d5"},
        {"captureRectColor", "#009ee0"},
    };
    for (const auto &entry : table)
        m_colors->insert(QString::fromLatin1(entry[0]), QString::fromLatin1(entry[1]));
}

QObject *ApplicationInfo::colors() const
{
    return m_colors;
}

void ApplicationInfo::setIsPortraitMode(bool portrait)
{
    if (portrait == m_isPortrait)
        return;
    m_isPortrait = portrait;
    m_hMargin = marginFor(portrait);
    emit portraitModeChanged();
    emit hMarginChanged();
}

void ApplicationInfo::notifyPortraitMode(Qt::ScreenOrientation orientation)
{
    switch (orientation) {
    case Qt::PortraitOrientation:
    case Qt::InvertedPortraitOrientation:
        setIsPortraitMode(true);
        break;
    case Qt::LandscapeOrientation:
    case Qt::InvertedLandscapeOrientation:
        setIsPortraitMode(false);
        break;
    default:
        break;
    }
}

QString ApplicationInfo::appName() const
{
    return QString::fromLatin1(AppName);
}

QString ApplicationInfo::appVersion() const
{
    return QString::fromLatin1(AppVersion);
}

QString ApplicationInfo::fullAppVersion() const
{
    return QStringLiteral("%1 %2 V %3").arg(QLatin1String(OrganisationName), QLatin1String(AppName),
                                          QLatin1String(AppVersion));
}

QString ApplicationInfo::getImagePath(const QString &image) const
{
    return QStringLiteral("qrc:/images/") + image;
}
