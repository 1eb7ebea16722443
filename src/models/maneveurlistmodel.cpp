/*
 * Shows a list of counters, one row per position, with the description looked up from the position
 * at each read. setManeveurs() takes one of two paths: a non-empty list of the current length
 * updates the items in place, and any other list rebuilds the model through fill().
 */
#include "maneveurlistmodel.h"

#include <QCoreApplication>

namespace {

const char *const TAG = "ManeveurListModel";

// The texts of the counter positions 0, 1, 2 ...
const char *const CounterTexts[] = {
    QT_TRANSLATE_NOOP("Maneveur", "Numero aperture"),
    QT_TRANSLATE_NOOP("Maneveur", "Numero chiusure"),
    QT_TRANSLATE_NOOP("Maneveur", "Numero corse abortite in apertura"),
    QT_TRANSLATE_NOOP("Maneveur", "Numero corse abortite in chiusura"),
    QT_TRANSLATE_NOOP("Maneveur", "Numero forzature in apertura"),
    QT_TRANSLATE_NOOP("Maneveur", "Numero forzature in chiusura"),
};

constexpr int CounterTextCount = int(sizeof(CounterTexts) / sizeof(CounterTexts[0]));

} // namespace

QString Maneveur::text(int index)
{
    // Positions count from 0, so 5 is the last with a text; a longer list keeps its extra rows,
    // with an empty description.
    if (index < 0 || index >= CounterTextCount)
        return QString();
    return QCoreApplication::translate("Maneveur", CounterTexts[index]);
}

QVariant ManeveurListModel::data(const QModelIndex &index, int role) const
{
    const Maneveur *counter = itemOf(index);
    if (!counter)
        return QVariant();
    switch (role) {
    case IndexRole:
        return counter->index();
    case CountRole:
        return counter->count();
    case DescrRole:
        return Maneveur::text(counter->index());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ManeveurListModel::roleNames() const
{
    return numberedRoles({"el_index", "el_count", "el_descr"});
}

void ManeveurListModel::setManeveurs(const QStringList &counts)
{
    // A row's index equals its position, so at equal length only the counts can differ and no
    // reset is needed. An empty list is kept out of this path so that fill() still emits
    // countChanged.
    if (counts.size() == count() && !counts.isEmpty()) {
        for (int i = 0; i < counts.size(); ++i) {
            // Must be read before setCount(). If only row 2 goes from 12 to 13, only row 2
            // signals.
            const QVariantList before = rowValues(i);
            itemAt(i)->setCount(counts.at(i).toLongLong(nullptr, 10));
            rowChangedSince(i, before);
        }
        return;
    }
    QList<Maneveur *> list;
    list.reserve(counts.size());
    for (int i = 0; i < counts.size(); ++i) {
        // This local hides the method count() inside the loop. A text that is no number gives 0
        // and keeps its row, so later positions do not shift.
        const qint64 count = counts.at(i).toLongLong(nullptr, 10);
        qDebug("[%s]: Added maneveur index = %i, count = %lld", TAG, i, count);
        list.append(new Maneveur(i, count));
    }
    fill(list);
}
