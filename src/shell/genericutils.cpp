/*
 * Converts loose text to typed values and back, and reads, writes and copies small files, keeping
 * no state between calls. A JSON file passes a file check, a size-bounded read and the parser
 * before the caller's map is touched. Saving JSON and copying folders rely on OwnerFiles to create
 * folders and to decide who may read the result. Failures come back as return values, often with a
 * warning under TAG, so callers have to look at the result.
 */
#include "genericutils.h"

#include "ownerfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>

static const char *TAG = "GenericUtils";

QString GenericUtils::stripHtmlTags(QString &text)
{
    // Static, so the pattern is compiled once. Each match ends at the first '>', so "<b>Hi</b>"
    // leaves "Hi"; a '<' with no '>' after it stays in the text.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.remove(tag);
    return text;
}

QString GenericUtils::htmlToPlainText(const QString &html)
{
    // A real rich-text parse, because cutting tags alone leaves entities as they are: "a &amp; b"
    // comes out here as "a & b", while stripHtmlTags would keep "&amp;".
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

bool GenericUtils::fileExists(const QString &path)
{
    const QFileInfo info(path);
    // Links are followed: a link to a file counts, one whose target is gone does not.
    return info.exists() && info.isFile();
}

int GenericUtils::intFromFile(QFile &file)
{
    // The file must come in closed: opening a QFile that is already open fails, which would also
    // give -1.
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QByteArray line = file.readLine();
    // The text ends at the first NUL, so "42", a NUL and further bytes still read as 42. The trim
    // below drops the newline that readLine keeps.
    const int zero = line.indexOf('\0');
    if (zero >= 0)
        line.truncate(zero);
    return line.trimmed().toInt();
}

QString GenericUtils::zeroPad(int value, int width)
{
    // 7 with width 3 gives "007"; 1234 with width 3 stays "1234".
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

void GenericUtils::splitToInts(const QString &text, const QString &separator, int &first, int &second,
                               int &third)
{
    // Empty parts are kept so that positions hold: "1..3" split at "." sets 1, 0 and 3, where
    // dropping the empty part would move the 3 into second. Parts after the third are ignored.
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    int *const targets[] = {&first, &second, &third};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        *targets[i] = parts.at(i).toInt();
}

int GenericUtils::compareVersion(const QString &a, const QString &b)
{
    qDebug("[%s]: Compare version %s, with %s", TAG, qUtf8Printable(a), qUtf8Printable(b));
    const QStringList partsA = a.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList partsB = b.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // Parts beyond the shorter list count as 0, so 1.0 is older than 1.0.7.
    const int count = int(std::max(partsA.size(), partsB.size()));
    // The first differing part decides, compared as a number: for a = "1.9" and b = "1.10" the
    // second parts are 9 and 10, so the result is 1, where a text comparison would order them the
    // other way.
    for (int i = 0; i < count; ++i) {
        const int partA = i < partsA.size() ? partsA.at(i).toInt() : 0;
        const int partB = i < partsB.size() ? partsB.at(i).toInt() : 0;
        if (partB > partA)
            return 1;
        if (partB < partA)
            return -1;
    }
    return 0;
}

QVariantMap GenericUtils::jsonStringToMap(const QString &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("[%s]: Json error string: %s", TAG, qUtf8Printable(error.errorString()));
    // An empty object "{}" also gives an empty map, so the caller cannot tell it from a failure by
    // the result alone. After a parse error the document is null, so two warnings appear: the
    // parser's own and the one for an invalid document.
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isNull())
        qWarning("[%s]: Invalid json document", TAG);
    else if (document.isArray())
        qWarning("[%s]: Json document is an array", TAG);
    else if (document.isEmpty())
        qWarning("[%s]: Empty json document", TAG);
    else
        qWarning("[%s]: Unable to determine type of JSON", TAG);
    return QVariantMap();
}

bool GenericUtils::saveJsonMap(const QString &path, const QVariantMap &map)
{
    qDebug("[%s]: Saving json map to %s", TAG, qUtf8Printable(path));
    // A relative path is resolved against the working directory. The folder has to exist before
    // writeWhole can put its file there.
    const QString folder = QFileInfo(path).absolutePath();
    if (!OwnerFiles::makeFolder(folder)) {
        qWarning("[%s]: WARNING!! Cannot create path %s", TAG, qUtf8Printable(folder));
        return false;
    }
    // Written beside the target and renamed over it, so a failure leaves the old file whole.
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Indented);
    if (!OwnerFiles::writeWhole(path, json)) {
        qWarning("[%s]: Cannot write %s", TAG, qUtf8Printable(path));
        return false;
    }
    return true;
}

bool GenericUtils::readBounded(QFile &file, qint64 maxBytes, QByteArray *content)
{
    // Read one byte past the bound rather than trust the size: a file may grow meanwhile.
    const QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes + 1);
    // With a bound of 10 up to 11 bytes are read: 10 pass, an 11th proves the file too large. A
    // negative bound reads everything. On refusal the caller's content is left as it was.
    if (maxBytes >= 0 && bytes.size() > maxBytes) {
        qWarning("[%s]: %s refused: larger than %lld bytes", TAG, qUtf8Printable(file.fileName()), maxBytes);
        return false;
    }
    *content = bytes;
    return true;
}

bool GenericUtils::readJsonFile(const QString &path, QVariantMap &map, qint64 maxBytes)
{
    if (!fileExists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("[%s]: Cannot read %s: %s", TAG, qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    QByteArray content;
    if (!readBounded(file, maxBytes, &content))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning("[%s]: Invalid json in %s: %s", TAG, qUtf8Printable(path), qUtf8Printable(error.errorString()));
        return false;
    }
    if (!document.isObject()) {
        qWarning("[%s]: Json document in %s is not an object", TAG, qUtf8Printable(path));
        return false;
    }
    // Replaces the whole map, so keys it held before do not survive. An empty object is a success
    // here, unlike in jsonStringToMap, where it looks like a failure.
    map = document.object().toVariantMap();
    return true;
}

QString GenericUtils::getXmlVersion(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        qWarning("[%s]: Cannot get XML version: file does not exist: %s", TAG, qUtf8Printable(path));
        return QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("[%s]: Cannot get XML version: unable to open file: %s", TAG, qUtf8Printable(path));
        return QString();
    }
    // The reader pulls from the file as it goes, so the search stops at the first match and errors
    // further down the file go unnoticed.
    QXmlStreamReader reader(&file);
    for (;;) {
        if (reader.atEnd() || reader.hasError()) {
            qWarning("[%s]: Cannot get XML version: tag and attribute not found!", TAG);
            return QString();
        }
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            // Malformed XML met before a match ends the search with the parser's message instead
            // of the "not found" one.
            if (reader.hasError()) {
                qWarning("[%s]: Cannot get XML version: error: %s", TAG, qUtf8Printable(reader.errorString()));
                return QString();
            }
            continue;
        }
        // Either element name is accepted at whatever depth it appears. One without a Version
        // attribute is passed over and the search goes on.
        if (reader.name() == QLatin1String("JZKServices") || reader.name() == QLatin1String("JZKMapping")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (attributes.hasAttribute(QLatin1String("Version")))
                return attributes.value(QLatin1String("Version")).toString();
        }
    }
}

bool GenericUtils::copyDirRecursively(const QString &source, const QString &target)
{
    const QDir from(source);
    if (!from.exists())
        return false;
    if (!OwnerFiles::makeFolder(target)) {
        qWarning("[%s]: Cannot create folder %s", TAG, qUtf8Printable(target));
        return false;
    }
    const QChar sep = QDir::separator();
    // QFile::copy carries the source's permissions along, so FileMode is set afterwards. This
    // happens only for files copied now: one already in the target keeps both its content and its
    // permissions.
    for (const QString &name : from.entryList(QDir::Files)) {
        const QString destination = target + sep + name;
        // QFile::copy never replaces an existing file; it writes a temporary one and renames it.
        if (QFile::copy(source + sep + name, destination))
            QFile::setPermissions(destination, OwnerFiles::FileMode);
    }
    // Without NoDotAndDotDot the recursion would enter the folder itself and its parent. The first
    // sub-folder that fails ends the copy, and what was copied until then stays.
    for (const QString &name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!copyDirRecursively(source + sep + name, target + sep + name))
            return false;
    }
    return true;
}

QString GenericUtils::networkErrorText(int code)
{
    struct Entry
    {
        int code;
        const char *text;
    };
    // QT_TRANSLATE_NOOP only marks a text for extraction; the translation happens at the lookup
    // below, so it follows the translators installed at the time of the call. Both places must
    // name the same context, or the translation is not found.
    static const Entry table[] = {
        {0, QT_TRANSLATE_NOOP("GenericUtils", "Nessun errore")},
        {1, QT_TRANSLATE_NOOP("GenericUtils", "Connessione rifiutata")},
        {2, QT_TRANSLATE_NOOP("GenericUtils", "Connessione chiusa")},
        {3, QT_TRANSLATE_NOOP("GenericUtils", "Server non trovato")},
        {4, QT_TRANSLATE_NOOP("GenericUtils", "Errore di timeout")},
        {5, QT_TRANSLATE_NOOP("GenericUtils", "Connessione annullata")},
        {6, QT_TRANSLATE_NOOP("GenericUtils", "Errore di cifratura")},
        {7, QT_TRANSLATE_NOOP("GenericUtils", "Guasto di rete temporaneo")},
        {8, QT_TRANSLATE_NOOP("GenericUtils", "Sessione fallita")},
        {9, QT_TRANSLATE_NOOP("GenericUtils", "Non consentito")},
        {99, QT_TRANSLATE_NOOP("GenericUtils", "Timeout in connessione")},
        {101, QT_TRANSLATE_NOOP("GenericUtils", "Connessione proxy rifiutata")},
        {102, QT_TRANSLATE_NOOP("GenericUtils", "Errore connessione proxy ")},
        {103, QT_TRANSLATE_NOOP("GenericUtils", "Proxy non trovato")},
        {104, QT_TRANSLATE_NOOP("GenericUtils", "Timeout del proxy")},
        {105, QT_TRANSLATE_NOOP("GenericUtils", "Errore autenticazione proxy")},
        {199, QT_TRANSLATE_NOOP("GenericUtils", "Errore sconosciuto proxy")},
        {201, QT_TRANSLATE_NOOP("GenericUtils", "Accesso negato")},
        {202, QT_TRANSLATE_NOOP("GenericUtils", "Operazione non ammessa")},
        {203, QT_TRANSLATE_NOOP("GenericUtils", "Contenuto non trovato")},
        {204, QT_TRANSLATE_NOOP("GenericUtils", "Autenticazione richiesta")},
        {205, QT_TRANSLATE_NOOP("GenericUtils", "Errore d'invio")},
        {299, QT_TRANSLATE_NOOP("GenericUtils", "Errore contenuto sconosciuto")},
        {301, QT_TRANSLATE_NOOP("GenericUtils", "Protocollo sconosciuto")},
        {302, QT_TRANSLATE_NOOP("GenericUtils", "Operazione non valida")},
        {399, QT_TRANSLATE_NOOP("GenericUtils", "Errore protocollo")},
    };
    for (const Entry &entry : table) {
        if (entry.code == code)
            return QCoreApplication::translate("GenericUtils", entry.text);
    }
    return QString::number(code);
}

bool GenericUtils::createHttpProxy(QNetworkProxy &proxy, const QString &host, int port, const QString &user,
                                   const QString &password)
{
    qDebug("[%s]: createHttpProxy host=%s, port=%i, user=%s", TAG, qUtf8Printable(host), port,
           qUtf8Printable(user));
    QString proxyHost = host;
    int proxyPort = port;
    // "proxy:8080" with port -1 gives host "proxy" and port 8080; "proxy" alone, or a negative
    // number after the colon, gives port 80. With a port of 0 or more the host text is used
    // unsplit.
    if (port < 0) {
        const QStringList parts = host.split(QLatin1Char(':'));
        proxyHost = parts.value(0);
        proxyPort = 80;
        if (parts.size() > 1) {
            proxyPort = parts.at(1).toInt();
            if (proxyPort < 0)
                proxyPort = 80;
        }
    }
    proxy.setType(QNetworkProxy::HttpProxy);
    proxy.setHostName(proxyHost);
    proxy.setPort(quint16(proxyPort));
    // Without a user, credentials already in the proxy object are left as they are.
    if (!user.isEmpty()) {
        proxy.setUser(user);
        proxy.setPassword(password);
    }
    return true;
}

void GenericUtils::clearHttpProxy(QNetworkProxy &proxy)
{
    qDebug("[%s]: clearHttpProxy", TAG);
    // Only the type changes: host, port and credentials stay stored in the object.
    proxy.setType(QNetworkProxy::NoProxy);
}
