#pragma once

#include <QVariantList>

#include "listmodel.h"

// One named safety or command input and whether it is active.
class Input : public QObject
{
    Q_OBJECT

public:
    Input(const QString &descr, bool active, QObject *parent = nullptr)
        : QObject(parent), m_descr(descr), m_active(active) {}

    QString descr() const { return m_descr; }
    void setDescr(const QString &v) { m_descr = v; }
    bool active() const { return m_active; }
    void setActive(bool v) { m_active = v; }

private:
    QString m_descr;
    bool m_active;
};

// The inputs a board reports as bit fields, one row per named bit, for one kind of inputs.
class InputListModel : public ItemListModel<Input>
{
    Q_OBJECT

public:
    enum InputsType { SAFETY_INPUTS = 0, COMMAND_INPUTS = 1 };
    Q_ENUM(InputsType)

    enum Roles { DescrRole = FirstRole, ActiveRole };

    explicit InputListModel(InputsType inputsType, QObject *parent = nullptr)
        : ItemListModel(parent), m_inputsType(inputsType) {}

    InputsType inputsType() const { return m_inputsType; }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row from the status bytes, given as decimal texts in board order.
    void setInputs(const QVariantList &bytes);

    // The name of the input at that byte and bit for this model's kind, or empty when none.
    QString inputName(int byteIndex, int bit) const;

private:
    const InputsType m_inputsType;
};
