#include "boarduserbatch.h"

#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "boarduserspart.h"
#include "facadecore.h"

static const char *TAG = "JZKConnect";

BoardUserBatch::BoardUserBatch(FacadeCore &core, BoardUsersPart &boardUsers)
    : m_core(core), m_boardUsers(boardUsers)
{
    core.answers.route(MessageIds::MSG_AUTOMATION_BU_ADD_USER, [this](Answer &a) { addAnswer(a); });
    core.answers.routeFailure(MessageIds::MSG_AUTOMATION_BU_ADD_USER, [this] { transportFailure(); });
}

bool BoardUserBatch::canStartMainList() const
{
    return !m_values.value(QStringLiteral("boardusers")).toList().isEmpty();
}

bool BoardUserBatch::startMainList()
{
    if (!canStartMainList()) {
        // An empty list would only empty the board: the pages ask first, before they remove its users.
        qWarning("[%s]: WARNING, no board-user list to send: batch add refused", TAG);
        emit m_core.events.automationBuAddAllUsersResponse(false);
        return false;
    }
    m_core.models.boardUsers->setBoardUsers(m_values.value(QStringLiteral("boardusers")).toList(), true,
                                            false);
    return start(m_core.models.boardUsers, false);
}

bool BoardUserBatch::startQrCodes()
{
    if (m_core.models.qrcBoardUsers->count() == 0) {
        qWarning("[%s]: WARNING, no QR-code users to send: batch add refused", TAG);
        emit m_core.events.automationBuAddAllUsersResponse(false);
        return false;
    }
    return start(m_core.models.qrcBoardUsers, true);
}

bool BoardUserBatch::start(BoardUserListModel *source, bool qrCodes)
{
    m_source = source;
    m_answerAbandoned = false;
    m_qrCodes = qrCodes;
    m_running = true;
    m_index = 0;
    m_pendingCode.clear();
    return addNext(true);
}

bool BoardUserBatch::addNext(bool prevResponseOk)
{
    if (m_answerAbandoned && !m_source) {
        // The answer to the add a stopped batch had under way: that batch has ended already.
        m_answerAbandoned = false;
        qWarning("[%s]: answer of an ended board-user batch dropped", TAG);
        return false;
    }
    if (!prevResponseOk && !m_qrCodes) {
        finish(false);
        return false;
    }
    if (!m_source) {
        qWarning("[%s]: addNextBoardUserToDevice, NULL model!", TAG);
        finish(false);
        return false;
    }
    if (m_index < 0 || m_index >= m_source->count()) {
        finish(m_index >= 0);
        return m_index >= 0;
    }
    const BoardUser *user = m_source->getItem(m_index);
    if (!user) {
        finish(false);
        return false;
    }
    m_pendingCode = user->code();
    ++m_index;
    m_boardUsers.addUser(m_core.currAutomationId, user->state(), user->codeType(), user->mode(),
                         user->code());
    return true;
}

void BoardUserBatch::finish(bool ok)
{
    if (ok && m_qrCodes && m_source) {
        m_core.models.boardUsers->copyFrom(*m_source);
        m_source->reset();
    }
    m_qrCodes = false;
    m_running = false;
    m_index = -1;
    m_source = nullptr;
    m_pendingCode.clear();
    emit m_core.events.automationBuAddAllUsersResponse(ok);
}

void BoardUserBatch::abort()
{
    const bool wasRunning = m_running || m_index >= 0;
    if (wasRunning)
        m_answerAbandoned = true;
    m_index = -1;
    m_running = false;
    m_qrCodes = false;
    m_source = nullptr;
    m_pendingCode.clear();
    if (wasRunning) {
        qWarning("[%s]: WARNING, board-user batch add aborted", TAG);
        emit m_core.events.automationBuAddAllUsersResponse(false);
    }
}

void BoardUserBatch::addAnswer(Answer &a)
{
    const int position = a.firstPosition("boardusers", "[%s]: WARNING Cannot parse BU add user",
                                         "[%s]: WARNING Boardusers array is empty!");
    if (m_source && !m_pendingCode.isEmpty()) {
        if (BoardUser *user = m_source->getItemByCode(m_pendingCode)) {
            // The code itself stays out of the log.
            qDebug("[%s]: Updating addBUModel code = %s with position = %i", TAG, "***", position);
            user->setMemPos(position);
        }
    }
    emit m_core.events.automationBuAddUserResponse(a.success, m_pendingCode, position);
}

void BoardUserBatch::transportFailure()
{
    // No answer will come for this request: the batch goes on as after a failed add.
    if (!m_source)
        return;
    qWarning("[%s]: WARNING, board-user add failed in transport", TAG);
    if (BoardUser *user = m_source->getItemByCode(m_pendingCode))
        user->setMemPos(-1);
    emit m_core.events.automationBuAddUserResponse(false, m_pendingCode, -1);
}
