// The query of a request and the payload of an answer, as the facade builds and reads them.
#include "jzkrequest.h"

#include <QtTest>

using JzkRequest::ParamList;
// Allows a parameter list to be a column of the data tables. The macro must stand at global scope
// and takes the fully qualified name, whatever the using declaration above shortens.
Q_DECLARE_METATYPE(JzkRequest::ParamList)

class TestJzkRequest : public QObject
{
    Q_OBJECT

private slots:
    void encodeValue_data();
    void encodeValue();
    void splitParams_data();
    void splitParams();
    void buildPath_data();
    void buildPath();
    void answerPayload_data();
    void answerPayload();
};

void TestJzkRequest::encodeValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded");
    // Valid values go out as they are.
    QTest::newRow("number") << "42" << "42";
    QTest::newRow("negative") << "-1" << "-1";
    QTest::newRow("language") << "en-us" << "en-us";
    QTest::newRow("session") << "Qm7xRt2w" << "Qm7xRt2w";
    QTest::newRow("register name") << "close_time_2" << "close_time_2";
    // The slash stays raw, so device paths remain as they are in the query.
    QTest::newRow("serial port") << "/dev/ttyUSB0" << "/dev/ttyUSB0";
    QTest::newRow("windows port") << "COM1" << "COM1";
    QTest::newRow("empty") << "" << "";
    // What could split or extend the query never reaches it raw.
    QTest::newRow("ampersand") << "1&action_id=9" << "1%26action_id%3D9";
    QTest::newRow("hash") << "a#b" << "a%23b";
    // A raw percent sign would be read as the start of an escape, so it becomes %25 itself.
    QTest::newRow("percent") << "100%" << "100%25";
    // Many servers read a plus in a query as a blank, so a real plus goes out as %2B and the blank
    // as %20, never as a plus.
    QTest::newRow("plus and blank") << "a+b c" << "a%2Bb%20c";
    QTest::newRow("question mark") << "x?y" << "x%3Fy";
    // Encoded byte by byte from UTF-8: the last letter is the two bytes C3 A9 and so gives two
    // escapes.
    QTest::newRow("non-ASCII") << QString::fromUtf8("caf\xc3\xa9") << "caf%C3%A9";
    // A raw line break would end the request line and turn the rest into a header. Both of its
    // characters are escaped, while the colon may stay.
    QTest::newRow("line break") << "a\r\nHost: x" << "a%0D%0AHost:%20x";
}

void TestJzkRequest::encodeValue()
{
    QFETCH(QString, value);
    QFETCH(QString, encoded);
    QCOMPARE(JzkRequest::encodeValue(value), encoded);
}

void TestJzkRequest::splitParams_data()
{
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<ParamList>("params");
    QTest::newRow("empty") << "" << ParamList{};
    QTest::newRow("one") << "&Value=net" << ParamList{{"Value", "net"}};
    QTest::newRow("two") << "&Port=/dev/ttyS0&Baudrate=38400"
                         << ParamList{{"Port", "/dev/ttyS0"}, {"Baudrate", "38400"}};
    QTest::newRow("no leading ampersand") << "a=1&b=2" << ParamList{{"a", "1"}, {"b", "2"}};
    // Cut at each ampersand, this gives "", "", "a=1" and ""; the empty pieces are dropped and one
    // pair remains.
    QTest::newRow("empty chunks") << "&&a=1&" << ParamList{{"a", "1"}};
    // A name without an equals sign is kept, with an empty value.
    QTest::newRow("no value") << "&a" << ParamList{{"a", ""}};
    // Only the first equals sign separates name from value; later ones belong to the value.
    QTest::newRow("equals in value") << "&a=1=2" << ParamList{{"a", "1=2"}};
    // As the settings models give them: encoded once.
    QTest::newRow("encoded port") << "&Port=%2Fdev%2FttyS0" << ParamList{{"Port", "/dev/ttyS0"}};
    // Decoding comes after the split, so %26 and %3D turn into characters of the value and do not
    // start a new pair. buildPath then encodes the value again; without the decoding here, %26
    // would go out as %2526.
    QTest::newRow("encoded separators stay in the value") << "&a=40%26id%3D7" << ParamList{{"a", "40&id=7"}};
}

void TestJzkRequest::splitParams()
{
    QFETCH(QString, prepared);
    QFETCH(ParamList, params);
    QCOMPARE(JzkRequest::splitParams(prepared), params);
}

// The session id, S1 in every row, comes first, then the category, then the parameters in the
// order of the list.
void TestJzkRequest::buildPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("category");
    QTest::addColumn<ParamList>("params");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no parameters") << "/jzks.json" << "jzk_version" << ParamList{}
                                   << "/jzks.json?sessionid=S1&cat=jzk_version";
    QTest::newRow("in order") << "/jzks.json" << "jzk_action"
                              << ParamList{{"id", "7"}, {"action_id", "3"}}
                              << "/jzks.json?sessionid=S1&cat=jzk_action&id=7&action_id=3";
    // An empty value keeps its name and equals sign; the parameter is not left out.
    QTest::newRow("empty value") << "/automation.json" << "read_automations" << ParamList{{"lang", ""}}
                                 << "/automation.json?sessionid=S1&cat=read_automations&lang=";
    // The value 5&id=2 goes out as 5%26id%3D2, so the query still holds a single id parameter.
    QTest::newRow("injected value") << "/jzks.json" << "jzk_setproperties"
                                    << ParamList{{"id", "1"}, {"close", "5&id=2"}}
                                    << "/jzks.json?sessionid=S1&cat=jzk_setproperties&id=1&close=5%26id%3D2";
}

void TestJzkRequest::buildPath()
{
    QFETCH(QString, path);
    QFETCH(QString, category);
    QFETCH(ParamList, params);
    QFETCH(QString, expected);
    QCOMPARE(JzkRequest::buildPath(path, "S1", category, params), expected);
}

void TestJzkRequest::answerPayload_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("payload");
    QTest::newRow("envelope") << QByteArray("<response state=\"ok\" version=\"1.1\">{\"respcode\":\"ok\"}</response>")
                              << "{\"respcode\":\"ok\"}";
    QTest::newRow("declaration and blanks")
        << QByteArray("<?xml version=\"1.0\"?>\n<response state=\"ok\">\n{\"a\":\"1\"}\n</response>\n")
        << "{\"a\":\"1\"}";
    // The payload itself contains the closing tag, so the envelope must end at the last one;
    // stopping at the first would cut the JSON inside its string.
    QTest::newRow("tag-like text in a string")
        << QByteArray("<response state=\"ok\">{\"descr\":\"a <b> c\",\"x\":\"</response>\"}</response>")
        << "{\"descr\":\"a <b> c\",\"x\":\"</response>\"}";
    // The payload need not be JSON: an error text inside the envelope is returned unchanged.
    QTest::newRow("plain text") << QByteArray("<response state=\"fail\">Invalid session</response>")
                                << "Invalid session";
    // The length is given because a QByteArray made from the bare literal would stop at the NUL.
    // The envelope takes 23 bytes, the NUL one and junk four; the 29th is the literal's own
    // terminator.
    QTest::newRow("NUL ends the text") << QByteArray("<response>{}</response>\0junk", 29) << "{}";
    QTest::newRow("no envelope") << QByteArray(" {\"a\":\"1\"} ") << "{\"a\":\"1\"}";
    // Without a closing tag nothing is unwrapped, and the opening tag stays in the result.
    QTest::newRow("unclosed envelope") << QByteArray("<response>{\"a\":\"1\"}") << "<response>{\"a\":\"1\"}";
    // A lone E9 byte is not valid UTF-8, so the data is read as Latin-1, where it is the accented
    // e.
    QTest::newRow("latin-1") << QByteArray("<response>{\"d\":\"caf\xe9\"}</response>")
                             << QString::fromUtf8("{\"d\":\"caf\xc3\xa9\"}");
    QTest::newRow("empty") << QByteArray() << "";
}

void TestJzkRequest::answerPayload()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, payload);
    QCOMPARE(JzkRequest::answerPayload(data), payload);
}

// The functions under test work on their arguments alone, so no application object or event loop
// is created.
QTEST_APPLESS_MAIN(TestJzkRequest)
#include "tst_jzkrequest.moc"
