#pragma once

// What the facade's tests share: a data folder of their own, a loopback stand-in for the back
// end that records every request, and a recorder of the facade's signals in their order.
//
//   FacadeEnv env;                        // XDG_DATA_HOME/XDG_CONFIG_HOME in a temporary folder
//   FakeBackend backend;                  // 127.0.0.1, a free port
//   env.writeSettings(backend.port());    // appSettings.ini aimed at it
//   JZKConnect facade(nullptr);
//   backend.serve(facade);                // its requests go to the stand-in
//   SignalRecorder signals(&facade);
//   facade.webClientGetJzkVersion();
//   QTRY_COMPARE(backend.requests().size(), 1);

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVariantList>

#include <functional>

class QAbstractItemModel;

// The start of every request's target on a route of the back end ("/jzks.json"), with the
// deployment's session id.
QString route(const char *path);

// For a check written "name.count" or "name#row.role": the model's row count or that row's
// value, as text (the name, which picked the model, is not read here).
QString probeModel(QAbstractItemModel *model, const QString &what);

class FacadeEnv
{
public:
    FacadeEnv();
    ~FacadeEnv();
    FacadeEnv(const FacadeEnv &) = delete;
    FacadeEnv &operator=(const FacadeEnv &) = delete;

    bool isValid() const { return m_valid; }
    // The facade's data folder (the writable application data location).
    QString dataDir() const;
    // appSettings.ini with the back end at address:port and the language.
    bool writeSettings(quint16 port, const QString &address = QStringLiteral("127.0.0.1"),
                       const QString &lang = QStringLiteral("en-us"));
    // files/config.xml (and data.xml, when given) placed before the facade installs the rest.
    bool seedFile(const QString &name, const QByteArray &data);

private:
    QTemporaryDir m_dir;
    QByteArray m_oldData;
    QByteArray m_oldConfig;
    bool m_valid = false;
};

// A stand-in for the back end's listener: it records each request and answers it with what the
// answer function returns for its target (by default 404, which the HTTP client reports as an
// error carrying the request's message ids).
class JZKConnect;

class FakeBackend : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QByteArray body;
    };
    struct Answer
    {
        int status = 404;
        QByteArray body;
    };
    using AnswerFunction = std::function<Answer(const Request &)>;

    explicit FakeBackend(quint16 port = 0);
    quint16 port() const { return serverPort(); }
    // The facade's client aimed here: the facade itself sends only to the back end it runs.
    void serve(JZKConnect &facade) const;
    QList<Request> requests() const { return m_requests; }
    QStringList targets() const;
    void clear() { m_requests.clear(); }
    void setAnswer(AnswerFunction answer) { m_answer = std::move(answer); }
    int connections() const { return m_connections; }

    // The back end's envelope around a payload.
    static QByteArray envelope(const QByteArray &payload, const QByteArray &state = "ok");

protected:
    void incomingConnection(qintptr handle) override;

private:
    QList<Request> m_requests;
    AnswerFunction m_answer;
    int m_connections = 0;
};

// Every signal an object emits, in order, with its arguments.
class SignalRecorder : public QObject
{
public:
    struct Emission
    {
        QString name;
        QVariantList args;
    };

    explicit SignalRecorder(QObject *object);
    int qt_metacall(QMetaObject::Call call, int methodId, void **a) override;

    QList<Emission> emissions() const { return m_emissions; }
    // "name(arg,arg)" per emission, for comparisons in tables; names starting with one of the
    // ignored prefixes are left out.
    QStringList texts(const QStringList &ignoredPrefixes = QStringList()) const;
    void clear() { m_emissions.clear(); }

private:
    QObject *m_object;
    QList<int> m_signalIndexes;
    QList<Emission> m_emissions;
};
