#pragma once

#include "messageids.h"

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <functional>

// One answer of the back end on its way through the table: its key-value map, whether its
// "respcode" was "ok", the success flag its response signal carries (false once a key the
// answer needs is missing), and the number of its request when it was sent with one.
struct Answer
{
    const QVariantMap &map;
    const QString &msgId;
    const bool ok;
    bool success;
    const int request = -1;

    bool has(const char *key) const { return map.contains(QLatin1String(key)); }
    QVariant value(const char *key) const { return map.value(QLatin1String(key)); }
    // Logs the warning of a missing key (a format with one "%s" for the tag); the answer
    // then counts as failed.
    void missing(const char *warning);
    // The "position" of the first element of an add answer's list; -1 (and the answer failed)
    // when the answer was not "ok" or its list is missing or empty.
    int firstPosition(const char *key, const char *missingWarning, const char *emptyWarning);
    // The count under key, or -1 (and the warning, and the answer failed) when it is missing.
    int count(const char *key, const char *missingWarning);
};

// The table from message id to the handler of its answer, and to what a transport failure of
// its request ends; each part of the facade adds the rows of its own requests. The answers
// come in here as the HTTP client delivers them, on the main thread.
class AnswerTable
{
public:
    using Handler = std::function<void(Answer &)>;
    using FailureHandler = std::function<void()>;

    // currentAutomationOnly: the answer updates the current automation's row, so it is dropped
    // when its request named another automation.
    void route(MessageIds::Id id, Handler handler, bool currentAutomationOnly = false);
    void routeFailure(MessageIds::Id id, FailureHandler handler);

    // The answer's bytes as they came: the payload of the envelope read as a JSON object;
    // anything that is no JSON object is dropped without a signal.
    void dispatchData(const QByteArray &data, const QString &msgId, const QString &msgId2,
                      int currentAutomation);
    // Returns the success flag.
    bool dispatch(const QVariantMap &map, const QString &msgId, const QString &msgId2, int currentAutomation);
    void dispatchFailure(const QString &msgId);

    // The second message id a request travels with: its automation (none when negative) and,
    // for a request whose answer must find what was kept for it, the request's own number
    // after a "#" ("3#12"). Only the automation is told to the pages.
    static QString secondId(int automationId, int request = -1);
    static QString automationOf(const QString &msgId2);
    // -1 for a second message id without a request number.
    static int requestOf(const QString &msgId2);

private:
    struct Route
    {
        Handler handler;
        bool currentAutomationOnly = false;
    };
    QHash<int, Route> m_routes;
    QHash<int, FailureHandler> m_failures;
};
