#include "timersdlistmodel.h"

#include "positionedlist.h"
#include "timer.h"

namespace {

const char *const Tag = "TimerSDListModel";

int positionOf(const TimerSD &specialDay)
{
    return specialDay.position();
}

} // namespace

QVariant TimerSDListModel::data(const QModelIndex &index, int role) const
{
    const TimerSD *sd = itemOf(index);
    if (!sd)
        return QVariant();
    switch (role) {
    case PositionRole:
        return sd->position();
    case ModeRole:
        return sd->mode();
    case YearRole:
        return sd->year();
    case MonthRole:
        return sd->month();
    case DayRole:
        return sd->day();
    case SHourRole:
        return sd->sHour();
    case SMinRole:
        return sd->sMin();
    case EHourRole:
        return sd->eHour();
    case EMinRole:
        return sd->eMin();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TimerSDListModel::roleNames() const
{
    return numberedRoles({"el_position", "el_mode", "el_year", "el_month", "el_day", "el_shour",
                          "el_smin", "el_ehour", "el_emin"});
}

int TimerSDListModel::insertAtMemPos(int newPosition, int newMode, const QString &newDate,
                                     const QString &newSTime, const QString &newETime)
{
    int day, month, year;
    if (!TimerSD::splitDate(newDate, &day, &month, &year)) {
        qWarning("[%s]: Cannot insert timer SD. Date %s outside the years %i to %i", Tag,
                 qUtf8Printable(newDate), TimerSD::FirstYear, TimerSD::LastYear);
        return -1;
    }
    int sHour, sMin, eHour, eMin;
    Timer::splitTime(newSTime, &sHour, &sMin);
    Timer::splitTime(newETime, &eHour, &eMin);
    return insertSorted(newPosition, newMode, year, month, day, sHour, sMin, eHour, eMin);
}

QString TimerSDListModel::getModeStr(int mode) const
{
    switch (mode) {
    case TimerSD::TIMERSD_MODE_DISABLED:
        return tr("Disabilitato");
    case TimerSD::TIMERSD_MODE_ENABLED:
        return tr("Abilitato");
    case TimerSD::TIMERSD_MODE_CUSTOM:
        return tr("Personalizzato");
    default:
        return QString();
    }
}

void TimerSDListModel::setMaxSD(int maxSD)
{
    m_maxSD = maxSD;
    emit maxSDChanged();
}

void TimerSDListModel::setUsedSD(int usedSD)
{
    m_usedSD = usedSD;
    emit usedSDChanged();
}

void TimerSDListModel::setSD(const QVariantList &specialDays)
{
    QList<TimerSD *> list;
    list.reserve(specialDays.size());
    for (const QVariant &entry : specialDays) {
        const QVariantMap map = entry.toMap();
        const int position = map.value("position").toInt();
        qDebug("[%s]: Added timer SD pos = %i", Tag, position);
        list.append(new TimerSD(position, map.value("mode").toInt(), map.value("year").toInt(),
                                map.value("month").toInt(), map.value("day").toInt(),
                                map.value("s_hour").toInt(), map.value("s_min").toInt(),
                                map.value("e_hour").toInt(), map.value("e_min").toInt()));
    }
    fill(list);
}

int TimerSDListModel::updateAtMemPos(int position, int mode, int year, int month, int day, int sHour,
                                     int sMin, int eHour, int eMin)
{
    const int row = findRow([position](const TimerSD *sd) { return sd->position() == position; });
    if (row < 0) {
        qWarning("[%s]: Cannot update timer SD. Pos %i not found", Tag, position);
        return -1;
    }
    TimerSD *sd = items().at(row);
    bool changed = false;
    changed |= changeField(sd, &TimerSD::mode, &TimerSD::setMode, mode);
    changed |= changeField(sd, &TimerSD::year, &TimerSD::setYear, year);
    changed |= changeField(sd, &TimerSD::month, &TimerSD::setMonth, month);
    changed |= changeField(sd, &TimerSD::day, &TimerSD::setDay, day);
    changed |= changeField(sd, &TimerSD::sHour, &TimerSD::setSHour, sHour);
    changed |= changeField(sd, &TimerSD::sMin, &TimerSD::setSMin, sMin);
    changed |= changeField(sd, &TimerSD::eHour, &TimerSD::setEHour, eHour);
    changed |= changeField(sd, &TimerSD::eMin, &TimerSD::setEMin, eMin);
    if (changed) {
        qDebug("[%s]: Updating timer SD at index %i", Tag, row);
        rowChanged(row);
    }
    return row;
}

int TimerSDListModel::insertSorted(int position, int mode, int year, int month, int day, int sHour,
                                   int sMin, int eHour, int eMin)
{
    const int row = sortedInsertRow(items(), position, positionOf);
    if (row < 0) {
        qWarning("[%s]: Cannot insert timer SD. Already available in the list!", Tag);
        return -1;
    }
    qDebug("[%s]: Inserting timer SD at index %i", Tag, row);
    insertItem(row, new TimerSD(position, mode, year, month, day, sHour, sMin, eHour, eMin));
    return row;
}
