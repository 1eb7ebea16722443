#pragma once

#include "listmodel.h"

#include <QObject>
#include <QString>
#include <QStringList>

// One maneuver counter of the board: its position in the board's list and its value. The board
// counts in 32 bits without sign, so the value is kept in 64 bits. Its text is looked up from
// the position whenever it is read, so that it follows the translation in force.
class Maneveur : public QObject
{
    Q_OBJECT

public:
    Maneveur(int index, qint64 count, QObject *parent = nullptr) : QObject(parent), m_index(index), m_count(count) {}

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    qint64 count() const { return m_count; }
    void setCount(qint64 count) { m_count = count; }

    // The translated text of a counter position; the empty text beyond the known counters.
    static QString text(int index);

private:
    int m_index;
    qint64 m_count;
};

// The maneuver counters of the current automation, one row per counter in the board's order.
class ManeveurListModel : public ItemListModel<Maneveur>
{
    Q_OBJECT

public:
    enum Roles { IndexRole = FirstRole, CountRole, DescrRole };

    using ItemListModel<Maneveur>::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One row per text, whatever its value; a text that is no number counts 0. The polling asks
    // every few seconds: as many counters as rows are updated in place, each row signalled only
    // when its count changed; another number of counters refills the list.
    void setManeveurs(const QStringList &counts);
};
