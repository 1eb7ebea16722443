#pragma once

#include "listmodel.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// A command the user can send to the automation: a board command, or the driving of one output.
class Command : public QObject
{
    Q_OBJECT

public:
    Command(int id, bool enabled, const QString &descr, int outputId, int outputDuration, QObject *parent = nullptr)
        : QObject(parent), m_id(id), m_enabled(enabled), m_descr(descr), m_outputId(outputId),
          m_outputDuration(outputDuration)
    {
    }

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    QString descr() const { return m_descr; }
    void setDescr(const QString &descr) { m_descr = descr; }
    // The output's number from 1, -1 for a board command.
    int outputId() const { return m_outputId; }
    void setOutputId(int outputId) { m_outputId = outputId; }
    int outputDuration() const { return m_outputDuration; }
    void setOutputDuration(int outputDuration) { m_outputDuration = outputDuration; }

private:
    int m_id;
    bool m_enabled;
    QString m_descr;
    int m_outputId;
    int m_outputDuration;
};

// The commands of the current automation: the board type's commands, then one per output.
class CommandListModel : public ItemListModel<Command>
{
    Q_OBJECT

public:
    enum Roles { IdRole = FirstRole, EnabledRole, DescrRole, OutputIdRole, OutputDurationRole, TypeRole };

    // The board's opening command, which drives an output; the no-operation command, never shown.
    static constexpr int OpenCommand = 2;
    static constexpr int NoOperationCommand = 128;
    static constexpr int OutputDuration = 2;

    using ItemListModel<Command>::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One row per action map ("id", "enabled", "descr"), then one per output 1 .. outputs.
    void setCommands(const QVariantList &actions, int outputs);
};
