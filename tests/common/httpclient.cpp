/*
 * Builds HTTP requests as raw bytes, sends them over a fresh TCP connection and collects what
 * comes back until the server closes it or the limit passes. HttpClient sends through
 * httpExchange; get and postJson return the raw bytes, while call also has ApiAnswer::parse take
 * the envelope apart.
 */
#include "httpclient.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

HttpExchange httpExchange(quint16 port, const QList<QByteArray> &chunks, int gapMs, int limitMs)
{
    HttpExchange result;
    QElapsedTimer elapsed;
    elapsed.start();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000)) {
        result.elapsedMs = elapsed.elapsed();
        return result;
    }
    for (int i = 0; i < chunks.size(); ++i) {
        if (i > 0)
            QThread::msleep(gapMs);
        socket.write(chunks.at(i));
        socket.waitForBytesWritten(1000);
    }
    // limitMs counts from before the connect, so the gaps and the sending use it up too. Short
    // waits let the limit be checked between reads.
    while (socket.state() != QAbstractSocket::UnconnectedState && elapsed.elapsed() < limitMs) {
        socket.waitForReadyRead(50);
        result.received += socket.readAll();
    }
    // Takes what is still buffered, also when the server closed during the sending and the loop
    // never ran.
    result.received += socket.readAll();
    result.closed = socket.state() == QAbstractSocket::UnconnectedState;
    result.elapsedMs = elapsed.elapsed();
    return result;
}

ApiAnswer ApiAnswer::parse(const QByteArray &received)
{
    ApiAnswer answer;
    const QByteArray start = "<response state=\"";
    const QByteArray middle = "\" version=\"1.1\" >";
    // The search skips the HTTP headers before the envelope, and taking the last end tag keeps a
    // payload that contains one whole. For the state "fail" with at = 0, stateEnd is 21 and the
    // state is the 4 bytes from 17.
    const int at = received.indexOf(start);
    const int stateEnd = received.indexOf(middle, at);
    const int end = received.lastIndexOf("</response>");
    if (at < 0 || stateEnd < 0 || end < stateEnd)
        return answer;
    answer.state = received.mid(at + start.size(), stateEnd - at - start.size());
    answer.payload = received.mid(stateEnd + middle.size(), end - stateEnd - middle.size());
    answer.json = QJsonDocument::fromJson(answer.payload).object();
    return answer;
}

QByteArray HttpClient::hostHeader() const
{
    return "Host: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n";
}

QByteArray HttpClient::send(const QByteArray &request) const
{
    return httpExchange(m_port, {request}, 0, m_limitMs).received;
}

QByteArray HttpClient::getRequest(const QByteArray &target) const
{
    return "GET " + target + " HTTP/1.1\r\n" + hostHeader() + "\r\n";
}

QByteArray HttpClient::postRequest(const QByteArray &target, const QByteArray &json) const
{
    // Content-Length counts bytes, which json.size() gives because the body is already encoded.
    return "POST " + target + " HTTP/1.1\r\n" + hostHeader() + "Content-Type: application/json\r\n"
           + "Content-Length: " + QByteArray::number(json.size()) + "\r\n\r\n" + json;
}

QByteArray HttpClient::get(const QByteArray &target) const
{
    return send(getRequest(target));
}

QByteArray HttpClient::postJson(const QByteArray &target, const QByteArray &json) const
{
    return send(postRequest(target, json));
}

QByteArray HttpClient::postJson(const QByteArray &target, const QJsonObject &body) const
{
    return postJson(target, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

ApiReply HttpClient::call(const QByteArray &target, const QByteArray &json) const
{
    // Null and empty differ here: a default QByteArray() sends a GET, an empty but non-null one a
    // POST with length 0.
    const HttpExchange exchange
        = httpExchange(m_port, {json.isNull() ? getRequest(target) : postRequest(target, json)}, 0, m_limitMs);
    ApiReply reply;
    static_cast<ApiAnswer &>(reply) = ApiAnswer::parse(exchange.received);
    reply.complete = exchange.closed && !reply.state.isEmpty();
    reply.elapsedMs = exchange.elapsedMs;
    return reply;
}

QByteArray apiTarget(const char *route, const QByteArray &query)
{
    // The query goes in unchanged, so the caller must have escaped it.
    return QByteArray("/") + route + "?sessionid=Qm7xRt2w&" + query;
}
