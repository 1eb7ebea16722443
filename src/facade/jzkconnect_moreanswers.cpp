// The answers of the board users, PIN, clock, timers and firmware requests, which continue the
// dispatch of jzkconnect_answers.cpp.
#include "jzkconnect.h"

bool JZKConnect::processMoreAnswers(const QVariantMap &answer, const QString &msgId, bool &success)
{
    Q_UNUSED(answer)
    Q_UNUSED(msgId)
    Q_UNUSED(success)
    return false;
}
