/*
 * Builds the complete HTTP answers, head and body in one byte array, and decides which files may
 * be served. Handlers pass a state and a payload to buildXmlResponse(), with JSON first rewritten
 * by jsonPayload(); static files go through resolveStaticPath() before buildFileResponse() wraps
 * their bytes. Nothing here keeps changing state between calls.
 */
#include "webanswer.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>

const char *const StateOk = "ok";
const char *const StateFail = "fail";
const char *const StateDeny = "deny";

const char *const InvalidParameters = "Invalid parameters";
const char *const InvalidSession = "Invalid session";
const char *const InvalidLogin = "Invalid username or password";

namespace {

const char *const BodyStart = "<response state=\"";
const char *const BodyMiddle = "\" version=\"1.1\" >";
const char *const BodyEnd = "</response>";

} // namespace

QString escapeXmlChars(const QString &text, const QString &extra)
{
    QString out;
    out.reserve(text.size());
    for (const QChar unit : text) {
        // A letter with code 233 becomes a numeric character reference to 233, so text outside
        // ASCII survives the Latin-1 conversion in buildXmlResponse().
        if (unit.unicode() >= 128 || extra.contains(unit))
            out += QStringLiteral("&#%1;").arg(unit.unicode());
        else
            out += unit;
    }
    return out;
}

QByteArray buildXmlResponse(const QString &state, const QString &payload)
{
    const QString body = QLatin1String(BodyStart) + state + QLatin1String(BodyMiddle)
                         + escapeXmlChars(payload) + QLatin1String(BodyEnd);
    // Content-Length counts characters: the escaped payload is ASCII, so each of them becomes one
    // byte in toLatin1().
    const QString head = QStringLiteral("HTTP/1.0 200 OK\r\n"
                                        "Server: NMHT v.3.0.0\r\n"
                                        "Content-Type: text/xml; charset=UTF-8\r\n"
                                        "Content-Length: %1\r\n"
                                        "\r\n")
                             .arg(body.size());
    return (head + body).toLatin1();
}

QByteArray buildNotFoundResponse()
{
    return QByteArrayLiteral("HTTP/1.0 200 OK\r\n"
                             "Server: NMHT v.3.0.0\r\n"
                             "Content-Type: application/octet-stream\r\n"
                             "Status: 404 Not Found\r\n"
                             "\r\n");
}

QByteArray buildFileResponse(const QByteArray &content, const QString &mimeType)
{
    const QString head = QStringLiteral("HTTP/1.0 200 OK\r\n"
                                        "Server: NMHT v.3.0.0.0 \r\n"
                                        "Content-Type: %1\r\n"
                                        "Content-Length: %2\r\n"
                                        "\r\n")
                             .arg(mimeType)
                             .arg(content.size());
    // The content is appended as raw bytes, so its size matches the announced length for binary
    // files too.
    return head.toUtf8() + content;
}

QString fileExtension(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The name a.tar.gz gives gz, a name ending in a dot gives an empty string, and no dot at all
    // a null one.
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QString mimeTypeForExtension(const QString &extension)
{
    static const QHash<QString, QString> types{
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("pjpeg"), QStringLiteral("image/pjpeg")},
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("htm"), QStringLiteral("text/html")},
        {QStringLiteral("html"), QStringLiteral("text/html")},
        {QStringLiteral("js"), QStringLiteral("application/javascript")},
        {QStringLiteral("css"), QStringLiteral("text/css")},
        {QStringLiteral("xml"), QStringLiteral("text/xml")},
    };
    return types.value(extension, QStringLiteral("application/octet-stream"));
}

QString jsonPayload(const QJsonObject &object)
{
    QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    // Both characters occur in JSON only inside strings, where the escapes mean the same to a
    // parser; replaced over the whole text, they leave nothing that XML would read as a tag or
    // reference.
    text.replace('<', "\\u003c");
    text.replace('&', "\\u0026");
    return QString::fromUtf8(text);
}

QString resolveStaticPath(const QString &baseFolder, const QString &configFileName,
                          const QString &requestPath)
{
    // A folder that does not exist gives an empty path. Going on with it would reduce the prefix
    // test below to a single slash, which every absolute path passes.
    const QString base = QFileInfo(baseFolder).canonicalFilePath();
    if (base.isEmpty())
        return QString();
    const QFileInfo file(QDir::cleanPath(baseFolder + QLatin1Char('/') + requestPath));
    const QString resolved = file.canonicalFilePath();
    // Links are resolved by now, so one leading out of the folder fails the prefix test. The slash
    // at the end matters: with base /srv/www, a file in /srv/www2 would pass without it.
    if (resolved.isEmpty() || !resolved.startsWith(base + QLatin1Char('/')) || !file.isFile())
        return QString();

    // The services configuration holds password digests and session ids: neither it nor a
    // temporary copy of it being written is ever served.
    const QFileInfo resolvedInfo(resolved);
    const QString config = base + QLatin1Char('/') + configFileName;
    // Compared both by name and by link target, since the configuration may itself be a link.
    if (resolved == config || resolved == QFileInfo(config).canonicalFilePath()
        || (resolvedInfo.absolutePath() == base
            && resolvedInfo.fileName().startsWith(configFileName + QLatin1Char('.'))))
        return QString();
    // Converted last, because the comparisons above rely on forward slashes.
    return QDir::toNativeSeparators(resolved);
}
