// The firmware files of a board and the request that loads one into the board.
#include "jzkconnect.h"

#include "upgradefilelistmodel.h"

#include <QDir>

static const char *TAG = "JZKConnect";

int JZKConnect::createUpgradeFilesModel(const QString &board)
{
    return m_upgradeFilesListModel->loadFromDir(m_firmwaresDir + QDir::separator() + board);
}

void JZKConnect::webClientFWUpgrLoadFile(int automationId, const QString &fileNamePath)
{
    // A new upload: the board may be rebooted into it once it is complete.
    m_fwRebootRequested = false;
    // The action travels in the query here: the back end takes the file from the body.
    sendPost(QStringLiteral("/jzks.json"), QStringLiteral("jzk_upgrd"),
             idAndLanguage(automationId) +
                 JzkRequest::ParamList{{QStringLiteral("action_id"), QStringLiteral("1")}},
             {{QStringLiteral("file"), fileNamePath}}, QStringLiteral("automation_fwupgr_load_file"),
             automationId);
}

void JZKConnect::webClientFWUpgrLoadFile(int automationId, const QString &boardAlias, const QString &fileName)
{
    const QString sep = QDir::separator();
    webClientFWUpgrLoadFile(automationId, m_firmwaresDir + sep + boardAlias + sep + fileName);
}

bool JZKConnect::mayRequestFwReboot()
{
    // Late state answers of the upload may each report it complete: the board is rebooted once.
    if (m_fwRebootRequested) {
        qWarning("[%s]: WARNING, reboot after the firmware upload already requested: not sent again", TAG);
        return false;
    }
    m_fwRebootRequested = true;
    return true;
}
