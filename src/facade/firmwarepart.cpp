#include "firmwarepart.h"

#include "facadecore.h"
#include "jzkupload.h"
#include "ownerfiles.h"
#include "upgradefilelistmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

static const char *TAG = "JZKConnect";

FirmwarePart::FirmwarePart(FacadeCore &core) : m_core(core)
{
    AnswerTable &table = core.answers;
    FacadeSignals &out = core.events;
    table.route(MessageIds::MSG_AUTOMATION_FWUPGR_GET_STATE, [this, &out](Answer &a) {
        if (a.ok)
            stateAnswered(a.value("status").toInt());
        if (a.ok)
            emit out.automationFwUpgrGetStateResponse(a.success, a.value("status").toInt(),
                                                    a.value("progress").toInt(),
                                                    a.value("error_code").toInt());
        else
            emit out.automationFwUpgrGetStateResponse(a.success, -20, -1, -20);
    });
    table.route(MessageIds::MSG_AUTOMATION_FWUPGR_LOAD_FILE, [this, &out](Answer &a) {
        loadEnded(a.success);
        emit out.automationFwUpgrLoadFileResponse(a.success);
    });
    table.routeFailure(MessageIds::MSG_AUTOMATION_FWUPGR_LOAD_FILE, [this] { loadEnded(false); });
    table.route(MessageIds::MSG_AUTOMATION_FWUPGR_REBOOT_DEVICE,
                [&out](Answer &a) { emit out.automationFwUpgrRebootDeviceResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_FWUPGR_ABORT,
                [&out](Answer &a) { emit out.automationFwUpgrAbortResponse(a.success); });
}

int FirmwarePart::createUpgradeFilesModel(const QString &board)
{
    return m_core.models.upgradeFiles->loadFromDir(m_core.folders.firmwaresDir + QDir::separator() + board);
}

void FirmwarePart::sendLoad(int automationId, const QString &name)
{
    // A new upload: the board may be rebooted into it once it is complete.
    m_rebootRequested = false;
    // The action travels in the query here: the back end takes the file from the body.
    m_core.sendPost(QStringLiteral("/jzks.json"), QStringLiteral("jzk_upgrd"),
                    m_core.idAndLanguage(automationId) +
                        JzkRequest::ParamList{{QStringLiteral("action_id"), QStringLiteral("1")}},
                    {{QStringLiteral("file"), name}},
                    MessageIds::toText(MessageIds::MSG_AUTOMATION_FWUPGR_LOAD_FILE), automationId);
}

void FirmwarePart::loadFile(int automationId, const QString &fileNamePath)
{
    auto refuse = [&fileNamePath](const QString &why) {
        qWarning("[%s]: firmware file not loaded: %s: %s", TAG, qUtf8Printable(fileNamePath),
                 qUtf8Printable(why));
    };
    const QDir firmwares(m_core.folders.firmwaresDir);
    const QString folder = QFileInfo(firmwares.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return refuse(QStringLiteral("there is no firmware folder"));
    // Links and ".." resolved: what counts is where the file really is.
    const QString file = QFileInfo(firmwares.absoluteFilePath(fileNamePath)).canonicalFilePath();
    if (file.isEmpty())
        return refuse(QStringLiteral("no such file"));
    if (!file.startsWith(folder + QLatin1Char('/')))
        return refuse(QStringLiteral("the file lies outside the firmware folder ") + folder);
    const QFileInfo target(file);
    if (!target.isFile())
        return refuse(QStringLiteral("not a file"));
    if (!JZKFirmware::isFirmwareName(target.fileName()))
        return refuse(QStringLiteral("no firmware file name"));
    loadChosenFile(automationId, file);
}

void FirmwarePart::loadFile(int automationId, const QString &boardAlias, const QString &fileName)
{
    const QString sep = QDir::separator();
    const QString path = m_core.folders.firmwaresDir + sep + boardAlias + sep + fileName;
    // Both parts are names: a separator or ".." in either would lead to another folder.
    if (!DataFolder::isValidFileName(boardAlias) || !JZKFirmware::isFirmwareName(fileName)) {
        qWarning("[%s]: firmware file not loaded: %s: the board folder and the file must be bare names", TAG,
                 qUtf8Printable(path));
        return;
    }
    loadFile(automationId, path);
}

bool FirmwarePart::loadChosenFile(int automationId, const QString &filePath)
{
    const QFileInfo source(filePath);
    const QString name = source.fileName();
    if (!JZKFirmware::isFirmwareName(name)) {
        qWarning("[%s]: firmware file not loaded: \"%s\" is no firmware file name", TAG,
                 qUtf8Printable(name));
        return false;
    }
    const QString staged = m_core.folders.firmwaresDir + QDir::separator() + name;
    const QString stagedCanonical = QFileInfo(staged).canonicalFilePath();
    const bool copy = stagedCanonical.isEmpty() || stagedCanonical != source.canonicalFilePath();
    if (copy) {
        QFile in(filePath);
        if (!in.open(QIODevice::ReadOnly)) {
            qWarning("[%s]: firmware file not loaded: cannot read %s", TAG, qUtf8Printable(filePath));
            return false;
        }
        if (!OwnerFiles::writeWhole(staged, in.readAll())) {
            qWarning("[%s]: firmware file not loaded: cannot write %s", TAG, qUtf8Printable(staged));
            return false;
        }
    }
    if (m_copy != staged)
        removeCopy(); // an earlier choice's copy whose end was never seen
    m_copy = copy ? staged : QString();
    m_copyLoaded = false;
    sendLoad(automationId, name);
    return true;
}

void FirmwarePart::loadEnded(bool loaded)
{
    if (loaded)
        m_copyLoaded = true;
    else
        removeCopy();
}

void FirmwarePart::stateAnswered(int status)
{
    if (m_copyLoaded && status != UpgradeFile::UPGRADE_STATUS_DEVLOAD)
        removeCopy();
}

void FirmwarePart::removeCopy()
{
    if (!m_copy.isEmpty() && QFile::exists(m_copy) && !QFile::remove(m_copy))
        qWarning("[%s]: cannot remove the firmware copy %s", TAG, qUtf8Printable(m_copy));
    m_copy.clear();
    m_copyLoaded = false;
}

void FirmwarePart::sendUpgrade(int automationId, const char *actionId, MessageIds::Id msgId)
{
    m_core.sendGet(QStringLiteral("/jzks.json"), QStringLiteral("jzk_upgrd"),
                   m_core.idAndLanguage(automationId)
                       << JzkRequest::Param{QStringLiteral("action_id"), QString::fromLatin1(actionId)},
                   msgId, automationId);
}

void FirmwarePart::getState(int automationId)
{
    sendUpgrade(automationId, "0", MessageIds::MSG_AUTOMATION_FWUPGR_GET_STATE);
}

void FirmwarePart::rebootDevice(int automationId)
{
    // Late state answers of the upload may each report it complete: the board is rebooted once.
    if (m_rebootRequested) {
        qWarning("[%s]: WARNING, reboot after the firmware upload already requested: not sent again", TAG);
        return;
    }
    m_rebootRequested = true;
    sendUpgrade(automationId, "2", MessageIds::MSG_AUTOMATION_FWUPGR_REBOOT_DEVICE);
}

void FirmwarePart::abort(int automationId)
{
    sendUpgrade(automationId, "3", MessageIds::MSG_AUTOMATION_FWUPGR_ABORT);
}
