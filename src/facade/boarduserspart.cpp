#include "boarduserspart.h"

#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "facadecore.h"
#include "facadevalues.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "settingspart.h"

static const char *TAG = "JZKConnect";

namespace {

QString num(int value)
{
    return QString::number(value);
}

} // namespace

BoardUsersPart::BoardUsersPart(FacadeCore &core) : m_core(core)
{
    addRoutes();
}

// --- requests ---

void BoardUsersPart::sendPost(int automationId, const char *actionId, const QVariantMap &body, MessageIds::Id msgId)
{
    m_core.sendJzksPost(QStringLiteral("jzk_boardusers"), automationId, actionId, body,
                        msgId);
}

void BoardUsersPart::getUsersInfo(int automationId)
{
    sendPost(automationId, "0", QVariantMap(), MessageIds::MSG_AUTOMATION_BU_GET_USERS_INFO);
}

void BoardUsersPart::removeAllUsers(int automationId)
{
    sendPost(automationId, "1", QVariantMap(), MessageIds::MSG_AUTOMATION_BU_REMOVE_ALL_USERS);
}

void BoardUsersPart::removeSelectedUsers(int automationId)
{
    QVariantList positions;
    for (int position : m_core.models.boardUsers->getSelectedMemPositions())
        positions.append(position);
    sendPost(automationId, "100", {{QStringLiteral("positions"), positions}},
             MessageIds::MSG_AUTOMATION_BU_REMOVE_SELECTED_USERS);
}

void BoardUsersPart::removeUser(int automationId, int position)
{
    sendPost(automationId, "2", {{QStringLiteral("position"), num(position)}},
             MessageIds::MSG_AUTOMATION_BU_REMOVE_USER);
}

void BoardUsersPart::addUser(int automationId, int state, int codeType, int mode, const QString &code)
{
    sendPost(automationId, "3",
             {{QStringLiteral("state"), num(state)},
              {QStringLiteral("type"), num(codeType)},
              {QStringLiteral("mode"), num(mode)},
              {QStringLiteral("code"), code}},
             MessageIds::MSG_AUTOMATION_BU_ADD_USER);
}

void BoardUsersPart::acquireUserAtPosition(int automationId, int position, int mode, const QString &name)
{
    m_pendingName = name;
    if (mode == -1) {
        mode = defaultMode();
        qDebug("[%s]: webClientBUAcquireUserAtPosition: Assign default mode = %i", TAG, mode);
    }
    m_ghostAcquirePending = position == FacadeValues::GhostPosition;
    sendPost(automationId, "4",
             {{QStringLiteral("position"), num(position)}, {QStringLiteral("mode"), num(mode)}},
             MessageIds::MSG_AUTOMATION_BU_ACQUIRE_USER_AT_POS);
}

void BoardUsersPart::getUser(int automationId, int position)
{
    sendPost(automationId, "5", {{QStringLiteral("position"), num(position)}},
             MessageIds::MSG_AUTOMATION_BU_GET_USER);
}

void BoardUsersPart::searchUserByCode(int automationId, int codeType, const QString &code)
{
    sendPost(automationId, "6", {{QStringLiteral("type"), num(codeType)}, {QStringLiteral("code"), code}},
             MessageIds::MSG_AUTOMATION_BU_SEARCH_USER_BY_CODE);
}

void BoardUsersPart::modifyUser(int automationId, int position, int state, int mode, int codeType,
                                const QString &codeTypeDescr, const QString &code, const QString &name)
{
    m_pendingPosition = position;
    m_pendingState = state;
    m_pendingMode = mode;
    m_pendingCodeType = codeType;
    m_pendingCodeTypeDescr = codeTypeDescr;
    m_pendingCode = code;
    m_pendingName = name;
    sendPost(automationId, "7",
             {{QStringLiteral("position"), num(position)},
              {QStringLiteral("state"), num(state)},
              {QStringLiteral("type"), num(codeType)},
              {QStringLiteral("mode"), num(mode)},
              {QStringLiteral("code"), code}},
             MessageIds::MSG_AUTOMATION_BU_MODIFY_USER);
}

void BoardUsersPart::acquireUser(int automationId, int mode, const QString &name)
{
    m_pendingName = name;
    if (mode == -1) {
        mode = defaultMode();
        qDebug("[%s]: webClientBUAcquireUser: Assign default mode = %i", TAG, mode);
    }
    sendPost(automationId, "8", {{QStringLiteral("mode"), num(mode)}},
             MessageIds::MSG_AUTOMATION_BU_ACQUIRE_USER);
}

void BoardUsersPart::getAllUsers(int automationId)
{
    sendPost(automationId, "9", QVariantMap(), MessageIds::MSG_AUTOMATION_BU_GET_ALL_USERS);
}

void BoardUsersPart::resetPendingModify()
{
    m_pendingPosition = -1;
    m_pendingState = -1;
    m_pendingCodeType = -1;
    m_pendingCodeTypeDescr.clear();
    m_pendingMode = -1;
    m_pendingCode.clear();
    m_pendingName.clear();
}

// --- answers ---

void BoardUsersPart::addRoutes()
{
    AnswerTable &table = m_core.answers;
    FacadeSignals &out = m_core.events;
    FacadeModels &models = m_core.models;

    table.route(MessageIds::MSG_AUTOMATION_BU_GET_ALL_USERS, [&models, &out](Answer &a) {
        // The back end leaves the list out when the board holds no users.
        if (a.ok)
            models.boardUsers->setBoardUsers(a.value("boardusers").toList(), false, false);
        emit out.automationBuGetAllUsersResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_BU_GET_USERS_INFO, [&models, &out](Answer &a) {
        if (a.ok) {
            const int maxUsers =
                a.count("boardusers_max", "[%s]: WARNING Cannot parse BU get users info (max)");
            const int usedUsers =
                a.count("boardusers_used", "[%s]: WARNING Cannot parse BU get users info (used)");
            models.boardUsers->setMaxUsers(maxUsers);
            models.boardUsers->setUsedUsers(usedUsers);
            if (!SettingsPart::fillSettingListModel(models.boardUsersAddModify, a.map,
                                                    QStringLiteral("control_items")))
                qWarning("[%s]: WARNING Cannot parse BU control items", TAG);
        }
        emit out.automationBuGetUsersInfoResponse(a.success);
    });
    table.route(MessageIds::MSG_AUTOMATION_BU_REMOVE_ALL_USERS,
                [&out](Answer &a) { emit out.automationBuRemoveAllUsersResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_BU_REMOVE_SELECTED_USERS,
                [&out](Answer &a) { emit out.automationBuRemoveSelectedUsersResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_BU_REMOVE_USER,
                [&out](Answer &a) { emit out.automationBuRemoveUserResponse(a.success); });
    table.route(MessageIds::MSG_AUTOMATION_BU_ACQUIRE_USER, [this](Answer &a) { acquireAnswer(a); });
    table.route(MessageIds::MSG_AUTOMATION_BU_ACQUIRE_USER_AT_POS, [this](Answer &a) { acquireAnswer(a); });
    table.route(MessageIds::MSG_AUTOMATION_BU_MODIFY_USER, [this](Answer &a) { modifyAnswer(a); });

    // No answer will come for these: what waits for them must not wait forever.
    table.routeFailure(MessageIds::MSG_AUTOMATION_BU_GET_USERS_INFO,
                       [&out] { emit out.automationBuGetUsersInfoResponse(false); });
    table.routeFailure(MessageIds::MSG_AUTOMATION_BU_GET_ALL_USERS,
                       [&out] { emit out.automationBuGetAllUsersResponse(false); });
}

void BoardUsersPart::modifyAnswer(Answer &a)
{
    if (a.ok && m_core.models.boardUsers->updateAtMemPos(m_pendingPosition, m_pendingState, m_pendingMode,
                                                         m_pendingCodeType, m_pendingCodeTypeDescr,
                                                         m_pendingCode, m_pendingName, QString()) < 0) {
        qWarning("[%s]: Cannot update user in local model at mem position %i", TAG, m_pendingPosition);
        a.success = false;
    }
    resetPendingModify();
    emit m_core.events.automationBuModifyUserResponse(a.success);
}

int BoardUsersPart::storedPosition(const Answer &a)
{
    // A board that already holds the transmitter's code refuses it and names where it is
    // stored: the back end answers "fail" with that position alone. A refusal without a board
    // answer lists what earlier answers left (whole records): that names no stored code.
    if (a.ok || !a.has("boardusers"))
        return -1;
    const QVariantList users = a.value("boardusers").toList();
    if (users.size() != 1)
        return -1;
    const QVariantMap entry = users.first().toMap();
    if (entry.size() != 1 || !entry.contains(QStringLiteral("position")))
        return -1;
    bool isNumber = false;
    const int position = entry.value(QStringLiteral("position")).toInt(&isNumber);
    return isNumber && position >= 0 && position < FacadeValues::GhostPosition ? position : -1;
}

void BoardUsersPart::acquireAnswer(Answer &a)
{
    FacadeSignals &out = m_core.events;
    const bool ghost = a.msgId == MessageIds::toText(MessageIds::MSG_AUTOMATION_BU_ACQUIRE_USER_AT_POS) &&
                       m_ghostAcquirePending;
    QVariantMap user;
    if (a.ok) {
        if (!a.has("boardusers")) {
            a.missing("[%s]: WARNING Cannot parse BU acquire user");
        } else {
            const QVariantList users = a.value("boardusers").toList();
            if (users.isEmpty())
                a.missing("[%s]: WARNING Boardusers array is empty!");
            else
                user = users.first().toMap();
        }
    }
    if (!a.success) {
        if (ghost)
            emit out.automationBuAcquireGhostUserResponse(false, -1, QString(), storedPosition(a));
        else
            emit out.automationBuAcquireUserResponse(false, storedPosition(a), -1);
    } else {
        const int position = user.value(QStringLiteral("position")).toInt();
        if (ghost) {
            emit out.automationBuAcquireGhostUserResponse(true, user.value(QStringLiteral("type")).toInt(),
                                                        user.value(QStringLiteral("code")).toString(),
                                                        position);
        } else {
            const int row = m_core.models.boardUsers->insertFromMap(user, m_pendingName, QString());
            emit out.automationBuAcquireUserResponse(true, row < 0 ? position : -1, row);
        }
    }
    m_pendingName.clear();
    m_ghostAcquirePending = false;
}

// --- options of the board-user form ---

QVariantList BoardUsersPart::codeTypeOptions(int codeType, int &selected) const
{
    int index = -1;
    const QStringList names = m_core.models.boardUsers->getCodeTypeNames(codeType, index);
    QVariantList options;
    for (int i = 0; i < names.size(); ++i)
        options.append(QVariantMap{{QStringLiteral("id"), i}, {QStringLiteral("name"), names.at(i)}});
    if (index >= 0)
        selected = index;
    return options;
}

QVariantList BoardUsersPart::codeTypeDescrOptions(int codeType, const QString &currentDescr, int &selected)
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

bool BoardUsersPart::updateCodeTypeDescrList(int codeTypeIndex)
{
    SettingListModel *form = m_core.models.boardUsersAddModify;
    if (form->count() == 0)
        return false;
    const int codeType = m_core.models.boardUsers->getCodeTypeByIndex(codeTypeIndex);
    int selected = 0;
    const QVariantList options = codeTypeDescrOptions(codeType, QString(), selected);
    return form->updateItems(4, QString::number(selected), options, 0);
}

int BoardUsersPart::defaultMode() const
{
    const QList<Setting *> &rows = m_core.models.boardUsersAddModify->settings();
    for (const Setting *setting : rows) {
        if (setting->id() != 0)
            continue;
        const SettingItemListModel *options = setting->itemModel(0);
        if (!options || options->count() == 0)
            return -1;
        return options->idAt(0);
    }
    return 0;
}
