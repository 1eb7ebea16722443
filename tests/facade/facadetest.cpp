/*
 * Gives the facade tests a private data folder, a loopback HTTP server in place of the back end,
 * and a recorder that logs the signals of any QObject. The folder comes first: it redirects the
 * XDG variables, and the settings file is then written where the facade will look for it. Once the
 * facade exists, serve() points its web client at the server, which stores each complete request
 * and answers it through a callback the test can set. The helpers at the end build request routes
 * and read single model values as text.
 */
#include "facadetest.h"

#include "webclient.h"

#include "jzkconnect.h"

#include "appsettings.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpSocket>

// The old values are saved in the initialiser list, before the body overwrites the variables.
// dataDir() is asked only after that, since its result follows from them.
FacadeEnv::FacadeEnv()
    : m_oldData(qgetenv("XDG_DATA_HOME"))
    , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
{
    if (!m_dir.isValid())
        return;
    qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    m_valid = QDir().mkpath(dataDir());
}

FacadeEnv::~FacadeEnv()
{
    qputenv("XDG_DATA_HOME", m_oldData);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

QString FacadeEnv::dataDir() const
{
    // Worked out anew on each call, from the environment and the application's organisation and
    // name, so those must be set before the first use.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void FakeBackend::serve(JZKConnect &facade) const
{
    facade.webClient()->setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

bool FacadeEnv::writeSettings(quint16 port, const QString &address, const QString &lang)
{
    {
        // The block destroys the settings object before the file is looked for; sync() writes it
        // out and makes status() meaningful.
        QSettings settings(dataDir() + "/appSettings.ini", QSettings::IniFormat);
        settings.setValue("JZKServices/Address", address);
        // As an int the port is stored as a plain number; QSettings would write a quint16 as a
        // serialised variant.
        settings.setValue("JZKServices/Port", int(port));
        settings.setValue("JZKServices/DeviceId", -1);
        settings.setValue("UI/Lang", lang);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    return QFile::exists(dataDir() + "/appSettings.ini");
}

bool FacadeEnv::seedFile(const QString &name, const QByteArray &data)
{
    const QString dir = dataDir() + "/files";
    QDir().mkpath(dir);
    QFile file(dir + "/" + name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

FakeBackend::FakeBackend(quint16 port)
{
    // Port 0 lets the system pick a free one. A failure shows only through isListening().
    listen(QHostAddress::LocalHost, port);
}

QStringList FakeBackend::targets() const
{
    QStringList list;
    for (const Request &request : m_requests)
        list.append(QString::fromLatin1(request.target));
    return list;
}

// The payload goes in unescaped, so it must already be valid XML.
QByteArray FakeBackend::envelope(const QByteArray &payload, const QByteArray &state)
{
    return "<response state=\"" + state + "\" version=\"1.1\">" + payload + "</response>";
}

void FakeBackend::incomingConnection(qintptr handle)
{
    ++m_connections;
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(handle);
    // Each connection has its own buffer, kept alive by the lambda, because a request may arrive
    // in several pieces.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const int headEnd = buffer->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = buffer->left(headEnd);
        int length = 0;
        for (const QByteArray &line : head.split('\n')) {
            // The name with its colon is 15 characters long; trimmed() also drops the carriage
            // return that splitting at the newline leaves. Without this header the length stays 0.
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        }
        // The 4 is the blank line's bytes: a head of 60 and a body of 10 need 74 bytes before the
        // request is handled.
        if (buffer->size() < headEnd + 4 + length)
            return;
        const QList<QByteArray> first = head.left(head.indexOf('\r')).split(' ');
        Request request;
        request.method = first.value(0);
        request.target = first.value(1);
        request.body = buffer->mid(headEnd + 4, length);
        buffer->clear();
        // Stored before the callback runs, so the callback already finds the request in the list.
        m_requests.append(request);
        const Answer answer = m_answer ? m_answer(request) : Answer();
        QByteArray reply = "HTTP/1.0 " + QByteArray::number(answer.status)
                           + (answer.status == 200 ? " OK" : " Not Found")
                           + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(answer.body.size())
                           + "\r\nConnection: close\r\n\r\n" + answer.body;
        socket->write(reply);
        // Closes only after the pending reply is written; each connection serves one request.
        socket->disconnectFromHost();
    });
}

SignalRecorder::SignalRecorder(QObject *object) : m_object(object)
{
    const QMetaObject *meta = object->metaObject();
    // Signals are connected to method numbers past QObject's own, which no declared slot has.
    // QObject::qt_metacall() subtracts that count, so the third recorded signal arrives as 2 and
    // finds its entry in m_signalIndexes.
    const int offset = QObject::staticMetaObject.methodCount();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() != QMetaMethod::Signal)
            continue;
        // Direct, because the argument pointers are valid only during the emission; it also keeps
        // the order of the signals.
        QMetaObject::connect(object, i, this, offset + m_signalIndexes.size(), Qt::DirectConnection);
        m_signalIndexes.append(i);
    }
}

int SignalRecorder::qt_metacall(QMetaObject::Call call, int methodId, void **a)
{
    methodId = QObject::qt_metacall(call, methodId, a);
    if (methodId < 0 || call != QMetaObject::InvokeMetaMethod)
        return methodId;
    if (methodId < m_signalIndexes.size()) {
        const QMetaMethod method = m_object->metaObject()->method(m_signalIndexes.at(methodId));
        Emission emission;
        emission.name = QString::fromLatin1(method.name());
        // a[0] is the place for a return value, so the arguments start at a[1]. QVariant copies
        // each one.
        for (int i = 0; i < method.parameterCount(); ++i)
            emission.args.append(QVariant(method.parameterType(i), a[i + 1]));
        m_emissions.append(emission);
    }
    return -1;
}

// Gives lines such as name(3,true), in order of emission, without signals whose name starts with
// an ignored prefix.
QStringList SignalRecorder::texts(const QStringList &ignoredPrefixes) const
{
    QStringList list;
    for (const Emission &emission : m_emissions) {
        bool ignored = false;
        for (const QString &prefix : ignoredPrefixes)
            ignored = ignored || emission.name.startsWith(prefix);
        if (ignored)
            continue;
        QStringList args;
        for (const QVariant &arg : emission.args)
            args.append(arg.type() == QVariant::Bool ? (arg.toBool() ? "true" : "false") : arg.toString());
        list.append(emission.name + "(" + args.join(",") + ")");
    }
    return list;
}

QString route(const char *path)
{
    return QString::fromLatin1(path) + QStringLiteral("?sessionid=") +
           AppSettings::builtInDeployment().sessionId;
}

// Reads "list.count" as the row count and "list#2.name" as the role "name" of row 2. Without a #
// the row text is empty and converts to 0, the first row.
QString probeModel(QAbstractItemModel *model, const QString &what)
{
    const int dot = what.indexOf(QLatin1Char('.'));
    const QString field = what.mid(dot + 1);
    if (field == QLatin1String("count"))
        return QString::number(model->rowCount());
    const int row = what.left(dot).section(QLatin1Char('#'), 1, 1).toInt();
    const int role = model->roleNames().key(field.toLatin1(), -1);
    return model->data(model->index(row, 0), role).toString();
}
