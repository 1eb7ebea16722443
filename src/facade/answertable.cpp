#include "answertable.h"

#include "genericutils.h"
#include "jzkrequest.h"

static const char *TAG = "JZKConnect";

void Answer::missing(const char *warning)
{
    qWarning(warning, TAG);
    success = false;
}

int Answer::firstPosition(const char *key, const char *missingWarning, const char *emptyWarning)
{
    if (!ok)
        return -1;
    if (!has(key)) {
        missing(missingWarning);
        return -1;
    }
    const QVariantList list = value(key).toList();
    if (list.isEmpty()) {
        missing(emptyWarning);
        return -1;
    }
    return list.first().toMap().value(QStringLiteral("position")).toInt();
}

int Answer::count(const char *key, const char *missingWarning)
{
    if (has(key))
        return value(key).toInt();
    missing(missingWarning);
    return -1;
}

void AnswerTable::route(MessageIds::Id id, Handler handler, bool currentAutomationOnly)
{
    m_routes.insert(id, Route{std::move(handler), currentAutomationOnly});
}

void AnswerTable::routeFailure(MessageIds::Id id, FailureHandler handler)
{
    m_failures.insert(id, std::move(handler));
}

void AnswerTable::dispatchData(const QByteArray &data, const QString &msgId, const QString &msgId2,
                               int currentAutomation)
{
    const QVariantMap map = GenericUtils::jsonStringToMap(JzkRequest::answerPayload(data));
    if (map.isEmpty())
        return;
    dispatch(map, msgId, msgId2, currentAutomation);
}

bool AnswerTable::dispatch(const QVariantMap &map, const QString &msgId, const QString &msgId2,
                           int currentAutomation)
{
    const QString respcode = map.value(QStringLiteral("respcode")).toString();
    const bool ok = respcode == QLatin1String("ok");
    if (!ok)
        qWarning("[%s]: WARNING! Respcode for %s is \"%s\"", TAG, qPrintable(msgId), qPrintable(respcode));

    const auto route = m_routes.constFind(MessageIds::fromText(msgId));
    if (route == m_routes.constEnd())
        return ok;
    const QString automation = automationOf(msgId2);
    if (route->currentAutomationOnly && !automation.isEmpty()) {
        bool isNumber = false;
        const int requested = automation.toInt(&isNumber);
        if (isNumber && requested != currentAutomation) {
            qDebug("[%s]: %s of automation %s dropped, the current automation is %i", TAG, qPrintable(msgId),
                   qPrintable(automation), currentAutomation);
            return ok;
        }
    }
    Answer answer{map, msgId, ok, ok, requestOf(msgId2)};
    route->handler(answer);
    return answer.success;
}

void AnswerTable::dispatchFailure(const QString &msgId)
{
    const auto failure = m_failures.constFind(MessageIds::fromText(msgId));
    if (failure != m_failures.constEnd())
        (*failure)();
}

static const QChar RequestSeparator = QLatin1Char('#');

QString AnswerTable::secondId(int automationId, int request)
{
    const QString automation = automationId >= 0 ? QString::number(automationId) : QString();
    return request >= 0 ? automation + RequestSeparator + QString::number(request) : automation;
}

QString AnswerTable::automationOf(const QString &msgId2)
{
    return msgId2.section(RequestSeparator, 0, 0);
}

int AnswerTable::requestOf(const QString &msgId2)
{
    const int at = msgId2.indexOf(RequestSeparator);
    if (at < 0)
        return -1;
    bool isNumber = false;
    const int request = msgId2.mid(at + 1).toInt(&isNumber);
    return isNumber && request >= 0 ? request : -1;
}
