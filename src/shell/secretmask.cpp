#include "secretmask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace SecretMask {

namespace {

QJsonValue maskJson(const QJsonValue &value);

QJsonObject maskObject(QJsonObject object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (isSecretName(it.key()))
            it.value() = mask();
        else if (it.value().isObject() || it.value().isArray())
            it.value() = maskJson(it.value());
    }
    return object;
}

QJsonValue maskJson(const QJsonValue &value)
{
    if (value.isObject())
        return maskObject(value.toObject());
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            array[i] = maskJson(array.at(i));
        return array;
    }
    return value;
}

// "name": value pairs of text that looks like JSON but does not parse (a cut body, say); a string
// value may lack its closing quote.
const QRegularExpression &jsonPairPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re("((?:[^"\\]|\\.)*)"(\s*:\s*)("(?:[^"\\]|\\.)*"?|[^,}\]\s]*))re"));
    return pattern;
}

// name=value inside free text, the name standing on its own (so "error_code=5" is kept).
const QRegularExpression &textPairPattern()
{
    static const QRegularExpression pattern = [] {
        const QString names = secretNames().join(QLatin1Char('|'));
        return QRegularExpression(QStringLiteral("\\b(%1)=([^&#\\s\"']*)").arg(names),
                                  QRegularExpression::CaseInsensitiveOption);
    }();
    return pattern;
}

QString maskJsonPairs(const QString &text)
{
    QString out;
    int last = 0;
    auto it = jsonPairPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!isSecretName(m.captured(1)))
            continue;
        out += text.midRef(last, m.capturedStart(3) - last);
        out += QLatin1Char('"') + mask() + QLatin1Char('"');
        last = m.capturedEnd(3);
    }
    out += text.midRef(last);
    return out;
}

QString maskTextPairs(const QString &text)
{
    QString out = text;
    out.replace(textPairPattern(), QStringLiteral("\\1=") + mask());
    return out;
}

// The back end's answer envelope, "<response state=\"ok\" version=\"1.1\" >payload</response>": where
// its payload begins and ends, when the body is one.
bool envelopeBounds(const QByteArray &body, int *payloadStart, int *payloadEnd)
{
    if (!body.trimmed().startsWith("<response"))
        return false;
    const int openEnd = body.indexOf('>', body.indexOf("<response"));
    const int close = body.lastIndexOf("</response>");
    if (openEnd < 0 || close <= openEnd)
        return false;
    *payloadStart = openEnd + 1;
    *payloadEnd = close;
    return true;
}

} // namespace

QString mask()
{
    return QStringLiteral("***");
}

const QStringList &secretNames()
{
    static const QStringList names{QStringLiteral("password"), QStringLiteral("sessionid"),
                                   QStringLiteral("pin"), QStringLiteral("code")};
    return names;
}

bool isSecretName(const QString &name)
{
    return secretNames().contains(name.trimmed(), Qt::CaseInsensitive);
}

QString maskForm(const QString &form)
{
    QStringList parts = form.split(QLatin1Char('&'));
    for (QString &part : parts) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // The peer decodes the name before it looks at it, so the decoded name is what counts.
        QByteArray rawName = part.left(eq).toUtf8();
        rawName.replace('+', ' ');
        if (isSecretName(QUrl::fromPercentEncoding(rawName)))
            part = part.left(eq + 1) + mask();
    }
    return parts.join(QLatin1Char('&'));
}

QString maskUrl(const QUrl &url, bool hideHost)
{
    QString text;
    if (hideHost) {
        text = url.scheme() + QStringLiteral("://") + mask() + url.path(QUrl::FullyEncoded);
    } else {
        text = url.toString(QUrl::RemovePassword | QUrl::RemoveQuery | QUrl::RemoveFragment);
    }
    if (url.hasQuery())
        text += QLatin1Char('?') + maskForm(url.query(QUrl::FullyEncoded));
    return text;
}

QString maskBody(const QByteArray &body)
{
    // The payload inside the envelope is masked as a bare body is.
    int payloadStart = 0;
    int payloadEnd = 0;
    if (envelopeBounds(body, &payloadStart, &payloadEnd))
        return QString::fromUtf8(body.left(payloadStart)) + maskBody(body.mid(payloadStart, payloadEnd - payloadStart))
               + QString::fromUtf8(body.mid(payloadEnd));
    const QByteArray trimmed = body.trimmed();
    const bool looksJson = trimmed.startsWith('{') || trimmed.startsWith('[');
    if (looksJson) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(trimmed, &error);
        if (error.error == QJsonParseError::NoError) {
            const QJsonValue masked =
                maskJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
            const QJsonDocument out =
                masked.isObject() ? QJsonDocument(masked.toObject()) : QJsonDocument(masked.toArray());
            return QString::fromUtf8(out.toJson(QJsonDocument::Compact));
        }
    }
    // Whatever else it is (a cut envelope, text around a JSON object), a quoted secret name
    // followed by a colon still names a secret.
    return maskTextPairs(maskForm(maskJsonPairs(QString::fromUtf8(body))));
}

QString maskText(const QString &text)
{
    return maskTextPairs(maskJsonPairs(text));
}

} // namespace SecretMask
