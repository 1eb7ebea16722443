#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class QFile;
class QNetworkProxy;

// The front end's stateless helpers. A QObject only so that the network error texts have a
// translation context of their own; never instantiated.
class GenericUtils : public QObject
{
    Q_OBJECT

public:
    GenericUtils() = delete;

    // Removes every tag ("<...>") from the text itself and returns the result as well.
    static QString stripHtmlTags(QString &text);
    // The plain text of a rich text: entities decoded, markup dropped, paragraphs as line breaks.
    static QString htmlToPlainText(const QString &html);
    // True only for an existing file (a folder gives false).
    static bool fileExists(const QString &path);
    // The decimal number on the file's first line; -1 when the file cannot be read, 0 when the
    // line is no number. The file is left open.
    static int intFromFile(QFile &file);
    // The value's decimal text padded on the left with '0' to the width (never cut).
    static QString zeroPad(int value, int width);
    // Splits at the separator and sets first, second and third from the parts that exist (0 for a
    // part that is no number); an out-parameter without a part keeps its value.
    static void splitToInts(const QString &text, const QString &separator, int &first, int &second,
                            int &third);
    // Dotted versions: 1 when b is newer than a, -1 when older, 0 when equal. A missing part
    // counts as 0, a part that is no number too.
    static int compareVersion(const QString &a, const QString &b);
    // The members of a JSON object text; an empty map (and a warning) for anything else.
    static QVariantMap jsonStringToMap(const QString &json);
    // Writes the map as an indented JSON object, whole or not at all and for the owner alone;
    // creates missing folders (the owner's alone too).
    static bool saveJsonMap(const QString &path, const QVariantMap &map);
    // Reads a JSON object file into the map. False, with the map untouched, when the file is
    // missing or unreadable, larger than maxBytes (when not negative) or holds no valid JSON
    // object.
    static bool readJsonFile(const QString &path, QVariantMap &map, qint64 maxBytes = -1);
    // The largest board-user list or configuration file an import takes: far above any real one
    // (a board's whole users or settings take some tens of KiB), so that a wrong or hostile file
    // is refused before it is read whole.
    static constexpr qint64 MaxImportFileBytes = 4 * 1024 * 1024;
    // The whole content of an open file of at most maxBytes; false, with a warning naming the
    // file, for a larger one (nothing past the bound is read).
    static bool readBounded(QFile &file, qint64 maxBytes, QByteArray *content);
    // The "Version" attribute of a data file's root element ("" when there is none).
    static QString getXmlVersion(const QString &path);
    // Copies the files (never replacing one) and sub-folders of source into target.
    static bool copyDirRecursively(const QString &source, const QString &target);
    // The (translated) text of a network error code; the number itself for an unknown code.
    static QString networkErrorText(int code);
    // An HTTP proxy; a negative port means the host text carries it as "host:port".
    static bool createHttpProxy(QNetworkProxy &proxy, const QString &host, int port, const QString &user,
                                const QString &password);
    static void clearHttpProxy(QNetworkProxy &proxy);
};
