// The facade's properties, proxies, index mapping, time and date texts and serial-device notices.
#include "jzkconnect.h"

#include "appsettings.h"
#include "automationlistmodel.h"
#include "boarduserlistmodel.h"
#include "boarduserlistproxymodel.h"
#include "commandlistmodel.h"
#include "errorlistmodel.h"
#include "featurelistmodel.h"
#include "genericutils.h"
#include "inputlistmodel.h"
#include "maneveurlistmodel.h"
#include "serialdevicewatcher.h"
#include "settingcategorylistmodel.h"
#include "settinglistmodel.h"
#include "supportedautomationlistmodel.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"
#include "upgradefilelistmodel.h"

#include <QDir>
#include <QLocale>
#include <QSortFilterProxyModel>

#ifndef JZK_SPECIFIC_BOARD
// The guard lets a definition given by the build take precedence over this one.
#define JZK_SPECIFIC_BOARD ""
#endif

// Holds the facade's small state setters and the helpers that translate between views and models.
// Setters store a value and then emit its change signal, so a listener reads the new value. Row
// numbers from a filtered list have to be mapped back to the source model before use, and the
// result depends on the filter set at that time. Serial device notices lead to a refresh of the
// port setting.
static const char *TAG = "JZKConnect";

// --- properties: every setter notifies, also when the value stays ---

void JZKConnect::setCurrAutomationId(int id)
{
    m_currAutomationId = id;
    emit currAutomationIdChanged();
}

void JZKConnect::setCurrRealSupportedAutomationIndex(int index)
{
    m_currRealSupportedAutomationIndex = index;
    emit currRealSupportedAutomationIndexChanged();
}

void JZKConnect::setCurrNewUsersListName(const QString &name)
{
    m_currNewUsersListName = name;
    emit currNewUsersListNameChanged();
}

// Changes the facade's copy only. passwordReadAnswer also updates the PIN list model, which this
// setter leaves alone.
void JZKConnect::setCurrAutomationPasswordEnabled(int enabled)
{
    m_currAutomationPasswordEnabled = enabled;
    emit currAutomationPasswordEnabledChanged();
}

void JZKConnect::setCurrAutomationPassword(int password)
{
    m_currAutomationPassword = password;
    emit currAutomationPasswordChanged();
}

bool JZKConnect::isSpecificBoardRelease() const
{
    return !QString::fromUtf8(JZK_SPECIFIC_BOARD).isEmpty();
}

// --- proxies and index mapping ---

QSortFilterProxyModel *JZKConnect::supportedAutomationListProxyModel(int classFilter)
{
    // The anchors demand a full match: class 1 gives "^(1)$", which accepts "1" but not "10" or
    // "21". A negative class removes the restriction.
    if (classFilter >= 0)
        m_supportedAutomationListProxyModel->setFilterRegularExpression(
            QStringLiteral("^(") + QString::number(classFilter) + QStringLiteral(")$"));
    else
        m_supportedAutomationListProxyModel->setFilterRegularExpression(QString());
    // Every call returns the same proxy, so a new filter also changes any view already showing it,
    // and row numbers taken earlier may no longer fit.
    return m_supportedAutomationListProxyModel;
}

static int sourceRow(const QSortFilterProxyModel *proxy, int proxyRow)
{
    // A row outside the proxy gives an invalid index, which maps to an invalid source index, so
    // the result is -1.
    return proxy->mapToSource(proxy->index(proxyRow, 0, QModelIndex())).row();
}

int JZKConnect::getRealSupportedAutomationIndex(int proxyModelIndex) const
{
    return sourceRow(m_supportedAutomationListProxyModel, proxyModelIndex);
}

// Searches the source model directly, so the current filter has no influence and no mapping is
// needed.
int JZKConnect::getRealSupportedAutomationIndexByBoardAlias(const QString &boardAlias) const
{
    return m_supportedAutomationListModel->getIndexByBoardAlias(boardAlias);
}

int JZKConnect::getRealJzkSupportedAutomationClassIndex(int proxyModelIndex) const
{
    return sourceRow(m_jzkSupportedAutomationClassListProxyModel, proxyModelIndex);
}

// --- texts ---

QString JZKConnect::getFormattedTime(int hour, int minute) const
{
    return GenericUtils::zeroPad(hour, 2) + QLatin1Char(':') + GenericUtils::zeroPad(minute, 2);
}

QString JZKConnect::localFilePath(const QUrl &url) const
{
    // A URL with another scheme, or none, is logged and gives an empty string, which callers must
    // be ready for.
    if (!url.isLocalFile()) {
        qWarning("[%s]: WARNING, %s names no local file", TAG, qPrintable(url.toDisplayString()));
        return QString();
    }
    return url.toLocalFile();
}

QString JZKConnect::getFormattedDate(int day, int month, int year) const
{
    return GenericUtils::zeroPad(day, 2) + QLatin1Char(' ') + getLocalizedMonthName(month) + QLatin1Char(' ')
           + QString::number(year);
}

QString JZKConnect::getLocalizedMonthName(int month) const
{
    // Uses the system's locale and not the chosen interface language. A month outside 1 to 12
    // gives an empty name, so the formatted date then lacks its middle part.
    return QLocale::system().standaloneMonthName(month, QLocale::LongFormat);
}

bool JZKConnect::qrcodeMergeCapturedListWithMainOne()
{
    // The temporary list is not cleared here, so a caller that scans again has to deal with the
    // entries already merged.
    return m_qrcBoardUserListModel->mergeOrAdd(*m_qrcTmpBoardUserListModel);
}

// --- serial devices ---

void JZKConnect::setExtraSerialPorts(const QStringList &ports)
{
    // Stored even while there is no enumerator, so the list is not lost in that case.
    m_extraSerialPorts = ports;
    if (m_serialEnumerator)
        m_serialEnumerator->setExtraPorts(ports);
}

void JZKConnect::onSerialDeviceDiscovered(const QString &portName)
{
    qDebug("[%s]: onSerialDeviceDiscovered: %s", TAG, qPrintable(portName));
    // The port name is used for the log only; the setting is refreshed as a whole, here and on
    // removal.
    refreshSerialPortSetting();
}

void JZKConnect::onSerialDeviceRemoved(const QString &portName)
{
    qDebug("[%s]: onSerialDeviceRemoved: %s", TAG, qPrintable(portName));
    refreshSerialPortSetting();
}
