// Request assembly, parsing and the checks made on a request, fed with arbitrary bytes cut
// into reads at the points the input's first byte chooses.
#include "httprequest.h"
#include "fuzzsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace {

// A password that was parsed never shows in the trace as the password parameter's value, nor
// as the value of a JSON body's "password" member. The method and the body are the client's own
// text and may hold anything, so the target is judged with them left out.
void checkMasked(const HttpRequest &request)
{
    HttpRequest targetOnly = request;
    targetOnly.method.clear();
    targetOnly.json = QJsonObject();
    const QString trace = requestTrace(targetOnly);
    for (auto it = request.params.cbegin(); it != request.params.cend(); ++it) {
        const QString &value = it.value();
        if (it.key() != QLatin1String("password") || value.isEmpty()
            || value.count(QLatin1Char('*')) == value.size())
            continue;
        const QRegularExpression clear(QStringLiteral("[?&]password=") + QRegularExpression::escape(value)
                                       + QStringLiteral("(&|$)"));
        fuzz::check(!trace.contains(clear));
    }
    if (request.json.contains(QLatin1String("password"))) {
        HttpRequest bodyOnly;
        bodyOnly.json = request.json;
        const QString data = requestTrace(bodyOnly).section(QStringLiteral(", data: "), 1);
        const QJsonObject shown = QJsonDocument::fromJson(data.toUtf8()).object();
        fuzz::check(shown.value(QLatin1String("password")).toString() == QLatin1String(SecretMask));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int step = 1 + data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));

    RequestParams params;
    parseRequestTarget(bytes, params);

    HttpRequestAssembler assembler;
    for (int at = 0; at < bytes.size() && assembler.state() == HttpRequestAssembler::Incomplete; at += step)
        assembler.append(bytes.mid(at, step));

    if (assembler.state() == HttpRequestAssembler::Complete) {
        fuzz::check(assembler.buffer().size()
              <= HttpRequestAssembler::MaxHeadBytes + HttpRequestAssembler::MaxBodyBytes);
        const HttpRequest request = parseHttpRequest(assembler.buffer(), assembler.body());
        fuzz::check(request.path.isNull() == request.target.isEmpty());
        checkMasked(request);
        refusalReason(request.head, 9000);
    }
    return 0;
}
