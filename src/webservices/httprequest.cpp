#include "httprequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

const char *const SecretMask = "********";
const char *const LoginPath = "/login.aspx";

namespace {

const QByteArray HeadEnd("\r\n\r\n");
const QByteArray ContentLengthHeader("Content-Length: ");

// Names whose values never reach a log in clear.
const QStringList &secretNames()
{
    static const QStringList names{QStringLiteral("password"), QStringLiteral("downloadPwd"),
                                   QStringLiteral("sessionid"), QStringLiteral("code")};
    return names;
}

bool isSecretName(const QString &name)
{
    return secretNames().contains(name, Qt::CaseInsensitive);
}

QByteArray upToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

// The path of a request target: up to its first "?", and up to a NUL within that.
QByteArray targetPath(const QByteArray &target)
{
    const int query = target.indexOf('?');
    return upToNul(query < 0 ? target : target.left(query));
}

QJsonValue masked(const QJsonValue &value);

QJsonObject masked(const QJsonObject &object)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), isSecretName(it.key()) ? QJsonValue(QString::fromLatin1(SecretMask))
                                                    : masked(it.value()));
    return out;
}

QJsonValue masked(const QJsonValue &value)
{
    if (value.isObject())
        return masked(value.toObject());
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &element : value.toArray())
            out.append(masked(element));
        return out;
    }
    return value;
}

QString maskedTarget(const QByteArray &target)
{
    static const QRegularExpression secretPiece(
        QStringLiteral("([?&])(%1)=[^&?]*").arg(secretNames().join(QLatin1Char('|'))),
        QRegularExpression::CaseInsensitiveOption);
    QString text = QString::fromUtf8(target);
    text.replace(secretPiece, QStringLiteral("\\1\\2=") + QString::fromLatin1(SecretMask));
    return text;
}

} // namespace

HttpRequestAssembler::State HttpRequestAssembler::append(const QByteArray &bytes)
{
    if (m_state != Incomplete)
        return m_state;
    m_buffer.append(bytes);
    m_state = evaluate();
    return m_state;
}

bool HttpRequestAssembler::overLimit(int headEnd)
{
    if (headEnd < 0 && m_buffer.size() > MaxHeadBytes)
        m_limitReason = QStringLiteral("head longer than %1 bytes").arg(MaxHeadBytes);
    else if (headEnd >= 0 && headEnd + HeadEnd.size() > MaxHeadBytes)
        m_limitReason = QStringLiteral("head longer than %1 bytes").arg(MaxHeadBytes);
    else if (m_contentLength > MaxBodyBytes)
        m_limitReason = QStringLiteral("announced body of %1 bytes").arg(m_contentLength);
    else if (headEnd >= 0 && m_buffer.size() - headEnd - HeadEnd.size() > MaxBodyBytes)
        m_limitReason = QStringLiteral("body longer than %1 bytes").arg(MaxBodyBytes);
    else
        return false;
    return true;
}

HttpRequestAssembler::State HttpRequestAssembler::evaluate()
{
    if (m_buffer.startsWith("GET")) {
        if (overLimit(m_buffer.indexOf(HeadEnd)))
            return OverLimit;
        return m_buffer.endsWith(HeadEnd) ? Complete : Incomplete;
    }

    if (m_contentLength == 0) {
        const int at = m_buffer.indexOf(ContentLengthHeader);
        if (at > 0) {
            const int from = at + ContentLengthHeader.size();
            const int lineEnd = m_buffer.indexOf("\r\n", from);
            if (lineEnd >= 0) {
                bool ok = false;
                const qint64 value = m_buffer.mid(from, lineEnd - from).toLongLong(&ok);
                m_contentLength = ok ? value : 0;
            }
        }
    }
    if (overLimit(m_buffer.indexOf(HeadEnd)))
        return OverLimit;
    if (m_contentLength <= 0)
        return Incomplete;

    if (m_headerEnd < 0) {
        const int at = m_buffer.indexOf(HeadEnd);
        if (at >= 0)
            m_headerEnd = at + HeadEnd.size();
    }
    if (m_headerEnd >= 0 && m_headerEnd + m_contentLength == m_buffer.size())
        return Complete;
    return Incomplete;
}

QString HttpRequestAssembler::body() const
{
    if (m_state != Complete || m_headerEnd < 0)
        return QString();
    return QString::fromUtf8(upToNul(m_buffer.mid(m_headerEnd)));
}

QString parseRequestTarget(const QByteArray &target, RequestParams &params)
{
    if (target.isEmpty())
        return QString();

    const QList<QByteArray> parts = target.split('?');
    if (parts.size() == 2) {
        for (const QByteArray &piece : parts.at(1).split('&')) {
            const QList<QByteArray> nameValue = piece.split('=');
            if (nameValue.size() >= 2)
                params.insert(QString::fromUtf8(nameValue.at(0)), QString::fromUtf8(nameValue.at(1)));
        }
    }
    QString path = QString::fromUtf8(targetPath(target));
    if (path.isNull())
        path = QLatin1String("");
    return path;
}

namespace {

// The request line's method (up to and including its first space) and target.
void splitRequestLine(const QByteArray &buffer, QByteArray *method, QByteArray *target)
{
    const int lineEnd = buffer.indexOf("\r\n");
    const QByteArray firstLine = lineEnd < 0 ? buffer : buffer.left(lineEnd);
    const int firstSpace = firstLine.indexOf(' ');
    if (firstSpace < 0) {
        *method = firstLine;
    } else {
        *method = firstLine.left(firstSpace + 1);
        const int secondSpace = firstLine.indexOf(' ', firstSpace + 2);
        *target = secondSpace < 0 ? firstLine.mid(firstSpace + 1)
                                  : firstLine.mid(firstSpace + 1, secondSpace - firstSpace - 1);
    }
}

} // namespace

HttpRequest parseHttpRequest(const QByteArray &buffer, const QString &body)
{
    HttpRequest request;
    const int headEnd = buffer.indexOf(HeadEnd);
    request.head = headEnd < 0 ? buffer : buffer.left(headEnd + 2);
    splitRequestLine(buffer, &request.method, &request.target);

    if (buffer.startsWith("POST") && !body.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError) {
            request.json = document.object();
        } else {
            request.target += request.target.indexOf('?', 1) >= 0 ? '&' : '?';
            request.target += body.toUtf8();
        }
    }

    request.path = parseRequestTarget(request.target, request.params);
    return request;
}

bool isLoginRequest(const QByteArray &buffer)
{
    QByteArray method;
    QByteArray target;
    splitRequestLine(buffer, &method, &target);
    // The path as routing sees it: a form body appended to the target changes only its query.
    return targetPath(target) == LoginPath;
}

QByteArray headerValue(const QByteArray &head, const QByteArray &name)
{
    const QList<QByteArray> lines = head.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

namespace {

// True for a Referer that names this loopback server (address or localhost, and the port).
bool isLoopbackReferer(const QByteArray &referer, quint16 port)
{
    const QUrl url(QString::fromLatin1(referer), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost")) && url.port(80) == port;
}

} // namespace

QString refusalReason(const QByteArray &head, quint16 port)
{
    if (!headerValue(head, "Origin").isNull())
        return QStringLiteral("it carries an Origin header");
    // A browser names every request a page makes, an image or a script too; only its own
    // address bar ("none") or a page of this server ("same-origin") may reach the boards.
    const QByteArray fetchSite = headerValue(head, "Sec-Fetch-Site");
    if (!fetchSite.isNull() && fetchSite.toLower() != "same-origin" && fetchSite.toLower() != "none")
        return QStringLiteral("it comes from another site (Sec-Fetch-Site)");
    const QByteArray referer = headerValue(head, "Referer");
    if (!referer.isNull() && !isLoopbackReferer(referer, port))
        return QStringLiteral("its Referer is not this loopback server");
    const QByteArray host = headerValue(head, "Host");
    if (host.isNull())
        return QStringLiteral("it has no Host header");
    const QByteArray portText = ':' + QByteArray::number(port);
    if (host == "127.0.0.1" + portText || host.compare("localhost" + portText, Qt::CaseInsensitive) == 0)
        return QString();
    return QStringLiteral("its Host is not this loopback server");
}

QString requestTrace(const HttpRequest &request)
{
    QString text = QString::fromUtf8(request.method) + maskedTarget(request.target);
    if (!request.json.isEmpty())
        text += QStringLiteral(", data: ")
                + QString::fromUtf8(QJsonDocument(masked(request.json)).toJson(QJsonDocument::Compact));
    return text;
}
