#include "httprequest.h"

#include <QJsonDocument>
#include <QtTest>

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

using States = QList<int>;

// Parameters as "name=value" pieces in key order, for comparing with one text.
QString paramsText(const RequestParams &params)
{
    QStringList keys = params.keys();
    keys.sort();
    QStringList pieces;
    for (const QString &key : keys)
        pieces << key + QLatin1Char('=') + params.value(key);
    return pieces.join(QLatin1Char('&'));
}

HttpRequest parse(const QByteArray &bytes)
{
    HttpRequestAssembler assembler;
    if (assembler.append(bytes) != HttpRequestAssembler::Complete)
        return HttpRequest();
    return parseHttpRequest(assembler.buffer(), assembler.body());
}

QByteArray post(const QByteArray &target, const QByteArray &body)
{
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1:9000\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

class TestHttpRequest : public QObject
{
    Q_OBJECT

private slots:
    void assembly_data();
    void assembly();
    void limits_data();
    void limits();
    void parsing_data();
    void parsing();
    void emptyTargetGivesNullPath();
    void trace_data();
    void trace();
    void refusal_data();
    void refusal();
};

void TestHttpRequest::assembly_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<States>("states");
    QTest::addColumn<QString>("body");

    const int I = HttpRequestAssembler::Incomplete;
    const int C = HttpRequestAssembler::Complete;
    const QByteArray head = "POST /jzks.json HTTP/1.1\r\nHost: 127.0.0.1:9000\r\n";

    QTest::newRow("GET completes with the blank line")
        << QList<QByteArray>{"GET /pages.json?sessionid=a&cat=b HTTP/1.1\r\nHost: h\r\n", "\r\n"}
        << States{I, C} << QString();
    QTest::newRow("GET without blank line") << QList<QByteArray>{"GET / HTTP/1.0\r\nHost: h\r\n"}
                                            << States{I} << QString();
    QTest::newRow("GET with bytes after the blank line")
        << QList<QByteArray>{"GET / HTTP/1.0\r\n\r\nextra"} << States{I} << QString();
    QTest::newRow("POST body in a later read")
        << QList<QByteArray>{head + "Content-Length: 3\r\n\r\n", "ab", "c"} << States{I, I, C}
        << QStringLiteral("abc");
    QTest::newRow("POST header split across reads")
        << QList<QByteArray>{head + "Content-Len", "gth: 3\r\n\r\nabc"} << States{I, C}
        << QStringLiteral("abc");
    QTest::newRow("POST length value split across reads")
        << QList<QByteArray>{head + "Content-Length: 1", "0\r\n\r\n0123456789"} << States{I, C}
        << QStringLiteral("0123456789");
    QTest::newRow("POST Content-Length 0") << QList<QByteArray>{head + "Content-Length: 0\r\n\r\n"}
                                           << States{I} << QString();
    QTest::newRow("POST without Content-Length") << QList<QByteArray>{head + "\r\nabc"} << States{I}
                                                 << QString();
    QTest::newRow("POST lower-case header")
        << QList<QByteArray>{head + "content-length: 3\r\n\r\nabc"} << States{I} << QString();
    QTest::newRow("POST negative length is never parsed again")
        << QList<QByteArray>{head + "Content-Length: -3\r\n\r\n", "abc"} << States{I, I} << QString();
    QTest::newRow("POST more bytes than announced")
        << QList<QByteArray>{head + "Content-Length: 2\r\n\r\nabc"} << States{I} << QString();
    QTest::newRow("body cut at its first NUL")
        << QList<QByteArray>{head + "Content-Length: 5\r\n\r\n" + QByteArray("ab\0cd", 5)} << States{C}
        << QStringLiteral("ab");
    QTest::newRow("any method follows the length rule")
        << QList<QByteArray>{"PUT /x HTTP/1.1\r\nContent-Length: 2\r\n\r\nok"} << States{C}
        << QStringLiteral("ok");
    QTest::newRow("UTF-8 body") << QList<QByteArray>{head + "Content-Length: 2\r\n\r\n\xc3\xa9"}
                                << States{C} << QString(QChar(0xe9));
}

void TestHttpRequest::assembly()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(States, states);
    QFETCH(QString, body);

    HttpRequestAssembler assembler;
    States seen;
    for (const QByteArray &chunk : chunks)
        seen << assembler.append(chunk);
    QCOMPARE(seen, states);
    QCOMPARE(assembler.body(), body);
}

void TestHttpRequest::limits_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<int>("state");

    const int I = HttpRequestAssembler::Incomplete;
    const int C = HttpRequestAssembler::Complete;
    const int O = HttpRequestAssembler::OverLimit;
    const int maxHead = HttpRequestAssembler::MaxHeadBytes;
    const int maxBody = HttpRequestAssembler::MaxBodyBytes;
    const QByteArray line = "GET /x HTTP/1.1\r\n";
    auto padding = [](int size) { return "X-Pad: " + QByteArray(size - 9, 'p') + "\r\n"; };

    QTest::newRow("GET head at the cap")
        << QList<QByteArray>{line + padding(maxHead - line.size() - 2) + "\r\n"} << C;
    QTest::newRow("GET head one byte over")
        << QList<QByteArray>{line + padding(maxHead - line.size() - 1) + "\r\n"} << O;
    QTest::newRow("GET endless head") << QList<QByteArray>{line, QByteArray(maxHead, 'h')} << O;
    QTest::newRow("POST announces a body over the cap")
        << QList<QByteArray>{"POST /x HTTP/1.1\r\nContent-Length: " + QByteArray::number(maxBody + 1)
                             + "\r\n\r\n"}
        << O;
    QTest::newRow("POST body at the cap")
        << QList<QByteArray>{"POST /x HTTP/1.1\r\nContent-Length: " + QByteArray::number(maxBody)
                                 + "\r\n\r\n",
                             QByteArray(maxBody, 'b')}
        << C;
    QTest::newRow("POST without length sends too much")
        << QList<QByteArray>{"POST /x HTTP/1.1\r\n\r\n", QByteArray(maxBody + 1, 'b')} << O;
    QTest::newRow("POST within limits, incomplete") << QList<QByteArray>{"POST /x HTTP/1.1\r\n\r\nabc"}
                                                    << I;
}

void TestHttpRequest::limits()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(int, state);

    HttpRequestAssembler assembler;
    for (const QByteArray &chunk : chunks)
        assembler.append(chunk);
    QCOMPARE(int(assembler.state()), state);
    QCOMPARE(assembler.limitReason().isEmpty(), state != HttpRequestAssembler::OverLimit);
    // Nothing is taken in once the request went over its limit.
    if (state == HttpRequestAssembler::OverLimit) {
        const int size = assembler.buffer().size();
        assembler.append("\r\n\r\n");
        QCOMPARE(assembler.buffer().size(), size);
    }
}

void TestHttpRequest::parsing_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("target");

    auto get = [](const QByteArray &target) { return "GET " + target + " HTTP/1.1\r\nHost: h\r\n\r\n"; };

    QTest::newRow("query") << get("/pages.json?sessionid=a&cat=b") << "/pages.json"
                           << "cat=b&sessionid=a" << QByteArray("{}") << QByteArray("/pages.json?sessionid=a&cat=b");
    QTest::newRow("JSON body") << post("/jzks.json?sessionid=x", R"({"cat":"jzk_list"})") << "/jzks.json"
                               << "sessionid=x" << QByteArray(R"({"cat":"jzk_list"})")
                               << QByteArray("/jzks.json?sessionid=x");
    QTest::newRow("form body after a query")
        << post("/pages.json?sessionid=x", "a=1&b=2") << "/pages.json" << "a=1&b=2&sessionid=x"
        << QByteArray("{}") << QByteArray("/pages.json?sessionid=x&a=1&b=2");
    QTest::newRow("form body without a query") << post("/pages.json", "a=1&b=2") << "/pages.json"
                                               << "a=1&b=2" << QByteArray("{}")
                                               << QByteArray("/pages.json?a=1&b=2");
    QTest::newRow("question mark as first byte") << post("?", "a=1") << "" << "" << QByteArray("{}")
                                                 << QByteArray("??a=1");
    QTest::newRow("JSON array body") << post("/jzks.json?s=1", "[1,2]") << "/jzks.json" << "s=1"
                                     << QByteArray("{}") << QByteArray("/jzks.json?s=1");
    QTest::newRow("body of another method dropped")
        << QByteArray("PUT /p?s=1 HTTP/1.1\r\nContent-Length: 3\r\n\r\na=1") << "/p" << "s=1"
        << QByteArray("{}") << QByteArray("/p?s=1");
    QTest::newRow("no percent-decoding") << get("/p?name=a%20b&plus=a+b") << "/p" << "name=a%20b&plus=a+b"
                                         << QByteArray("{}") << QByteArray("/p?name=a%20b&plus=a+b");
    QTest::newRow("further = parts dropped") << get("/p?x=1=2") << "/p" << "x=1" << QByteArray("{}")
                                             << QByteArray("/p?x=1=2");
    QTest::newRow("piece without =, empty value, repeated name")
        << get("/p?flag&e=&r=1&r=2") << "/p" << "e=&r=2" << QByteArray("{}")
        << QByteArray("/p?flag&e=&r=1&r=2");
    QTest::newRow("two question marks") << get("/p?a=1?b=2") << "/p" << "" << QByteArray("{}")
                                        << QByteArray("/p?a=1?b=2");
    QTest::newRow("UTF-8 names and values") << get("/p?n\xc3\xa9=\xc3\xa9") << "/p"
                                            << QString::fromUtf8("n\xc3\xa9=\xc3\xa9") << QByteArray("{}")
                                            << QByteArray("/p?n\xc3\xa9=\xc3\xa9");
    QTest::newRow("path cut at NUL") << get(QByteArray("/a\0b?c=d", 8)) << "/a" << "c=d"
                                     << QByteArray("{}") << QByteArray("/a\0b?c=d", 8);
    QTest::newRow("target without a second space")
        << QByteArray("GET /x?a=1\r\n\r\n") << "/x" << "a=1" << QByteArray("{}") << QByteArray("/x?a=1");
    QTest::newRow("second space searched two bytes on")
        << QByteArray("GET  x HTTP/1.0\r\n\r\n") << " x" << "" << QByteArray("{}") << QByteArray(" x");
    QTest::newRow("login") << get("/login.aspx?username=u&password=p") << "/login.aspx" << "password=p&username=u"
                           << QByteArray("{}") << QByteArray("/login.aspx?username=u&password=p");
    QTest::newRow("login, form body") << post("/login.aspx", "username=u") << "/login.aspx" << "username=u"
                                      << QByteArray("{}") << QByteArray("/login.aspx?username=u");
    QTest::newRow("login path cut at NUL") << get(QByteArray("/login.aspx\0x?a=1", 17)) << "/login.aspx" << "a=1"
                                           << QByteArray("{}") << QByteArray("/login.aspx\0x?a=1", 17);
    QTest::newRow("login in the query only") << get("/p?/login.aspx") << "/p" << "" << QByteArray("{}")
                                             << QByteArray("/p?/login.aspx");
    QTest::newRow("login folder") << get("/login.aspx/") << "/login.aspx/" << "" << QByteArray("{}")
                                  << QByteArray("/login.aspx/");
}

void TestHttpRequest::parsing()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, path);
    QFETCH(QString, params);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, target);

    const HttpRequest parsed = parse(request);
    QCOMPARE(parsed.path, path);
    QVERIFY(!parsed.path.isNull());
    QCOMPARE(paramsText(parsed.params), params);
    QCOMPARE(QJsonDocument(parsed.json).toJson(QJsonDocument::Compact), json);
    QCOMPARE(parsed.target, target);
    // The listener tells a login by the request alone, as routing will.
    QCOMPARE(isLoginRequest(request), parsed.path == QLatin1String("/login.aspx"));
}

void TestHttpRequest::emptyTargetGivesNullPath()
{
    RequestParams params;
    QVERIFY(parseRequestTarget(QByteArray(), params).isNull());
    QVERIFY(parse("GET \r\n\r\n").path.isNull());
    QVERIFY(parse("GET\r\n\r\n").path.isNull());
    QVERIFY(params.isEmpty());
}

void TestHttpRequest::trace_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("trace");

    QTest::newRow("login password") << QByteArray("GET /login.aspx?username=u&password=tulipbox HTTP/1.1\r\n\r\n")
                                    << "GET /login.aspx?username=u&password=********";
    QTest::newRow("session id, any case")
        << QByteArray("GET /jzks.json?SessionId=Qm7xRt2w&cat=jzk_list HTTP/1.1\r\n\r\n")
        << "GET /jzks.json?SessionId=********&cat=jzk_list";
    QTest::newRow("form body appended") << post("/login.aspx", "username=u&password=kelp")
                                        << "POST /login.aspx?username=u&password=********";
    QTest::newRow("JSON body, nested secrets")
        << post("/jzks.json?sessionid=s", R"({"cat":"jzk_upgrd","downloadPwd":"p","users":[{"code":"0aff"}]})")
        << R"(POST /jzks.json?sessionid=********, data: {"cat":"jzk_upgrd","downloadPwd":"********","users":[{"code":"********"}]})";
    QTest::newRow("nothing secret") << QByteArray("GET /index.html HTTP/1.0\r\n\r\n") << "GET /index.html";
}

void TestHttpRequest::trace()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, trace);
    QCOMPARE(requestTrace(parse(request)), trace);
}

void TestHttpRequest::refusal_data()
{
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<bool>("refused");

    QTest::newRow("loopback address") << QByteArray("Host: 127.0.0.1:9000\r\n") << false;
    QTest::newRow("localhost") << QByteArray("host:localhost:9000\r\n") << false;
    QTest::newRow("localhost in capitals") << QByteArray("Host: LocalHost:9000 \r\n") << false;
    QTest::newRow("other port") << QByteArray("Host: 127.0.0.1:9001\r\n") << true;
    QTest::newRow("no port") << QByteArray("Host: localhost\r\n") << true;
    QTest::newRow("foreign name") << QByteArray("Host: boards.example:9000\r\n") << true;
    QTest::newRow("no Host") << QByteArray("Accept: */*\r\n") << true;
    QTest::newRow("Origin") << QByteArray("Host: 127.0.0.1:9000\r\nOrigin: http://127.0.0.1:9000\r\n") << true;
    const QByteArray host = "Host: 127.0.0.1:9000\r\n";
    QTest::newRow("image load from another site")
        << host + "Referer: http://evil.example/\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\n"
                  "Sec-Fetch-Dest: image\r\n" << true;
    QTest::newRow("Sec-Fetch-Site cross-site") << host + "Sec-Fetch-Site: cross-site\r\n" << true;
    QTest::newRow("Sec-Fetch-Site same-site") << host + "Sec-Fetch-Site: same-site\r\n" << true;
    QTest::newRow("Sec-Fetch-Site empty") << host + "Sec-Fetch-Site:\r\n" << true;
    QTest::newRow("Sec-Fetch-Site same-origin") << host + "Sec-Fetch-Site: same-origin\r\n" << false;
    QTest::newRow("Sec-Fetch-Site none") << host + "sec-fetch-site: None\r\n" << false;
    QTest::newRow("Referer of another site") << host + "Referer: http://evil.example/page\r\n" << true;
    QTest::newRow("Referer naming loopback in its path") << host + "Referer: http://evil.example/127.0.0.1:9000/\r\n" << true;
    QTest::newRow("Referer of another port") << host + "Referer: http://127.0.0.1:9001/\r\n" << true;
    QTest::newRow("Referer without port") << host + "Referer: http://localhost/\r\n" << true;
    QTest::newRow("Referer with user part") << host + "Referer: http://127.0.0.1:9000@evil.example/\r\n" << true;
    QTest::newRow("Referer not a URL") << host + "Referer: ::\r\n" << true;
    QTest::newRow("Referer of this server") << host + "Referer: http://127.0.0.1:9000/index.html\r\n" << false;
    QTest::newRow("Referer of localhost") << host + "Referer: http://LOCALHOST:9000/\r\n" << false;
    QTest::newRow("Host only in the request line")
        << QByteArray("X: 1\r\n") << true;
}

void TestHttpRequest::refusal()
{
    QFETCH(QByteArray, headers);
    QFETCH(bool, refused);
    const QByteArray head = "GET /Host:127.0.0.1:9000 HTTP/1.1\r\n" + headers;
    QCOMPARE(!refusalReason(head, 9000).isEmpty(), refused);
}

QTEST_APPLESS_MAIN(TestHttpRequest)
#include "tst_httprequest.moc"
