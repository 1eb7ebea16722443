#include "timerlistmodel.h"

#include "positionedlist.h"

namespace {

const char *const Tag = "TimerListModel";

int positionOf(const Timer &timer)
{
    return timer.position();
}

} // namespace

QVariant TimerListModel::data(const QModelIndex &index, int role) const
{
    const Timer *timer = itemOf(index);
    if (!timer)
        return QVariant();
    switch (role) {
    case PositionRole:
        return timer->position();
    case StateRole:
        return timer->state();
    case ModeRole:
        return timer->mode();
    case SHourRole:
        return timer->sHour();
    case SMinRole:
        return timer->sMin();
    case EHourRole:
        return timer->eHour();
    case EMinRole:
        return timer->eMin();
    case WMaskRole:
        return timer->wMask();
    case NameRole:
        return timer->name();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TimerListModel::roleNames() const
{
    return numberedRoles({"el_position", "el_state", "el_mode", "el_shour", "el_smin", "el_ehour",
                          "el_emin", "el_wmask", "el_name"});
}

int TimerListModel::insertAtMemPos(int newPosition, int newState, int newMode, const QString &newSTime,
                                   const QString &newETime, int newWMask)
{
    int sHour, sMin, eHour, eMin;
    Timer::splitTime(newSTime, &sHour, &sMin);
    Timer::splitTime(newETime, &eHour, &eMin);
    return insertSorted(newPosition, newState, newMode, sHour, sMin, eHour, eMin, newWMask);
}

void TimerListModel::setMaxTimers(int maxTimers)
{
    m_maxTimers = maxTimers;
    emit maxTimersChanged();
}

void TimerListModel::setUsedTimers(int usedTimers)
{
    m_usedTimers = usedTimers;
    emit usedTimersChanged();
}

void TimerListModel::setTimers(const QVariantList &timers)
{
    QList<Timer *> list;
    list.reserve(timers.size());
    for (const QVariant &entry : timers) {
        const QVariantMap map = entry.toMap();
        const int position = map.value("position").toInt();
        const int mode = map.value("mode").toInt();
        qDebug("[%s]: Added timer pos = %i, mode = %i", Tag, position, mode);
        list.append(new Timer(position, map.value("state").toInt(), mode, map.value("s_hour").toInt(),
                              map.value("s_min").toInt(), map.value("e_hour").toInt(),
                              map.value("e_min").toInt(), map.value("w_mask").toInt(), QString()));
    }
    fill(list);
}

int TimerListModel::updateAtMemPos(int position, int state, int mode, int sHour, int sMin, int eHour,
                                   int eMin, int wMask)
{
    const int row = findRow([position](const Timer *timer) { return timer->position() == position; });
    if (row < 0) {
        qWarning("[%s]: Cannot update timer. Pos %i not found", Tag, position);
        return -1;
    }
    Timer *timer = items().at(row);
    bool changed = false;
    changed |= changeField(timer, &Timer::state, &Timer::setState, state);
    changed |= changeField(timer, &Timer::mode, &Timer::setMode, mode);
    changed |= changeField(timer, &Timer::sHour, &Timer::setSHour, sHour);
    changed |= changeField(timer, &Timer::sMin, &Timer::setSMin, sMin);
    changed |= changeField(timer, &Timer::eHour, &Timer::setEHour, eHour);
    changed |= changeField(timer, &Timer::eMin, &Timer::setEMin, eMin);
    changed |= changeField(timer, &Timer::wMask, &Timer::setWMask, wMask);
    if (changed) {
        qDebug("[%s]: Updating timer at index %i", Tag, row);
        rowChanged(row);
    }
    return row;
}

int TimerListModel::insertSorted(int position, int state, int mode, int sHour, int sMin, int eHour,
                                 int eMin, int wMask)
{
    const int row = sortedInsertRow(items(), position, positionOf);
    if (row < 0) {
        qWarning("[%s]: Cannot insert timer. Already available in the list!", Tag);
        return -1;
    }
    qDebug("[%s]: Inserting timer at index %i", Tag, row);
    insertItem(row, new Timer(position, state, mode, sHour, sMin, eHour, eMin, wMask, QString()));
    return row;
}
