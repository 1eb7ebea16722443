// The firmware upgrade of a board: "jzk_upgrd". One upload runs at a time, on a thread of its
// own; the client starts it, polls its state, aborts it, and asks the board to reboot into the
// new firmware once it is complete.

#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkupload.h"
#include "refusallog.h"
#include "webanswer.h"
#include "webserver.h"

#include <QCoreApplication>
#include <QThread>

#include <climits>
#include <utility>

static const char *TAG = "WebServer";

namespace {

enum UpgradeAction { UpgradeState = 0, UpgradeLoad = 1, UpgradeReboot = 2, UpgradeAbort = 3 };

// The answer's state for an upload of another device, or for an aborted one still ending.
const int StatusBusy = 3;

// Firmware kinds the caller's level is tested with: the upload's state is the information
// kind; running an upload opens a file on the board; the reboot is a kind of its own.
const int FirmwareInfoKind = 0;
const int FirmwareOpenKind = 6;
const int FirmwareRebootKind = 16;

QString respcodeOnly(const QString &text)
{
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), text}});
}

QString denied()
{
    return respcodeOnly(QLatin1String(StateDeny));
}

} // namespace

QString WebServer::JZKSResp_DeviceUpgrade(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return denied();
    const int action = call.params.value(QStringLiteral("action_id")).toInt();
    qDebug("[%s]: ACTION ID REQUEST: %i", TAG, action);
    switch (action) {
    case UpgradeState:
        qDebug("[%s]: Firmware Upload Status Request for Device %i", TAG, device->id());
        // How far an upload to this board has come is the board's firmware information.
        if (!device->firmwareAllowed(FirmwareInfoKind, call.session.levelMask()))
            return denied();
        return upgradeState(device->id());
    case UpgradeLoad:
        qDebug("[%s]: Firmware Upload Action Request for Device %i", TAG, device->id());
        return upgradeLoad(*device, call);
    case UpgradeReboot:
        qDebug("[%s]: Firmware Upload Reboot Request!", TAG);
        return upgradeReboot(*device, call.session.levelMask());
    case UpgradeAbort:
        qDebug("[%s]: Firmware Upload Abort Request!", TAG);
        return upgradeAbort(*device, call.session.levelMask());
    default:
        return denied();
    }
}

QString WebServer::upgradeState(int deviceId)
{
    int status = JZKUpload::UPGRADE_STATUS_READY;
    int progress = 0;
    int errorCode = JZKUpload::UPGRADE_ERROR_NONE;
    {
        std::lock_guard<std::mutex> locker(m_uploadLock);
        reapUploadLocked();
        // An aborted upload whose thread is still ending reads as ready, yet a load is refused
        // until it has gone: it counts as busy for every device meanwhile, so that "ready"
        // always means a load may start.
        if (m_upload && m_uploadRetiring) {
            status = StatusBusy;
        } else if (m_upload && m_upload->deviceId() == deviceId) {
            status = m_upload->state();
            progress = m_upload->progress();
            errorCode = m_upload->errorCode();
        } else if (m_upload) {
            status = StatusBusy;
        }
    }
    return jsonPayload(QJsonObject{{QStringLiteral("respcode"), QLatin1String(StateOk)},
                                   {QStringLiteral("status"), QString::number(status)},
                                   {QStringLiteral("progress"), QString::number(progress)},
                                   {QStringLiteral("error_code"), QString::number(errorCode)}});
}

QString WebServer::upgradeLoad(const JZKDevice &device, const ApiCall &call)
{
    if (!call.body.contains(QStringLiteral("file")))
        return denied();
    // Any other type reads as an empty text, which is no file name.
    const QString file = call.body.value(QStringLiteral("file")).toString();
    if (!JZKFirmware::isFirmwareName(file)) {
        RefusalLog::warning("[%s]: firmware upload refused: \"file\" is not a bare firmware file name", TAG);
        return denied();
    }
    const quint8 mask = call.session.levelMask();
    if (!device.firmwareAllowed(FirmwareOpenKind, mask))
        return denied();

    std::lock_guard<std::mutex> locker(m_uploadLock);
    reapUploadLocked();
    // Running, complete (waiting for the reboot) or failed (waiting for an abort): one at a time.
    if (m_upload)
        return denied();
    m_upload = new JZKUpload(file, m_driver, device.id());
    // The request thread ends long before the upload: the object lives on the server's thread.
    m_upload->moveToThread(thread());
    m_upload->setUserLevel(mask);
    if (call.body.contains(QStringLiteral("downloadAddress")))
        m_upload->setDownloadAddress(call.body.value(QStringLiteral("downloadAddress")).toString());
    if (call.body.contains(QStringLiteral("downloadUser")))
        m_upload->setDownloadUser(call.body.value(QStringLiteral("downloadUser")).toString());
    if (call.body.contains(QStringLiteral("downloadPwd")))
        m_upload->setDownloadPassword(call.body.value(QStringLiteral("downloadPwd")).toString());
    qDebug("[%s]: set upload thread...", TAG);
    m_upload->startUpload();
    return respcodeOnly(QLatin1String(StateOk));
}

QString WebServer::upgradeReboot(const JZKDevice &device, quint8 levelMask)
{
    if (!device.firmwareAllowed(FirmwareRebootKind, levelMask))
        return denied();
    std::lock_guard<std::mutex> locker(m_uploadLock);
    reapUploadLocked();
    if (!m_upload || m_upload->deviceId() != device.id()
        || m_upload->state() != JZKUpload::UPGRADE_STATUS_COMPLETE)
        return denied();
    const int result = m_driver->upgradeReboot(device.id(), levelMask);
    if (result == JZKDriver::JZKResultDone) {
        // Complete means the run has nothing left to do: its thread ends at once.
        m_upload->wait();
        deleteUploadLocked();
    }
    return respcodeOnly(resultText(result));
}

QString WebServer::upgradeAbort(const JZKDevice &device, quint8 levelMask)
{
    if (!device.firmwareAllowed(FirmwareOpenKind, levelMask))
        return denied();
    std::lock_guard<std::mutex> locker(m_uploadLock);
    reapUploadLocked();
    if (!m_upload)
        return respcodeOnly(QLatin1String(StateOk));
    if (m_upload->deviceId() != device.id())
        return denied();
    m_upload->abort(true);
    // Never deleted under its running thread: that waits for the run's next step.
    if (m_upload->isRunning())
        m_uploadRetiring = true;
    else
        deleteUploadLocked();
    return respcodeOnly(QLatin1String(StateOk));
}

void WebServer::reapUploadLocked()
{
    if (m_upload && m_uploadRetiring && !m_upload->isRunning())
        deleteUploadLocked();
}

void WebServer::deleteUploadLocked()
{
    delete m_upload;
    m_upload = nullptr;
    m_uploadRetiring = false;
}

void WebServer::finishUpgrade()
{
    // Called when the services stop, after the request threads have ended: nothing else uses
    // the upload any more.
    JZKUpload *upload = nullptr;
    {
        std::lock_guard<std::mutex> locker(m_uploadLock);
        std::swap(upload, m_upload);
        m_uploadRetiring = false;
    }
    if (upload && upload->isRunning()) {
        upload->abort(true);
        // The answer to the upload's exchange under way arrives through the link, on the
        // driver's thread: keep it going while waiting there, or that exchange and the ones
        // the upload still makes would each run into its time-out.
        const bool onLinkThread = QThread::currentThread() == m_driver->thread();
        while (!upload->wait(onLinkThread ? 10 : ULONG_MAX))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    delete upload;
}
