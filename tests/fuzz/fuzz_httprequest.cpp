// Request assembly, parsing and the checks made on a request, fed with arbitrary bytes cut
// into reads at the points the input's first byte chooses.
#include "httprequest.h"
#include "fuzzsupport.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace {

// A password that was parsed never shows in the trace as the password parameter's value.
void checkMasked(const HttpRequest &request)
{
    const QString trace = requestTrace(request);
    for (auto it = request.params.cbegin(); it != request.params.cend(); ++it) {
        const QString &value = it.value();
        if (it.key() != QLatin1String("password") || value.isEmpty()
            || value.count(QLatin1Char('*')) == value.size())
            continue;
        // Only the password parameter itself counts: the same text inside another parameter's
        // value is that parameter's own and is traced as the client sent it.
        const QRegularExpression clear(QStringLiteral("[?&]password=") + QRegularExpression::escape(value)
                                       + QStringLiteral("(&|$)"));
        fuzz::check(!trace.contains(clear));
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
