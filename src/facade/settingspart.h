#pragma once

#include <QString>
#include <QVariantMap>

class FacadeCore;
class SettingListModel;

// The board's settings: the sections and their categories, the set and get requests, and the
// properties an answer or an imported configuration applies to the nine section models.
class SettingsPart
{
public:
    explicit SettingsPart(FacadeCore &core);

    void getSettingsList(int automationId);
    void setProperties(int automationId, const QString &propsStr);
    void getProperties(int automationId);
    void clearAllToBeSavedMaps();

    // Fills a setting model from the list (or the one object) under key; false when the key is missing.
    static bool fillSettingListModel(SettingListModel *model, const QVariantMap &answer, const QString &key);
    // The "properties" of a map into every section; false when there are none.
    bool applyProperties(const QVariantMap &answer, bool markToBeSaved);

private:
    FacadeCore &m_core;
};
