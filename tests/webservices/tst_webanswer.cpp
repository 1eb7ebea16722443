#include "webanswer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

class TestWebAnswer : public QObject
{
    Q_OBJECT

private slots:
    void envelope_data();
    void envelope();
    void escaping_data();
    void escaping();
    void notFoundAndFileAnswers();
    void mimeTypes_data();
    void mimeTypes();
    void jsonForm();
    void staticPaths_data();
    void staticPaths();
};

void TestWebAnswer::envelope_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("ok, empty") << "ok" << QString()
                               << QByteArray(R"(<response state="ok" version="1.1" ></response>)");
    QTest::newRow("deny, empty") << "deny" << QString()
                                 << QByteArray(R"(<response state="deny" version="1.1" ></response>)");
    QTest::newRow("fail, invalid session")
        << "fail" << "Invalid session"
        << QByteArray(R"(<response state="fail" version="1.1" >Invalid session</response>)");
    QTest::newRow("markup in the payload kept")
        << "ok" << R"(<a href="x">&</a>)"
        << QByteArray(R"(<response state="ok" version="1.1" ><a href="x">&</a></response>)");
    QTest::newRow("e acute counts six") << "ok" << QString(QChar(0xe9))
                                        << QByteArray(R"(<response state="ok" version="1.1" >&#233;</response>)");
}

void TestWebAnswer::envelope()
{
    QFETCH(QString, state);
    QFETCH(QString, payload);
    QFETCH(QByteArray, body);

    const QByteArray expected = "HTTP/1.0 200 OK\r\nServer: NMHT v.3.0.0\r\n"
                                "Content-Type: text/xml; charset=UTF-8\r\nContent-Length: "
                                + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    QCOMPARE(buildXmlResponse(state, payload), expected);
}

void TestWebAnswer::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("plain ASCII") << "a<b>&\"" << QString() << "a<b>&\"";
    QTest::newRow("127 kept") << QString(QChar(0x7f)) << QString() << QString(QChar(0x7f));
    QTest::newRow("128 escaped") << QString(QChar(0x80)) << QString() << "&#128;";
    QTest::newRow("129 escaped") << QString(QChar(0x81)) << QString() << "&#129;";
    QTest::newRow("beyond the BMP, one per surrogate") << QString::fromUcs4(U"\U0001F600") << QString()
                                                      << "&#55357;&#56832;";
    QTest::newRow("extra set") << "a<b" << "<" << "a&#60;b";
}

void TestWebAnswer::escaping()
{
    QFETCH(QString, text);
    QFETCH(QString, extra);
    QFETCH(QString, escaped);
    QCOMPARE(escapeXmlChars(text, extra), escaped);
}

void TestWebAnswer::notFoundAndFileAnswers()
{
    QCOMPARE(buildNotFoundResponse(),
             QByteArray("HTTP/1.0 200 OK\r\nServer: NMHT v.3.0.0\r\nContent-Type: application/octet-stream\r\n"
                        "Status: 404 Not Found\r\n\r\n"));
    const QByteArray content("\x00\xff\x80png", 6);
    QCOMPARE(buildFileResponse(content, QStringLiteral("image/png")),
             QByteArray("HTTP/1.0 200 OK\r\nServer: NMHT v.3.0.0.0 \r\nContent-Type: image/png\r\n"
                        "Content-Length: 6\r\n\r\n")
                 + content);
}

void TestWebAnswer::mimeTypes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mime");

    QTest::newRow("gif") << "/a.gif" << "image/gif";
    QTest::newRow("jpeg") << "/a.jpeg" << "image/jpeg";
    QTest::newRow("jpg") << "/a.b/c.jpg" << "image/jpeg";
    QTest::newRow("pjpeg") << "/a.pjpeg" << "image/pjpeg";
    QTest::newRow("png") << "/a.png" << "image/png";
    QTest::newRow("htm") << "/a.htm" << "text/html";
    QTest::newRow("html") << "/index.html" << "text/html";
    QTest::newRow("js") << "/a.js" << "application/javascript";
    QTest::newRow("css") << "/a.css" << "text/css";
    QTest::newRow("xml") << "/data.xml" << "text/xml";
    QTest::newRow("case-sensitive") << "/logo.PNG" << "application/octet-stream";
    QTest::newRow("no dot") << "/README" << "application/octet-stream";
    QTest::newRow("trailing dot") << "/a." << "application/octet-stream";
}

void TestWebAnswer::mimeTypes()
{
    QFETCH(QString, path);
    QFETCH(QString, mime);
    QCOMPARE(mimeTypeForExtension(fileExtension(path)), mime);
}

void TestWebAnswer::jsonForm()
{
    QJsonObject object{{QStringLiteral("respcode"), QStringLiteral("ok")},
                       {QStringLiteral("descr"), QStringLiteral("<b>Gate & Door</b>")},
                       {QStringLiteral("list"), QJsonArray{QStringLiteral("1")}}};
    QCOMPARE(jsonPayload(object), QStringLiteral("{\n"
                                                 "    \"descr\": \"\\u003cb>Gate \\u0026 Door\\u003c/b>\",\n"
                                                 "    \"list\": [\n"
                                                 "        \"1\"\n"
                                                 "    ],\n"
                                                 "    \"respcode\": \"ok\"\n"
                                                 "}\n"));
    // The escaped form reads back as the same object, and the envelope has nothing to strip.
    const QString text = jsonPayload(object);
    QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object(), object);
    QVERIFY(!text.contains(QLatin1Char('<')));
}

void TestWebAnswer::staticPaths_data()
{
    QTest::addColumn<QString>("requestPath");
    QTest::addColumn<QString>("served"); // relative to the served folder, empty: not served

    QTest::newRow("file") << "/index.html" << "index.html";
    QTest::newRow("sub-folder") << "/images/logo.png" << "images/logo.png";
    QTest::newRow("dot segments inside") << "/images/../index.html" << "index.html";
    QTest::newRow("double slash") << "//index.html" << "index.html";
    QTest::newRow("leaving the folder") << "/../outside.txt" << "";
    QTest::newRow("leaving deeper") << "/images/../../outside.txt" << "";
    QTest::newRow("sibling with the folder's name as prefix") << "/../served2/x.txt" << "";
    QTest::newRow("link out of the folder") << "/escape.txt" << "";
    QTest::newRow("services configuration") << "/config.xml" << "";
    QTest::newRow("configuration reached by dots") << "/images/../config.xml" << "";
    QTest::newRow("configuration being written") << "/config.xml.Ab12Cd" << "";
    QTest::newRow("folder") << "/images" << "";
    QTest::newRow("missing") << "/missing.html" << "";
}

void TestWebAnswer::staticPaths()
{
    QFETCH(QString, requestPath);
    QFETCH(QString, served);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString base = root.filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/images")));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("served2"))));
    for (const QString &name : {base + "/index.html", base + "/images/logo.png", base + "/config.xml",
                                base + "/config.xml.Ab12Cd", root.filePath("outside.txt"),
                                root.filePath("served2/x.txt")}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(root.filePath(QStringLiteral("outside.txt")), base + QStringLiteral("/escape.txt")));

    const QString resolved = resolveStaticPath(base, QStringLiteral("config.xml"), requestPath);
    const QString expected = served.isEmpty() ? QString() : QDir(base).canonicalPath() + QLatin1Char('/') + served;
    QCOMPARE(resolved, expected);
}

QTEST_APPLESS_MAIN(TestWebAnswer)
#include "tst_webanswer.moc"
