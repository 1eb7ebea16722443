// The answers of the board users, PIN, clock, timers and firmware requests, which continue the
// dispatch of jzkconnect_answers.cpp.
#include "jzkconnect.h"

#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "settinglistmodel.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"

// Turns back-end answers into model updates and response signals. processMoreAnswers selects a
// branch by message id, fills the matching list model where the answer carries data, and then
// emits the signal with the final success flag. Modify answers are applied from values kept in
// pending members, which are reset afterwards, so a request and its answer depend on that shared
// state. The longer user and PIN answers have handlers of their own, which follow the same order:
// read, update, signal, with success lowered when an expected field is missing.
static const char *TAG = "JZKConnect";

namespace {

// The "position" of the first element of an add answer's list; -1 (and the flag false) when the
// list is missing or empty.
int firstPosition(const QVariantMap &answer, const char *key, const char *missingWarning,
                  const char *emptyWarning, bool ok, bool &success)
{
    // A failed request is not searched for its list, so it causes no misleading parse warning; the
    // caller's success flag is false already.
    if (!ok)
        return -1;
    if (!answer.contains(QLatin1String(key))) {
        // The caller's text is itself the format string, so it must hold exactly one %s, which TAG
        // fills.
        qWarning(missingWarning, TAG);
        success = false;
        return -1;
    }
    const QVariantList list = answer.value(QLatin1String(key)).toList();
    if (list.isEmpty()) {
        qWarning(emptyWarning, TAG);
        success = false;
        return -1;
    }
    // An element without "position" gives 0, because toInt of an invalid QVariant is 0. The -1
    // returns above stand for a failed request or a list with no element.
    return list.first().toMap().value(QStringLiteral("position")).toInt();
}

// The board's maximum and used counts of an information answer: -1 for a missing one.
void readCounts(const QVariantMap &answer, const char *maxKey, const char *usedKey, const char *maxWarning,
                const char *usedWarning, int &maxCount, int &usedCount, bool &success)
{
    // Each count is judged by itself: an answer with a maximum of 500 and no used count leaves 500
    // and -1, and success becomes false.
    maxCount = -1;
    usedCount = -1;
    if (answer.contains(QLatin1String(maxKey))) {
        maxCount = answer.value(QLatin1String(maxKey)).toInt();
    } else {
        qWarning(maxWarning, TAG);
        success = false;
    }
    if (answer.contains(QLatin1String(usedKey))) {
        usedCount = answer.value(QLatin1String(usedKey)).toInt();
    } else {
        qWarning(usedWarning, TAG);
        success = false;
    }
}

} // namespace

// Returns whether the message id is known here, not whether the request worked: a failed request
// with a known id still returns true. On entry success tells how the request went; on return it
// also covers problems found in the answer. An unknown id returns false with no signal emitted and
// success unchanged.
bool JZKConnect::processMoreAnswers(const QVariantMap &answer, const QString &msgId, bool &success)
{
    // Copied before any branch can lower success, so ok keeps meaning "the request itself worked"
    // while success may still turn false.
    const bool ok = success;
    auto is = [&msgId](const char *id) { return msgId == QLatin1String(id); };

    if (is("automation_export_properties")) {
        exportPropertiesAnswer(answer, ok);
    } else if (is("automation_bu_get_all_users")) {
        // The back end leaves the list out when the board holds no users.
        if (ok)
            m_boardUserListModel->setBoardUsers(answer.value(QStringLiteral("boardusers")).toList(), false, false);
        emit automationBuGetAllUsersResponse(success);
    } else if (is("automation_bu_get_users_info")) {
        // After a failed request the counts and control items in the models stay as they were, and
        // only the signal goes out.
        if (ok) {
            int maxUsers, usedUsers;
            readCounts(answer, "boardusers_max", "boardusers_used",
                       "[%s]: WARNING Cannot parse BU get users info (max)",
                       "[%s]: WARNING Cannot parse BU get users info (used)", maxUsers, usedUsers, success);
            // A count missing from the answer reaches the model as -1 and replaces the earlier
            // number.
            m_boardUserListModel->setMaxUsers(maxUsers);
            m_boardUserListModel->setUsedUsers(usedUsers);
            // Control items that cannot be read are only logged and leave success alone, unlike
            // missing counts. defaultBoardUserMode later reads this model to choose a mode for
            // scanned users.
            if (!fillSettingListModel(m_boardUsersAddModifyListModel, answer,
                                      QStringLiteral("control_items")))
                qWarning("[%s]: WARNING Cannot parse BU control items", TAG);
        }
        emit automationBuGetUsersInfoResponse(success);
    } else if (is("automation_bu_remove_all_users")) {
        // The remove branches only pass the result on; they do not change the local list
        // themselves.
        emit automationBuRemoveAllUsersResponse(success);
    } else if (is("automation_bu_remove_selected_users")) {
        emit automationBuRemoveSelectedUsersResponse(success);
    } else if (is("automation_bu_remove_user")) {
        emit automationBuRemoveUserResponse(success);
    } else if (is("automation_bu_add_user")) {
        addUserAnswer(answer, ok, success);
    } else if (is("automation_bu_acquire_user") || is("automation_bu_acquire_user_at_pos")) {
        acquireUserAnswer(answer, msgId, ok, success);
    } else if (is("automation_bu_modify_user")) {
        // The new values come from the pending members and not from the answer, so they must still
        // be in place when it arrives. A negative result from the model turns an otherwise
        // successful answer into a failure.
        if (ok && m_boardUserListModel->updateAtMemPos(
                      m_pendingBoardUserPosition, m_pendingBoardUserState, m_pendingBoardUserMode,
                      m_pendingBoardUserCodeType, m_pendingBoardUserCodeTypeDescr, m_pendingBoardUserCode,
                      m_pendingBoardUserName, QString()) < 0) {
            qWarning("[%s]: Cannot update user in local model at mem position %i", TAG,
                     m_pendingBoardUserPosition);
            success = false;
        }
        // Done after the warning above has used the position, and after failures too, so that old
        // values are not applied by a later modify answer.
        resetPendingBoardUserModify();
        emit automationBuModifyUserResponse(success);
    } else if (is("automation_passwd_read")) {
        passwordReadAnswer(answer, ok, success);
    } else if (is("automation_passwd_write")) {
        emit automationPasswordWriteResponse(success);
    } else if (is("automation_clock_write")) {
        emit automationClockWriteResponse(success);
    } else if (is("automation_timers_get_timers_info")) {
        if (ok) {
            int maxTimers, usedTimers;
            readCounts(answer, "timers_max", "timers_used",
                       "[%s]: WARNING Cannot parse timers get timers info (max)",
                       "[%s]: WARNING Cannot parse timers get timers info (used)", maxTimers, usedTimers,
                       success);
            m_timersListModel->setMaxTimers(maxTimers);
            m_timersListModel->setUsedTimers(usedTimers);
            if (!fillSettingListModel(m_timersAddModifyListModel, answer, QStringLiteral("control_items")))
                qWarning("[%s]: WARNING Cannot parse timers control items", TAG);
        }
        emit automationTimersGetTimersInfoResponse(success);
    } else if (is("automation_timers_get_all_timers")) {
        // Left out of the answer when the board holds none.
        if (ok)
            m_timersListModel->setTimers(answer.value(QStringLiteral("timers")).toList());
        emit automationTimersGetAllTimersResponse(success);
    } else if (is("automation_timers_modify_timer")) {
        // Points into the member array and copies nothing. Slot 0 is the memory position; the
        // other seven are handed on in stored order, so whoever fills the array must keep to the
        // parameter order of updateAtMemPos.
        const int *p = m_pendingTimerModify;
        if (ok && m_timersListModel->updateAtMemPos(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]) < 0) {
            qWarning("[%s]: Cannot update timer in local model at mem position %i", TAG, p[0]);
            success = false;
        }
        // Must come after the update and the log line, since p still reads this same array. All
        // slots become -1 whether or not the update worked.
        std::fill(std::begin(m_pendingTimerModify), std::end(m_pendingTimerModify), -1);
        emit automationTimersModifyTimerResponse(success);
    } else if (is("automation_timers_add_timer")) {
        // The position is -1 after a failure, and success may be lowered by this call, so it has
        // to run before the signal is emitted.
        const int position = firstPosition(answer, "timers", "[%s]: WARNING Cannot parse Timers add timer",
                                           "[%s]: WARNING Timers array is empty!", ok, success);
        emit automationTimersAddTimerResponse(success, position);
    } else if (is("automation_timers_remove_all_timers")) {
        emit automationTimersRemoveAllTimersResponse(success);
    } else if (is("automation_timers_remove_timer")) {
        emit automationTimersRemoveTimerResponse(success);
    } else if (is("automation_timers_get_sd_info")) {
        if (ok) {
            int maxSD, usedSD;
            readCounts(answer, "sd_max", "sd_used", "[%s]: WARNING Cannot parse timers get SD info (max)",
                       "[%s]: WARNING Cannot parse timers get SD info (used)", maxSD, usedSD, success);
            m_timersSDListModel->setMaxSD(maxSD);
            m_timersSDListModel->setUsedSD(usedSD);
        }
        emit automationTimersGetSDInfoResponse(success);
    } else if (is("automation_timers_get_all_sd")) {
        // Left out of the answer when the board holds none.
        if (ok)
            m_timersSDListModel->setSD(answer.value(QStringLiteral("sds")).toList());
        emit automationTimersGetAllSDResponse(success);
    } else if (is("automation_timers_modify_sd")) {
        // Works like the timer branch, but with nine slots, so the two arrays and their calls
        // cannot be exchanged.
        const int *p = m_pendingSDModify;
        if (ok &&
            m_timersSDListModel->updateAtMemPos(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]) < 0) {
            qWarning("[%s]: Cannot update SD in local model at mem position %i", TAG, p[0]);
            success = false;
        }
        std::fill(std::begin(m_pendingSDModify), std::end(m_pendingSDModify), -1);
        emit automationTimersModifySDResponse(success);
    } else if (is("automation_timers_add_sd")) {
        // Looks under "sds" where the timer branch looks under "timers"; the rules for a missing
        // or empty list are the same.
        const int position = firstPosition(answer, "sds", "[%s]: WARNING Cannot parse SD add timer",
                                           "[%s]: WARNING Sds array is empty!", ok, success);
        emit automationTimersAddSDResponse(success, position);
    } else if (is("automation_timers_remove_all_sd")) {
        emit automationTimersRemoveAllSDResponse(success);
    } else if (is("automation_timers_remove_sd")) {
        emit automationTimersRemoveSDResponse(success);
    } else if (is("automation_fwupgr_get_state")) {
        // Called before the signal, so a directly connected slot runs after the facade has dealt
        // with the new status. A missing "status" is read as 0 here and in the signal alike.
        if (ok)
            firmwareStateAnswered(answer.value(QStringLiteral("status")).toInt());
        if (ok)
            emit automationFwUpgrGetStateResponse(success, answer.value(QStringLiteral("status")).toInt(),
                                                  answer.value(QStringLiteral("progress")).toInt(),
                                                  answer.value(QStringLiteral("error_code")).toInt());
        else
            emit automationFwUpgrGetStateResponse(success, -20, -1, -20);
    } else if (is("automation_fwupgr_load_file")) {
        // The facade closes its own side of the load first, for success and failure, and only then
        // tells the listeners.
        firmwareLoadEnded(success);
        emit automationFwUpgrLoadFileResponse(success);
    } else if (is("automation_fwupgr_reboot_device")) {
        emit automationFwUpgrRebootDeviceResponse(success);
    } else if (is("automation_fwupgr_abort")) {
        emit automationFwUpgrAbortResponse(success);
    } else {
        return false;
    }
    return true;
}

// Reports the new user's position and, during a batch add, writes it back to the entry the code
// came from.
void JZKConnect::addUserAnswer(const QVariantMap &answer, bool ok, bool &success)
{
    const int position = firstPosition(answer, "boardusers", "[%s]: WARNING Cannot parse BU add user",
                                       "[%s]: WARNING Boardusers array is empty!", ok, success);
    // Needs both a source model and a pending code, so a single add skips it. The position is
    // written after a failure too, in which case the entry gets -1.
    if (m_batchAddSourceModel && !m_batchAddPendingCode.isEmpty()) {
        if (BoardUser *user = m_batchAddSourceModel->getItemByCode(m_batchAddPendingCode)) {
            // The code itself stays out of the log.
            qDebug("[%s]: Updating addBUModel code = %s with position = %i", TAG, "***", position);
            user->setMemPos(position);
        }
    }
    // The pending code goes out with the signal, so a listener can tell which entry was answered.
    // It is not cleared here.
    emit automationBuAddUserResponse(success, m_batchAddPendingCode, position);
}

// Handles both acquire requests. The ghost path needs the "at_pos" message id and the pending flag
// together; it reports type, code and position but adds nothing to the user list. The ordinary
// path inserts the user into the list model.
void JZKConnect::acquireUserAnswer(const QVariantMap &answer, const QString &msgId, bool ok, bool &success)
{
    const bool ghost = msgId == QLatin1String("automation_bu_acquire_user_at_pos") && m_ghostAcquirePending;
    QVariantMap user;
    if (ok) {
        if (!answer.contains(QStringLiteral("boardusers"))) {
            qWarning("[%s]: WARNING Cannot parse BU acquire user", TAG);
            success = false;
        } else {
            const QVariantList users = answer.value(QStringLiteral("boardusers")).toList();
            if (users.isEmpty()) {
                qWarning("[%s]: WARNING Boardusers array is empty!", TAG);
                success = false;
            } else {
                user = users.first().toMap();
            }
        }
    }
    // Covers a failed request and an answer without a usable user alike, because success is false
    // in both cases.
    if (!success) {
        if (ghost)
            emit automationBuAcquireGhostUserResponse(false, -1, QString(), -1);
        else
            emit automationBuAcquireUserResponse(false, -1, -1);
    } else {
        const int position = user.value(QStringLiteral("position")).toInt();
        if (ghost) {
            emit automationBuAcquireGhostUserResponse(true, user.value(QStringLiteral("type")).toInt(),
                                                      user.value(QStringLiteral("code")).toString(),
                                                      position);
        } else {
            const int row = m_boardUserListModel->insertFromMap(user, m_pendingBoardUserName, QString());
            // Gives either the row or the position: a user inserted at row 4 is reported as -1 and
            // 4, while a negative row lets the board position through, for example 12.
            emit automationBuAcquireUserResponse(true, row < 0 ? position : -1, row);
        }
    }
    // Reached on every path, so neither the name nor the ghost flag carries over to the next
    // acquire answer.
    m_pendingBoardUserName.clear();
    m_ghostAcquirePending = false;
}

// After a failed request the stored PIN, the enabled flag and the list model stay as they were;
// only the response signal is emitted. The PIN and the flag are read independently, so one can be
// updated while the other is missing.
void JZKConnect::passwordReadAnswer(const QVariantMap &answer, bool ok, bool &success)
{
    if (ok) {
        // The PIN stays in the facade, out of every log.
        if (answer.contains(QStringLiteral("password"))) {
            m_currAutomationPassword = answer.value(QStringLiteral("password")).toInt();
        } else {
            qWarning("[%s]: WARNING Cannot parse password", TAG);
            // With -1 stored, checkAutomationPassword refuses every input, since it requires a
            // stored value of at least 0.
            m_currAutomationPassword = -1;
            success = false;
        }
        emit currAutomationPasswordChanged();
        if (answer.contains(QStringLiteral("enabled"))) {
            const int enabled = answer.value(QStringLiteral("enabled")).toInt();
            m_currAutomationPasswordEnabled = enabled;
            emit currAutomationPasswordEnabledChanged();
            // Entry 0 shows the flag as text, and entries 1 and 2 can be edited only while it is
            // not zero: an "enabled" of 0 writes "0" and locks both.
            m_boardPasswordManListModel->update(0, QString::number(enabled), false);
            m_boardPasswordManListModel->setEditable(1, enabled != 0);
            m_boardPasswordManListModel->setEditable(2, enabled != 0);
        } else {
            qWarning("[%s]: WARNING Cannot parse password enabled", TAG);
            // The list model is not touched in this case, so its entries keep their last text and
            // editable state.
            m_currAutomationPasswordEnabled = -1;
            emit currAutomationPasswordEnabledChanged();
            success = false;
        }
    }
    emit automationPasswordReadResponse(success);
}
