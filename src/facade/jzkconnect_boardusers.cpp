// The board-user requests, the values kept until their answers, the batch add that sends a list
// one user at a time, and the option lists of the board-user form.
#include "jzkconnect.h"

#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "settinglistmodel.h"

#include <QTimer>

static const char *TAG = "JZKConnect";

namespace {

const QString JzksPath = QStringLiteral("/jzks.json");
const QString BoardUsersCategory = QStringLiteral("jzk_boardusers");

QString num(int value)
{
    return QString::number(value);
}

} // namespace

void JZKConnect::refuseRequest(const char *why, std::function<void()> answer)
{
    qWarning("[%s]: WARNING, request not sent: %s", TAG, why);
    // Answered as the back end's refusal would be: after the caller has returned.
    QTimer::singleShot(0, this, std::move(answer));
}

// One board-user POST with its action and further body keys.
void JZKConnect::sendBoardUsersPost(int automationId, const char *actionId, QVariantMap body,
                                    const char *msgId)
{
    sendJzksPost(BoardUsersCategory, automationId, actionId, std::move(body), msgId);
}

void JZKConnect::sendJzksPost(const QString &category, int automationId, const char *actionId,
                              QVariantMap body, const char *msgId)
{
    if (actionId)
        body.insert(QStringLiteral("action_id"), QString::fromLatin1(actionId));
    sendPost(JzksPath, category, idAndLanguage(automationId), body, QString::fromLatin1(msgId), automationId);
}

void JZKConnect::webClientBUGetUsersInfo(int automationId)
{
    sendBoardUsersPost(automationId, "0", QVariantMap(), "automation_bu_get_users_info");
}

void JZKConnect::webClientBURemoveAllUsers(int automationId)
{
    sendBoardUsersPost(automationId, "1", QVariantMap(), "automation_bu_remove_all_users");
}

void JZKConnect::webClientBURemoveSelectedUsers(int automationId)
{
    QVariantList positions;
    for (int position : m_boardUserListModel->getSelectedMemPositions())
        positions.append(position);
    sendBoardUsersPost(automationId, "100", (QVariantMap{{QStringLiteral("positions"), positions}}),
                       "automation_bu_remove_selected_users");
}

void JZKConnect::webClientBURemoveUser(int automationId, int position)
{
    sendBoardUsersPost(automationId, "2", (QVariantMap{{QStringLiteral("position"), num(position)}}),
                       "automation_bu_remove_user");
}

void JZKConnect::webClientBUAddUser(int automationId, int state, int codeType, int mode, const QString &code)
{
    sendBoardUsersPost(automationId, "3",
                       (QVariantMap{{QStringLiteral("state"), num(state)},
                                    {QStringLiteral("type"), num(codeType)},
                                    {QStringLiteral("mode"), num(mode)},
                                    {QStringLiteral("code"), code}}),
                       "automation_bu_add_user");
}

void JZKConnect::webClientBUAcquireUserAtPosition(int automationId, int position, int mode,
                                                  const QString &name)
{
    m_pendingBoardUserName = name;
    if (mode == -1) {
        mode = defaultBoardUserMode();
        qDebug("[%s]: webClientBUAcquireUserAtPosition: Assign default mode = %i", TAG, mode);
    }
    m_ghostAcquirePending = position == GhostPosition;
    sendBoardUsersPost(
        automationId, "4",
        (QVariantMap{{QStringLiteral("position"), num(position)}, {QStringLiteral("mode"), num(mode)}}),
        "automation_bu_acquire_user_at_pos");
}

void JZKConnect::webClientBUAcquireGhostUser(int automationId)
{
    webClientBUAcquireUserAtPosition(automationId, GhostPosition, -1, QString());
}

void JZKConnect::webClientBUGetUser(int automationId, int position)
{
    sendBoardUsersPost(automationId, "5", (QVariantMap{{QStringLiteral("position"), num(position)}}),
                       "automation_bu_get_user");
}

void JZKConnect::webClientBUSearchUserByCode(int automationId, int codeType, const QString &code)
{
    sendBoardUsersPost(automationId, "6",
                       (QVariantMap{{QStringLiteral("type"), num(codeType)}, {QStringLiteral("code"), code}}),
                       "automation_bu_search_user_by_code");
}

void JZKConnect::webClientBUModifyUser(int automationId, int position, int state, int mode, int codeType,
                                       const QString &codeTypeDescr, const QString &code, const QString &name)
{
    m_pendingBoardUserPosition = position;
    m_pendingBoardUserState = state;
    m_pendingBoardUserMode = mode;
    m_pendingBoardUserCodeType = codeType;
    m_pendingBoardUserCodeTypeDescr = codeTypeDescr;
    m_pendingBoardUserCode = code;
    m_pendingBoardUserName = name;
    sendBoardUsersPost(automationId, "7",
                       (QVariantMap{{QStringLiteral("position"), num(position)},
                                    {QStringLiteral("state"), num(state)},
                                    {QStringLiteral("type"), num(codeType)},
                                    {QStringLiteral("mode"), num(mode)},
                                    {QStringLiteral("code"), code}}),
                       "automation_bu_modify_user");
}

void JZKConnect::webClientBUAcquireUser(int automationId, int mode, const QString &name)
{
    m_pendingBoardUserName = name;
    if (mode == -1) {
        mode = defaultBoardUserMode();
        qDebug("[%s]: webClientBUAcquireUser: Assign default mode = %i", TAG, mode);
    }
    sendBoardUsersPost(automationId, "8", (QVariantMap{{QStringLiteral("mode"), num(mode)}}),
                       "automation_bu_acquire_user");
}

void JZKConnect::webClientBUGetAllUsers(int automationId)
{
    sendBoardUsersPost(automationId, "9", QVariantMap(), "automation_bu_get_all_users");
}

void JZKConnect::resetPendingBoardUserModify()
{
    m_pendingBoardUserPosition = -1;
    m_pendingBoardUserState = -1;
    m_pendingBoardUserCodeType = -1;
    m_pendingBoardUserCodeTypeDescr.clear();
    m_pendingBoardUserMode = -1;
    m_pendingBoardUserCode.clear();
    m_pendingBoardUserName.clear();
}

// --- batch add ---
//
// One add request at a time, each sent when the previous one was answered (or failed in
// transport). The main-list batch (the kept list) stops at the first failure; the QR batch sends
// every user and then moves those the board took into the board's list.

bool JZKConnect::startAddAllBoardUsersToDevice()
{
    const QVariantList users = m_batchAddValues.value(QStringLiteral("boardusers")).toList();
    if (users.isEmpty()) {
        // The board's users were removed for this list: an empty one would leave it with none.
        qWarning("[%s]: WARNING, no board-user list to send: batch add refused", TAG);
        emit automationBuAddAllUsersResponse(false);
        return false;
    }
    m_boardUserListModel->setBoardUsers(users, true, false);
    m_batchAddSourceModel = m_boardUserListModel;
    m_batchAddAnswerAbandoned = false;
    m_batchAddQrCodes = false;
    m_batchAddRunning = true;
    m_batchAddIndex = 0;
    m_batchAddPendingCode.clear();
    return addNextBoardUserToDevice(true, QString(), -1);
}

bool JZKConnect::startAddQRCodesBoardUsersToDevice()
{
    if (m_qrcBoardUserListModel->count() == 0) {
        qWarning("[%s]: WARNING, no QR-code users to send: batch add refused", TAG);
        emit automationBuAddAllUsersResponse(false);
        return false;
    }
    m_batchAddSourceModel = m_qrcBoardUserListModel;
    m_batchAddAnswerAbandoned = false;
    m_batchAddQrCodes = true;
    m_batchAddRunning = true;
    m_batchAddIndex = 0;
    m_batchAddPendingCode.clear();
    return addNextBoardUserToDevice(true, QString(), -1);
}

bool JZKConnect::addNextBoardUserToDevice(bool prevResponseOk, const QString &prevUserCode,
                                          int prevUserPosition)
{
    Q_UNUSED(prevUserCode)
    Q_UNUSED(prevUserPosition)
    if (m_batchAddAnswerAbandoned && !m_batchAddSourceModel) {
        // The answer to the add a stopped batch had under way: that batch has ended already.
        m_batchAddAnswerAbandoned = false;
        qWarning("[%s]: answer of an ended board-user batch dropped", TAG);
        return false;
    }
    if (!prevResponseOk && !m_batchAddQrCodes) {
        finishAddBoardUsersToDevice(false);
        return false;
    }
    if (!m_batchAddSourceModel) {
        qWarning("[%s]: addNextBoardUserToDevice, NULL model!", TAG);
        finishAddBoardUsersToDevice(false);
        return false;
    }
    if (m_batchAddIndex < 0 || m_batchAddIndex >= m_batchAddSourceModel->count()) {
        finishAddBoardUsersToDevice(m_batchAddIndex >= 0);
        return m_batchAddIndex >= 0;
    }
    const BoardUser *user = m_batchAddSourceModel->getItem(m_batchAddIndex);
    if (!user) {
        finishAddBoardUsersToDevice(false);
        return false;
    }
    m_batchAddPendingCode = user->code();
    ++m_batchAddIndex;
    webClientBUAddUser(m_currAutomationId, user->state(), user->codeType(), user->mode(), user->code());
    return true;
}

void JZKConnect::finishAddBoardUsersToDevice(bool ok)
{
    if (ok && m_batchAddQrCodes && m_batchAddSourceModel) {
        m_boardUserListModel->copyFrom(*m_batchAddSourceModel);
        m_batchAddSourceModel->reset();
    }
    m_batchAddQrCodes = false;
    m_batchAddRunning = false;
    m_batchAddIndex = -1;
    m_batchAddSourceModel = nullptr;
    m_batchAddPendingCode.clear();
    emit automationBuAddAllUsersResponse(ok);
}

void JZKConnect::onRequestTransportError(const QString &msgId)
{
    // No answer will come for this request: what waits for it must not wait forever.
    if (msgId == QLatin1String("automation_bu_add_user")) {
        if (!m_batchAddSourceModel)
            return;
        qWarning("[%s]: WARNING, board-user add failed in transport", TAG);
        if (BoardUser *user = m_batchAddSourceModel->getItemByCode(m_batchAddPendingCode))
            user->setMemPos(-1);
        emit automationBuAddUserResponse(false, m_batchAddPendingCode, -1);
    } else if (msgId == QLatin1String("automation_bu_get_users_info")) {
        emit automationBuGetUsersInfoResponse(false);
    } else if (msgId == QLatin1String("automation_bu_get_all_users")) {
        emit automationBuGetAllUsersResponse(false);
    } else if (msgId == QLatin1String("automation_fwupgr_load_file")) {
        firmwareLoadEnded(false);
    }
}

// --- options of the board-user form ---

QVariantList JZKConnect::codeTypeOptions(int codeType, int &selected) const
{
    int index = -1;
    const QStringList names = m_boardUserListModel->getCodeTypeNames(codeType, index);
    QVariantList options;
    for (int i = 0; i < names.size(); ++i)
        options.append(QVariantMap{{QStringLiteral("id"), i}, {QStringLiteral("name"), names.at(i)}});
    if (index >= 0)
        selected = index;
    return options;
}

QVariantList JZKConnect::codeTypeDescrOptions(int codeType, const QString &currentDescr, int &selected) const
{
    const QStringList models = BoardUser::modelsByCodeType(codeType);
    QVariantList options;
    for (int i = 0; i < models.size(); ++i) {
        options.append(QVariantMap{{QStringLiteral("id"), i}, {QStringLiteral("name"), models.at(i)}});
        if (models.at(i) == currentDescr)
            selected = i;
    }
    return options;
}

bool JZKConnect::updateBoardUsersCodeTypeDescrList(int codeTypeIndex)
{
    if (m_boardUsersAddModifyListModel->count() == 0)
        return false;
    const int codeType = m_boardUserListModel->getCodeTypeByIndex(codeTypeIndex);
    int selected = 0;
    const QVariantList options = codeTypeDescrOptions(codeType, QString(), selected);
    return m_boardUsersAddModifyListModel->updateItems(4, QString::number(selected), options, 0);
}
