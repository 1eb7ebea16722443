#pragma once

#include "listmodel.h"
#include "timer.h"

#include <QVariantList>

// The weekly programs of the current board, in memory-position order as long as changes go
// through insertSorted; a fill keeps the board's order. The board's counts are only shown.
class TimerListModel : public ItemListModel<Timer>
{
    Q_OBJECT
    Q_PROPERTY(int maxTimers READ maxTimers NOTIFY maxTimersChanged)
    Q_PROPERTY(int usedTimers READ usedTimers NOTIFY usedTimersChanged)

public:
    enum Roles {
        PositionRole = FirstRole,
        StateRole,
        ModeRole,
        SHourRole,
        SMinRole,
        EHourRole,
        EMinRole,
        WMaskRole,
        NameRole
    };

    using ItemListModel<Timer>::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int maxTimers() const { return m_maxTimers; }
    int usedTimers() const { return m_usedTimers; }

    Q_INVOKABLE int insertAtMemPos(int newPosition, int newState, int newMode, const QString &newSTime,
                                   const QString &newETime, int newWMask);
    Q_INVOKABLE void reset() { clear(); }
    Q_INVOKABLE bool removeTimer(int row) { return removeItem(row); }

    void setMaxTimers(int maxTimers);
    void setUsedTimers(int usedTimers);
    // Refills from the board's timer maps ("position", "state", "mode", "s_hour", "s_min",
    // "e_hour", "e_min", "w_mask").
    void setTimers(const QVariantList &timers);
    int updateAtMemPos(int position, int state, int mode, int sHour, int sMin, int eHour, int eMin, int wMask);
    // -1 when the position is already in the list.
    int insertSorted(int position, int state, int mode, int sHour, int sMin, int eHour, int eMin, int wMask);
    Timer *getItem(int row) const { return itemAt(row); }

signals:
    void maxTimersChanged();
    void usedTimersChanged();

private:
    int m_maxTimers = -1;
    int m_usedTimers = -1;
};
