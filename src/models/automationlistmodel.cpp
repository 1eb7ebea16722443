/*
 * Presents automations as rows for the pages and folds the back end's answers into them.
 * setAutomations builds the rows; afterwards each update method finds its row by id through
 * rowToUpdate, takes a snapshot with rowValues, sets the new values and hands the snapshot to
 * rowChangedSince. That order matters, because the setters of Automation are plain assignments
 * that signal nothing, and a snapshot taken after them would show no difference.
 */
#include "automationlistmodel.h"

#include <QDebug>

namespace {
const char TAG[] = "AutomationListModel";

// Repacks the numbers as a QVariantList, a form that QML reads as an array.
QVariantList intList(const QList<int> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (int v : values)
        list << v;
    return list;
}
} // namespace

QVariant AutomationListModel::data(const QModelIndex &index, int role) const
{
    const Automation *a = itemOf(index);
    if (!a)
        return QVariant();
    switch (role) {
    case ClassRole: return a->aclass();
    case ClassDescrRole: return a->classDescr();
    case ClassIconRole: return Automation::classIconPath(a->aclass());
    case TypeRole: return a->type();
    case TypeDescrRole: return a->typeDescr();
    case IdRole: return a->id();
    case LogicAddrRole: return a->logicAddr();
    case PhysicalAddrRole: return a->physicalAddr();
    case NameRole: return a->name();
    case VideostreamRole: return a->videostream();
    case ManeveursRole: return a->maneveurs();
    case StateIdRole: return a->stateId();
    case StateCategoryRole: return a->stateCategory();
    case StateDescrRole: return a->stateDescr();
    case StateErrorLevelRole: return a->stateErrorLevel();
    case OpeningPercentageRole: return a->openingPercentage();
    case ErrorCodeRole: return a->errorCode();
    case ErrorLevelRole: return a->errorLevel();
    case ErrorDescrRole: return a->errorDescr();
    case FwVersionRole: return a->fwVersion();
    case OutputsRole: return intList(a->outputs());
    default: return QVariant();
    }
}

// The names carry no role numbers, so only their position ties them to the Roles enum. A role
// added in the middle of the enum needs its name at the same place here, or the later names shift
// to the wrong values.
QHash<int, QByteArray> AutomationListModel::roleNames() const
{
    return numberedRoles({"el_class", "el_class_descr", "el_class_icon", "el_type", "el_type_descr",
                          "el_id", "el_logicaddr", "el_physicaladdr", "el_name", "el_videostream",
                          "el_maneveurs", "el_state_id", "el_state_category", "el_state_descr",
                          "el_state_errorlevel", "el_opening_percentage", "el_error_code",
                          "el_error_level", "el_error_descr", "el_fw_version", "el_outputs"});
}

// The rows are gathered in full before fill is called once. Fields missing from an element become
// 0 or empty text, since QVariant converts an absent value to its type's default.
void AutomationListModel::setAutomations(const QVariantList &elements, bool classesOnly)
{
    QList<Automation *> rows;
    for (const QVariant &element : elements) {
        const QVariantMap m = element.toMap();
        const int aclass = m.value(QStringLiteral("class")).toInt();
        if (classesOnly) {
            // Looks through the rows made so far, so elements of classes 1, 2, 1 give two rows and
            // the description of class 1 is that of its first element.
            const bool known = std::any_of(rows.cbegin(), rows.cend(),
                                           [aclass](const Automation *a) { return a->aclass() == aclass; });
            if (known)
                continue;
            const QString descr = m.value(QStringLiteral("class_descr")).toString();
            qDebug("[%s]: Added automation CLASS %i, descr=%s", TAG, aclass, qUtf8Printable(descr));
            // Class rows have no identity of their own: the -1 given as id is a value that rowOfId
            // refuses to search for.
            rows << new Automation(-1, -1, -1, QString(), QString(), aclass, descr, QString(), QString());
        } else {
            const QString type = m.value(QStringLiteral("type")).toString();
            const QString name = m.value(QStringLiteral("name")).toString();
            qDebug("[%s]: Added automation type=%s, name=%s", TAG, qUtf8Printable(type), qUtf8Printable(name));
            rows << new Automation(m.value(QStringLiteral("id")).toInt(),
                                   m.value(QStringLiteral("logicaddr")).toInt(),
                                   m.value(QStringLiteral("physicaladdr")).toInt(), name,
                                   m.value(QStringLiteral("videostream")).toString(), aclass,
                                   m.value(QStringLiteral("class_descr")).toString(), type,
                                   m.value(QStringLiteral("type_descr")).toString());
        }
    }
    fill(rows);
}

int AutomationListModel::rowOfId(int id) const
{
    // Without this check, -1 would match the first row in classes mode, and an update for "no
    // automation" would land on it.
    if (id < 0)
        return -1;
    return findRow([id](const Automation *a) { return a->id() == id; });
}

// A failed search is only logged here; the result for row -1 is whatever itemAt gives, so callers
// should be ready for an id that is not found.
Automation *AutomationListModel::getById(int id) const
{
    const int row = rowOfId(id);
    if (row < 0)
        qWarning("[%s]: ID %i NOT found, cannot get obj!", TAG, id);
    return itemAt(row);
}

// An unusable answer skips the search and shares the path of an unknown id. With id 3 and five
// values, updateFwVersion logs "ID 3 NOT found or bad data, cannot update fw version!".
int AutomationListModel::rowToUpdate(int id, const char *what, bool usable, const char *notFound) const
{
    const int row = usable ? rowOfId(id) : -1;
    if (row < 0)
        qWarning("[%s]: ID %i %s, cannot update %s!", TAG, id, notFound, what);
    else
        qDebug("[%s]: ID %i found! Updating %s", TAG, id, what);
    return row;
}

// The class of the stored automation, not the content of the answer, decides which fields are
// read.
int AutomationListModel::updateStates(int id, const QVariantMap &answer)
{
    const int row = rowToUpdate(id, "states");
    if (row < 0)
        return -1;
    const QVariantList before = rowValues(row);
    Automation *a = itemAt(row);
    if (a->aclass() == Automation::IO) {
        // A gateway-like board has no gate state: it is either reachable or not.
        const auto code = answer.constFind(QStringLiteral("respcode"));
        // A missing "respcode" counts as disconnected, and so does any text other than exactly
        // "ok".
        const bool connected = code != answer.cend() && code->toString() == QLatin1String("ok");
        a->setStateCategory(connected ? Automation::OPENED : Automation::CLOSED);
        a->setStateDescr(connected ? tr("Connesso") : tr("Disconnesso"));
        const auto outputs = answer.constFind(QStringLiteral("outputs"));
        // An answer without outputs leaves the last known ones in place, while an empty list
        // clears them.
        if (outputs != answer.cend()) {
            QList<int> states;
            for (const QVariant &v : outputs->toList())
                states << v.toInt();
            a->setOutputs(states);
        }
    } else {
        // Fields absent from the answer are stored as 0 or empty text, so the -1 of a fresh
        // automation does not survive a first answer.
        a->setStateCategory(answer.value(QStringLiteral("category")).toInt());
        a->setStateDescr(answer.value(QStringLiteral("descr")).toString());
        a->setStateErrorLevel(answer.value(QStringLiteral("errlevel")).toInt());
        a->setStateId(answer.value(QStringLiteral("state_id")).toInt());
        a->setOpeningPercentage(answer.value(QStringLiteral("value")).toInt());
    }
    rowChangedSince(row, before);
    return row;
}

int AutomationListModel::updateError(int id, const QVariantMap &answer)
{
    const int row = rowToUpdate(id, "error");
    if (row < 0)
        return -1;
    const QVariantList before = rowValues(row);
    Automation *a = itemAt(row);
    const QVariantList errors = answer.value(QStringLiteral("errors")).toList();
    // Only the first error of the list is kept. An empty or absent list stores 0, which clears the
    // code left by an earlier answer.
    a->setErrorCode(errors.isEmpty() ? 0 : errors.first().toInt());
    a->setErrorLevel(answer.value(QStringLiteral("errlevel")).toInt());
    a->setErrorDescr(answer.value(QStringLiteral("descr")).toString());
    rowChangedSince(row, before);
    return row;
}

int AutomationListModel::updateManeveursCount(int id, const QVariantList &counters)
{
    const int row = rowToUpdate(id, "maneveurs count");
    if (row < 0)
        return -1;
    // Each counter is a 32-bit unsigned value: read in 64 bits, "4294967295" stays itself and
    // the sum of two cannot overflow.
    const QVariantList before = rowValues(row);
    qint64 sum = 0;
    // Takes two counters at most and accepts fewer: "10", "5", "7" give 15, a single "10" gives
    // 10, and an empty list gives 0.
    for (int i = 0; i < qMin(2, counters.size()); ++i)
        sum += counters.at(i).toLongLong();
    itemAt(row)->setManeveurs(sum);
    rowChangedSince(row, before);
    return row;
}

int AutomationListModel::updateFwVersion(int id, const QVariantList &info)
{
    // The size check comes before the reads below, as at() requires an index inside the list.
    // Values 2, 1 and 0 at places 4 to 6 give "2.1.0".
    const int row = rowToUpdate(id, "fw version", info.size() >= 8, "NOT found or bad data");
    if (row < 0)
        return -1;
    const QVariantList before = rowValues(row);
    // The board information holds the major number at 4, the minor at 5, the patch at 6: the
    // same reading as the version the back end reports, which the feature list compares with.
    itemAt(row)->setFwVersion(info.at(4).toString() + QLatin1Char('.') + info.at(5).toString()
                              + QLatin1Char('.') + info.at(6).toString());
    rowChangedSince(row, before);
    return row;
}
