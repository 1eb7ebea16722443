/*
 * Turns the board's action maps and its number of outputs into one list of commands. setCommands()
 * builds all the items first and hands them to fill(), which takes ownership and resets the model
 * once; data() then answers each role from the row's item.
 */
#include "commandlistmodel.h"

#include "setting.h"

namespace {
const char *const TAG = "CommandListModel";
}

QVariant CommandListModel::data(const QModelIndex &index, int role) const
{
    const Command *command = itemOf(index);
    if (!command)
        return QVariant();
    switch (role) {
    case IdRole:
        return command->id();
    case EnabledRole:
        return command->enabled();
    case DescrRole:
        return command->descr();
    case OutputIdRole:
        return command->outputId();
    case OutputDurationRole:
        return command->outputDuration();
    case TypeRole:
        // The commands page is a settings list showing each command as a button row.
        return int(Setting::BUTTON);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CommandListModel::roleNames() const
{
    // The names must stay in the order of the Roles enum, because numbers are given by position.
    return numberedRoles({"el_id", "el_enabled", "el_descr", "el_output_id", "el_output_duration", "el_type"});
}

void CommandListModel::setCommands(const QVariantList &actions, int outputs)
{
    QList<Command *> list;
    for (const QVariant &element : actions) {
        const QVariantMap map = element.toMap();
        const int id = map.value(QStringLiteral("id")).toInt();
        // A map without an id reads as 0, not as the no-operation command, and still gets a row.
        if (id == NoOperationCommand)
            continue;
        const QString descr = map.value(QStringLiteral("descr")).toString();
        qDebug("[%s]: Added command \"%s\"", TAG, qPrintable(descr));
        list.append(new Command(id, map.value(QStringLiteral("enabled")).toBool(), descr, -1, -1));
    }
    for (int i = 1; i <= outputs; ++i) {
        qDebug("[%s]: Added output cmd %i", TAG, i);
        // Output rows share one command id, so the output number tells them apart: outputs = 2
        // adds rows with output ids 1 and 2, and 0 adds none.
        list.append(new Command(OpenCommand, true, tr("Uscita") + QLatin1Char(' ') + QString::number(i), i,
                                OutputDuration));
    }
    fill(list);
}
