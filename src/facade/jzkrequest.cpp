/*
 * Turns request parameters into a query and cuts the payload out of an answer, as pure functions
 * without shared state. A prepared parameter text goes through splitParams(), which decodes it,
 * and then buildPath(), which encodes each piece exactly once.
 */
#include "jzkrequest.h"

#include <QUrl>

namespace JzkRequest {

// "a b&c" becomes "a%20b%26c", while "/dev/ttyS0" stays as it is.
QString encodeValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("/:")));
}

ParamList splitParams(const QString &prepared)
{
    ParamList params;
    const QStringList chunks = prepared.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &chunk : chunks) {
        // The text is cut at "&" and the first "=" before decoding, so "a=x%26y=z" gives the name
        // "a" and the value "x&y=z".
        const int eq = chunk.indexOf(QLatin1Char('='));
        // The to-be-saved strings carry their names and values percent-encoded; the path
        // builder encodes them once more.
        const auto decoded = [](const QString &text) { return QUrl::fromPercentEncoding(text.toUtf8()); };
        if (eq < 0)
            params.append({decoded(chunk), QString()});
        else
            params.append({decoded(chunk.left(eq)), decoded(chunk.mid(eq + 1))});
    }
    return params;
}

QString buildPath(const QString &path, const QString &sessionId, const QString &category,
                  const ParamList &params)
{
    QString text = path + QStringLiteral("?sessionid=") + encodeValue(sessionId)
                   + QStringLiteral("&cat=") + encodeValue(category);
    for (const Param &param : params)
        text += QLatin1Char('&') + encodeValue(param.first) + QLatin1Char('=') + encodeValue(param.second);
    return text;
}

QString answerPayload(const QByteArray &data)
{
    const int nul = data.indexOf('\0');
    const QString text = QString::fromLatin1(nul < 0 ? data : data.left(nul));

    const int open = text.indexOf(QLatin1String("<response"));
    if (open >= 0) {
        const int openEnd = text.indexOf(QLatin1Char('>'), open);
        const int close = text.lastIndexOf(QLatin1String("</response>"));
        // An envelope that is cut short or has no closing tag fails this test, and the whole text
        // is returned instead.
        if (openEnd >= 0 && close > openEnd)
            return text.mid(openEnd + 1, close - openEnd - 1).trimmed();
    }
    return text.trimmed();
}

} // namespace JzkRequest
