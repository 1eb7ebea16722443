// Inputs that fuzzing turned up, kept as regression cases: each file of data/ whose name
// starts with "httprequest_" is fed to the request assembly the way the fuzz target does (its
// first byte chooses the size of the reads), and the request trace must mask every password
// parameter, whatever else the request holds.

#include "httprequest.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

class TestFaultBadInput : public QObject
{
    Q_OBJECT

private slots:
    void requestTraceMasksPasswords_data();
    void requestTraceMasksPasswords();
};

void TestFaultBadInput::requestTraceMasksPasswords_data()
{
    QTest::addColumn<QString>("path");
    const QDir data(QStringLiteral(JZK_TEST_DATA_DIR));
    const QStringList files = data.entryList({QStringLiteral("httprequest_*")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << data.filePath(file);
}

void TestFaultBadInput::requestTraceMasksPasswords()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    QVERIFY(input.size() > 1);
    const int step = 1 + quint8(input.at(0));
    const QByteArray bytes = input.mid(1);

    HttpRequestAssembler assembler;
    for (int at = 0; at < bytes.size() && assembler.state() == HttpRequestAssembler::Incomplete; at += step)
        assembler.append(bytes.mid(at, step));
    QCOMPARE(assembler.state(), HttpRequestAssembler::Complete);
    const HttpRequest request = parseHttpRequest(assembler.buffer(), assembler.body());
    const QString password = request.params.value(QStringLiteral("password"));
    QVERIFY(!password.isEmpty());

    // The password parameter itself is masked; the same text inside another parameter's
    // value is that parameter's own and stays as the client sent it.
    const QString trace = requestTrace(request);
    QVERIFY2(trace.contains(QStringLiteral("password=") + QLatin1String(SecretMask)), qPrintable(trace));
    const QRegularExpression clear(QStringLiteral("[?&]password=") + QRegularExpression::escape(password)
                                   + QStringLiteral("(&|$)"));
    QVERIFY2(!trace.contains(clear), qPrintable(trace));
}

QTEST_GUILESS_MAIN(TestFaultBadInput)
#include "tst_fault_badinput.moc"
