#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class SettingListModel;

namespace ConfigImport {

// Why an imported configuration (the parsed root object of a ".cfg" file) may not be applied to
// the settings sections; empty when it may. Only values the board would take pass: a file
// holding anything else is damaged or not ours, and is refused whole. A value for a setting no
// section holds is simply not used.
QString refusal(const QVariantMap &root, const QList<SettingListModel *> &sections);

} // namespace ConfigImport
