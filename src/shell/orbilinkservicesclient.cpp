/*
 * Logs a user in with a single HTTPS GET and reports the outcome through loginResult. The request
 * goes out under LoginMsgId, and the slots for data and errors drop anything that comes back under
 * another id. The proxy credentials live here between logins: cleared when a login starts, and
 * filled again from an answer with result code 0.
 */
#include "orbilinkservicesclient.h"

#include "genericutils.h"
#include "webclient.h"

#include <QUrl>

namespace {
const char Tag[] = "OrbilinkServicesClient";
const QString LoginMsgId = QStringLiteral("cloud_login_get_id");
} // namespace

OrbilinkServicesClient::OrbilinkServicesClient(const QString &address, QObject *parent)
    : QObject(parent),
      // The answer carries the proxy credentials and the user's devices: no body is logged.
      m_webClient(new WebClient(QStringLiteral("OrbilinkServicesClient"), WebClient::noBodyLogFilter()))
{
    m_webClient->setHideHostInLog(true);
    connect(m_webClient, &WebClient::dataReady, this, &OrbilinkServicesClient::clientDataReady);
    connect(m_webClient, &WebClient::replyError, this, &OrbilinkServicesClient::clientReplyError);
    connect(m_webClient, &WebClient::requestTimeout, this, &OrbilinkServicesClient::clientRequestTimeout);
    setAddress(address);
}

OrbilinkServicesClient::~OrbilinkServicesClient()
{
    // The web client was created without being given a parent, so it is freed here.
    delete m_webClient;
}

void OrbilinkServicesClient::setAddress(const QString &address)
{
    // The service's host is a deployment value and stays out of the log.
    qDebug("[%s]: Set address", Tag);
    m_address = address;
    m_webClient->setBaseUrl(QStringLiteral("https://") + address);
}

void OrbilinkServicesClient::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_webClient->setSslConfiguration(configuration);
}

void OrbilinkServicesClient::abortAllRequests()
{
    m_webClient->abortAllRequests();
}

void OrbilinkServicesClient::login(const QString &username, const QString &password)
{
    // Cleared before the request, so that a failed login cannot leave the previous user's
    // credentials readable.
    m_proxyUsername.clear();
    m_proxyPassword.clear();
    qDebug("[%s]: login username=%s", Tag, qUtf8Printable(username));
    // Every character outside the unreserved set is sent as %XX of its UTF-8 bytes.
    const QString path = QStringLiteral("/service.php?opt=login&username=") +
                         QString::fromLatin1(QUrl::toPercentEncoding(username)) +
                         QStringLiteral("&password=") +
                         QString::fromLatin1(QUrl::toPercentEncoding(password));
    // The encoding keeps the query's structure intact: a username "a&b" travels as "a%26b", so its
    // ampersand does not start another parameter.
    m_webClient->get(path, LoginMsgId, QString());
}

void OrbilinkServicesClient::clientDataReady(const QByteArray &data, const QString &msgId, const QString &)
{
    if (msgId != LoginMsgId)
        return;
    // Only the bytes before the first NUL are parsed, as the JSON parser would reject trailing
    // ones.
    const int nul = data.indexOf('\0');
    const QVariantMap answer =
        GenericUtils::jsonStringToMap(QString::fromUtf8(nul < 0 ? data : data.left(nul)));
    if (answer.isEmpty())
        return;
    const int resultCode = answer.value(QStringLiteral("ResultCode")).toInt();
    QVariantList devices;
    // The credentials are stored before the signal, so a slot on loginResult can already read
    // them. With any other code they stay empty, and so does the device list.
    if (resultCode == 0) {
        const QVariantMap proxy = answer.value(QStringLiteral("NetProxy")).toMap();
        m_proxyUsername = proxy.value(QStringLiteral("Username")).toString();
        m_proxyPassword = proxy.value(QStringLiteral("Password")).toString();
        devices = answer.value(QStringLiteral("Devices")).toList();
    }
    emit loginResult(resultCode, devices, QString(), NoNetworkError);
}

void OrbilinkServicesClient::clientReplyError(const QString &, uint errorCode, const QString &msgId,
                                              const QString &)
{
    if (msgId != LoginMsgId)
        return;
    // A transport failure has a real errorCode, while a refusal by the service carries
    // NoNetworkError; that tells the two apart even when both have result code -1.
    emit loginResult(LOGIN_GENERIC_ERROR, QVariantList(), GenericUtils::networkErrorText(int(errorCode)),
                     errorCode);
}

void OrbilinkServicesClient::clientRequestTimeout(const QString &, const QString &)
{
    // The web client has aborted the request already, which came here as a reply error.
}
