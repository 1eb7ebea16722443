#include "shareddata.h"

#include <QDir>

static const char *TAG = "SharedData";

namespace {

// Every element below the root, in document order, gives its name and Value; the first of a
// name wins. Walked without recursion: a file's depth must not bound the stack.
QHash<QString, QString> tableOf(const QDomElement &root)
{
    QHash<QString, QString> table;
    QDomElement e = root.firstChildElement();
    while (!e.isNull()) {
        if (!table.contains(e.tagName()))
            table.insert(e.tagName(), e.attribute(QStringLiteral("Value")));
        QDomElement next = e.firstChildElement();
        for (QDomElement up = e; next.isNull() && up != root; up = up.parentNode().toElement())
            next = up.nextSiblingElement();
        e = next;
    }
    return table;
}

} // namespace

QString SharedData::translate(QString text, quint8 language)
{
    if (text.isEmpty())
        return QString();
    if (!text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')) || text.size() < 2)
        return text;
    const QString key = text.mid(1, text.size() - 2);
    const QSharedPointer<const LanguageTable> table = languageTable(language);
    if (table) {
        const auto found = table->constFind(key);
        if (found != table->constEnd())
            return found.value();
    }
    return key;
}

void SharedData::clearLanguageCache()
{
    std::lock_guard<std::mutex> locker(m_languageLock);
    m_languageCache.clear();
}

// The language's table, read and entered on first use. A file that is missing or broken is
// remembered as such; a broken one falls back to the table of language 0 while that is cached.
QSharedPointer<const SharedData::LanguageTable> SharedData::languageTable(quint8 language)
{
    std::lock_guard<std::mutex> locker(m_languageLock);
    auto cached = m_languageCache.constFind(language);
    if (cached == m_languageCache.constEnd()) {
        LanguageEntry entry;
        const QString path = QDir::toNativeSeparators(m_dir + QStringLiteral("/lang_") +
                                                      languageCode(language) + QStringLiteral(".xml"));
        QFile file(path);
        QDomDocument doc;
        if (!file.open(QIODevice::ReadOnly)) {
            qCritical("[%s]: Error opening language file: %s", TAG, qPrintable(path));
        } else if (!doc.setContent(&file)) {
            qCritical("[%s]: Cannot get dom element for %s", TAG, qPrintable(path));
            entry.state = LanguageEntry::Broken;
        } else {
            entry.state = LanguageEntry::Loaded;
            entry.table.reset(new LanguageTable(tableOf(doc.documentElement())));
        }
        cached = m_languageCache.insert(language, entry);
    }
    if (cached->state == LanguageEntry::Broken && language != 0)
        return m_languageCache.value(0).table;
    return cached->table;
}
