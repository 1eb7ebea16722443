#pragma once

#include <QList>

// Helpers of the models whose rows are a board's memory positions (users, timers, special days).

// The row at which an item of that position keeps the list in ascending order, or -1 when the
// position is already taken.
template <typename Item, typename Position>
int sortedInsertRow(const QList<Item *> &items, int position, Position positionOf)
{
    int row = 0;
    for (; row < items.size(); ++row) {
        const int current = positionOf(*items.at(row));
        if (current == position)
            return -1;
        if (current > position)
            break;
    }
    return row;
}

// Sets one field of an item when the wanted value differs; tells whether it did.
template <typename Item, typename T, typename Arg>
bool changeField(Item *item, T (Item::*get)() const, void (Item::*set)(Arg), const T &wanted)
{
    if ((item->*get)() == wanted)
        return false;
    (item->*set)(wanted);
    return true;
}
