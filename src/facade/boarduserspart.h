#pragma once

#include "messageids.h"

#include <QString>
#include <QVariantList>

class FacadeCore;
struct Answer;

// The board-user requests, the values a modify or an acquire keeps until its answer, the
// answers that fill the board-user model and its form, and the option lists of that form.
class BoardUsersPart
{
public:
    explicit BoardUsersPart(FacadeCore &core);

    void getUsersInfo(int automationId);
    void removeAllUsers(int automationId);
    void removeSelectedUsers(int automationId);
    void removeUser(int automationId, int position);
    void addUser(int automationId, int state, int codeType, int mode, const QString &code);
    void getUser(int automationId, int position);
    void searchUserByCode(int automationId, int codeType, const QString &code);
    void modifyUser(int automationId, int position, int state, int mode, int codeType,
                    const QString &codeTypeDescr, const QString &code, const QString &name);
    void acquireUserAtPosition(int automationId, int position, int mode, const QString &name);
    void acquireUser(int automationId, int mode, const QString &name);
    void getAllUsers(int automationId);

    bool updateCodeTypeDescrList(int codeTypeIndex);
    int defaultMode() const;
    QVariantList codeTypeOptions(int codeType, int &selected) const;
    static QVariantList codeTypeDescrOptions(int codeType, const QString &currentDescr, int &selected);

private:
    void addRoutes();
    void sendPost(int automationId, const char *actionId, const QVariantMap &body, MessageIds::Id msgId);
    void acquireAnswer(Answer &answer);
    // The position a refused acquisition names for a code the board holds already; -1 none.
    static int storedPosition(const Answer &answer);
    void modifyAnswer(Answer &answer);
    void resetPendingModify();

    FacadeCore &m_core;
    // The values of the last modify request, applied on its answer.
    int m_pendingPosition = -1;
    int m_pendingState = -1;
    int m_pendingCodeType = -1;
    QString m_pendingCodeTypeDescr;
    int m_pendingMode = -1;
    QString m_pendingCode;
    // The name of the user a modify or an acquire is for.
    QString m_pendingName;
    bool m_ghostAcquirePending = false;
};
