#pragma once

#include <QVariantList>
#include <QVariantMap>

#include "automation.h"
#include "listmodel.h"

// The configured automations (filled from the back end's automations list, then updated in place
// by the answers about the current automation), or in classes mode one row per automation class.
class AutomationListModel : public ItemListModel<Automation>
{
    Q_OBJECT

public:
    enum Roles {
        ClassRole = FirstRole,
        ClassDescrRole,
        ClassIconRole,
        TypeRole,
        TypeDescrRole,
        IdRole,
        LogicAddrRole,
        PhysicalAddrRole,
        NameRole,
        VideostreamRole,
        ManeveursRole,
        StateIdRole,
        StateCategoryRole,
        StateDescrRole,
        StateErrorLevelRole,
        OpeningPercentageRole,
        ErrorCodeRole,
        ErrorLevelRole,
        ErrorDescrRole,
        FwVersionRole,
        OutputsRole
    };

    using ItemListModel::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row. With classesOnly the elements are supported board types and only the
    // first element of each class makes a row.
    void setAutomations(const QVariantList &elements, bool classesOnly);

    Automation *getById(int id) const;

    // Each update returns the automation's row, or -1 when no automation has the id; the row is
    // signalled only when one of its values changed (the polling repeats the same answers).
    int updateStates(int id, const QVariantMap &answer);
    int updateError(int id, const QVariantMap &answer);
    int updateManeveursCount(int id, const QVariantList &counters);
    int updateFwVersion(int id, const QVariantList &info);

private:
    int rowOfId(int id) const;
    // The row of the automation an update names, with the update's log line; -1 (and the warning
    // "ID n <notFound>, cannot update <what>!") when none has the id or the answer is not usable.
    int rowToUpdate(int id, const char *what, bool usable = true, const char *notFound = "NOT found") const;
};
