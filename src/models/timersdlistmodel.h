#pragma once

#include "listmodel.h"
#include "timersd.h"

#include <QVariantList>

// The special days of the current board, kept like the weekly programs: memory-position order
// through insertSorted, the board's order on a fill, counts only shown.
class TimerSDListModel : public ItemListModel<TimerSD>
{
    Q_OBJECT
    Q_PROPERTY(int maxSD READ maxSD NOTIFY maxSDChanged)
    Q_PROPERTY(int usedSD READ usedSD NOTIFY usedSDChanged)

public:
    enum Roles {
        PositionRole = FirstRole,
        ModeRole,
        YearRole,
        MonthRole,
        DayRole,
        SHourRole,
        SMinRole,
        EHourRole,
        EMinRole
    };

    using ItemListModel<TimerSD>::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int maxSD() const { return m_maxSD; }
    int usedSD() const { return m_usedSD; }

    // -1 as well when the date's year is one the board cannot hold.
    Q_INVOKABLE int insertAtMemPos(int newPosition, int newMode, const QString &newDate,
                                   const QString &newSTime, const QString &newETime);
    Q_INVOKABLE void reset() { clear(); }
    Q_INVOKABLE bool removeSD(int row) { return removeItem(row); }
    Q_INVOKABLE QString getModeStr(int mode) const;

    void setMaxSD(int maxSD);
    void setUsedSD(int usedSD);
    // Refills from the board's maps ("position", "mode", "year", "month", "day", "s_hour",
    // "s_min", "e_hour", "e_min"); the year is stored as the board gives it.
    void setSD(const QVariantList &specialDays);
    int updateAtMemPos(int position, int mode, int year, int month, int day, int sHour, int sMin,
                       int eHour, int eMin);
    int insertSorted(int position, int mode, int year, int month, int day, int sHour, int sMin,
                     int eHour, int eMin);
    TimerSD *getItem(int row) const { return itemAt(row); }

signals:
    void maxSDChanged();
    void usedSDChanged();

private:
    int m_maxSD = -1;
    int m_usedSD = -1;
};
