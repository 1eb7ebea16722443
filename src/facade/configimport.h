#pragma once

#include "facadevalues.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class SettingListModel;

namespace ConfigImport {

// What the check of an imported configuration found.
struct Verdict
{
    // The properties to apply, in the file's order: those of the rows the file may change. A
    // row that may not be written (a counter the board keeps, a time its output's mode leaves
    // unused) is left out, not a reason to refuse the file.
    QVariantList properties;
    FacadeValues::ConfigImportRefusal refusal = FacadeValues::CONFIG_IMPORT_ACCEPTED;
    // Why, as the log says it.
    QString why;
    // The refused setting's caption and value, and the bounds it was held to.
    QString caption;
    QString value;
    int min = 0;
    int max = 0;

    bool refused() const { return refusal != FacadeValues::CONFIG_IMPORT_ACCEPTED; }
};

// Checks an imported configuration (the parsed root object of a ".cfg" file) against the
// settings sections. The rows' dependency rules run on the file's own values first, so a mode
// and the time it enables come in together; then every value of a row the file may change must
// be an integer within the register's own bounds and among its choices. A file holding anything
// else is damaged or not ours, and is refused whole. A value for a setting no section holds is
// simply not used.
Verdict judge(const QVariantMap &root, const QList<SettingListModel *> &sections);

} // namespace ConfigImport
