#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Request parameters: name to value, never percent-decoded, one value per name. It also keeps
// the order in which the names first came, for the handlers whose effect depends on it. The
// table is held, not inherited, so every change goes through insert and keeps the order.
class RequestParams
{
public:
    using Table = QHash<QString, QString>;
    using const_iterator = Table::const_iterator;

    RequestParams() = default;
    RequestParams(std::initializer_list<std::pair<QString, QString>> list)
    {
        for (const auto &entry : list)
            insert(entry.first, entry.second);
    }

    void insert(const QString &name, const QString &value)
    {
        if (!m_table.contains(name))
            m_order.append(name);
        m_table.insert(name, value);
    }

    bool contains(const QString &name) const { return m_table.contains(name); }
    QString value(const QString &name) const { return m_table.value(name); }
    QString value(const QString &name, const QString &fallback) const { return m_table.value(name, fallback); }
    bool isEmpty() const { return m_table.isEmpty(); }
    QStringList keys() const { return m_table.keys(); }
    const_iterator begin() const { return m_table.constBegin(); }
    const_iterator end() const { return m_table.constEnd(); }
    const_iterator constBegin() const { return m_table.constBegin(); }
    const_iterator constEnd() const { return m_table.constEnd(); }
    const_iterator cbegin() const { return m_table.cbegin(); }
    const_iterator cend() const { return m_table.cend(); }

    // Every name, in the order of the request; names set otherwise follow in table order.
    QStringList names() const
    {
        QStringList names;
        for (const QString &name : m_order) {
            if (m_table.contains(name) && !names.contains(name))
                names.append(name);
        }
        for (auto it = m_table.constBegin(); it != m_table.constEnd(); ++it) {
            if (!names.contains(it.key()))
                names.append(it.key());
        }
        return names;
    }

private:
    Table m_table;
    QStringList m_order;
};

// Collects the bytes of one HTTP request as they arrive and tells when it is complete.
// A request that starts with "GET" is complete once the bytes end with a blank line; any
// other is complete when the head plus the announced "Content-Length" equals what arrived.
// The head is capped at MaxHeadBytes and the body at MaxBodyBytes: past them the request is
// refused whole (OverLimit) and nothing more is looked at.
class HttpRequestAssembler
{
public:
    enum State { Incomplete, Complete, OverLimit };

    static constexpr int MaxHeadBytes = 16 * 1024;
    static constexpr int MaxBodyBytes = 1024 * 1024;

    // Appends bytes read from the connection and returns the state reached.
    State append(const QByteArray &bytes);

    State state() const { return m_state; }
    const QByteArray &buffer() const { return m_buffer; }
    // The body text of a complete request (UTF-8 up to its first NUL); empty for a GET.
    QString body() const;
    // Why the request went over its limit, for the log.
    QString limitReason() const { return m_limitReason; }

private:
    State evaluate();
    bool overLimit(int headEnd);

    QByteArray m_buffer;
    qint64 m_contentLength = 0;
    int m_headerEnd = -1;
    State m_state = Incomplete;
    QString m_limitReason;
};

// What parsing hands to a route.
struct HttpRequest
{
    QByteArray method;    // the first line up to and including its first space
    QByteArray target;    // the request target, with a form body appended
    QString path;         // null when there is nothing to route
    RequestParams params; // from the query (and a form body)
    QJsonObject json;     // the object of a JSON body, else empty
    QByteArray head;      // the request line and headers, for the header checks
};

// Parses a complete request (its bytes and body text as the assembler gives them).
HttpRequest parseHttpRequest(const QByteArray &buffer, const QString &body);

// Splits a request target into its path (returned; null for an empty target) and parameters.
QString parseRequestTarget(const QByteArray &target, RequestParams &params);

// The path routed to the login.
extern const char *const LoginPath;

// Whether a complete request (its bytes as the assembler gives them) is routed to the login.
bool isLoginRequest(const QByteArray &buffer);

// The value of a header of the head (name compared without case), or a null array.
QByteArray headerValue(const QByteArray &head, const QByteArray &name);

// Why a request must not be served, or an empty text when it may: it must name the loopback
// address or localhost with the listening port as its Host, and carry no Origin (a page in a
// browser must not reach the boards), nor a Sec-Fetch-Site other than "same-origin" or "none",
// nor a Referer that names another server than this loopback one.
QString refusalReason(const QByteArray &head, quint16 port);

// The request as the web debug trace shows it: secrets (passwords, session ids, codes) masked.
QString requestTrace(const HttpRequest &request);

// The text that replaces a secret value in a trace.
extern const char *const SecretMask;
