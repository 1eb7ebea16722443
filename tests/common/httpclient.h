#pragma once

// Raw HTTP/1.1 to a server on 127.0.0.1, read until the server closes the connection:
//
//   HttpClient http(port);
//   const QByteArray whole = http.get("/logout.aspx?sessionid=x");   // status line to the end
//   const ApiAnswer answer = ApiAnswer::parse(http.postJson("/jzks.json?...", body));
//   const HttpExchange raw = httpExchange(port, {"GET / HTTP/1.1\r\n", "\r\n"}, 200);
//   const ApiReply reply = http.call(apiTarget("jzks.json", "cat=jzk_list"));  // .complete, .elapsedMs
//
// Blocking, so a test that serves the server in its own thread calls it from another thread;
// it needs no event loop, so any thread may use it.

#include <QByteArray>
#include <QJsonObject>
#include <QList>

struct HttpExchange
{
    QByteArray received; // every byte the server sent
    bool closed = false; // whether the server closed the connection before the limit
    qint64 elapsedMs = 0;
};

// Connects, sends the chunks with gapMs between them and reads until the server closes the
// connection or limitMs passes.
HttpExchange httpExchange(quint16 port, const QList<QByteArray> &chunks, int gapMs = 0, int limitMs = 20000);

// What an answer of the services says: the envelope's state and payload, the payload as JSON.
struct ApiAnswer
{
    QByteArray state; // the envelope's state; empty when no envelope came
    QByteArray payload;
    QJsonObject json; // the payload as JSON, when it is a JSON object

    static ApiAnswer parse(const QByteArray &received);
    QString respcode() const { return json.value(QStringLiteral("respcode")).toString(); }
    bool refused() const { return state == "fail" && payload == "Invalid parameters"; }
};

// An API call as a client sees it: the answer, whether it came whole (the server closed the
// connection after a whole envelope) and how long it took.
struct ApiReply : ApiAnswer
{
    bool complete = false;
    qint64 elapsedMs = 0;
};

// The /jzks.json, /pages.json or /automation.json target of the query for the shipped
// configuration's built-in level-0 session.
QByteArray apiTarget(const char *route, const QByteArray &query);

class HttpClient
{
public:
    explicit HttpClient(quint16 port = 0, int limitMs = 20000) : m_port(port), m_limitMs(limitMs) {}

    quint16 port() const { return m_port; }
    // "Host: 127.0.0.1:PORT\r\n", the header the services insist on.
    QByteArray hostHeader() const;

    // The whole answer to the request bytes as they are.
    QByteArray send(const QByteArray &request) const;
    QByteArray get(const QByteArray &target) const;
    QByteArray postJson(const QByteArray &target, const QByteArray &json) const;
    QByteArray postJson(const QByteArray &target, const QJsonObject &body) const;
    // GET target or, with a body, a POST of that JSON; the answer as an API call.
    ApiReply call(const QByteArray &target, const QByteArray &json = QByteArray()) const;

private:
    QByteArray getRequest(const QByteArray &target) const;
    QByteArray postRequest(const QByteArray &target, const QByteArray &json) const;

    quint16 m_port;
    int m_limitMs;
};
