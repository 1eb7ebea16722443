#pragma once

#include <QList>
#include <QStringList>

class AutomationListModel;
class BoardUserListModel;
class BoardUserListProxyModel;
class CommandListModel;
class ErrorListModel;
class FeatureListModel;
class InputListModel;
class ManeveurListModel;
class QObject;
class QSortFilterProxyModel;
class SettingCategoryListModel;
class SettingListModel;
class SupportedAutomationListModel;
class TimerListModel;
class TimerSDListModel;
class UpgradeFileListModel;

// Every list model and proxy the pages bind to, made in the constructor (owned by the program
// as far as the engine is concerned) and deleted in the destructor, each proxy before its source.
struct FacadeModels
{
    // proxyParent: the parent of the two sorting and filtering proxies of the catalogue.
    explicit FacadeModels(QObject *proxyParent);
    ~FacadeModels();
    FacadeModels(const FacadeModels &) = delete;
    FacadeModels &operator=(const FacadeModels &) = delete;

    // The nine settings sections in the order of their answer keys.
    QList<SettingListModel *> sections() const;
    // The answer keys of those sections, in the same order.
    static const QStringList &sectionKeys();
    // The supported automations of one class (all for a negative class).
    QSortFilterProxyModel *filterSupportedAutomations(int classFilter);
    // The row of a proxy's source model behind a row of the proxy.
    static int sourceRow(const QSortFilterProxyModel *proxy, int proxyRow);

    AutomationListModel *automations;
    AutomationListModel *supportedClasses;
    QSortFilterProxyModel *supportedClassesProxy;
    SupportedAutomationListModel *supportedAutomations;
    QSortFilterProxyModel *supportedAutomationsProxy;
    SettingCategoryListModel *settingCategories;
    BoardUserListModel *boardUsers;
    BoardUserListProxyModel *boardUsersProxy;
    BoardUserListModel *qrcTmpBoardUsers;
    BoardUserListModel *qrcBoardUsers;
    SettingListModel *boardUsersAddModify;
    TimerListModel *timers;
    SettingListModel *timersAddModify;
    TimerSDListModel *timersSD;
    SettingListModel *timersSDAddModify;
    SettingListModel *courseSettings;
    SettingListModel *timesSettings;
    SettingListModel *settingsSettings;
    SettingListModel *serviceSettings;
    SettingListModel *modeSettings;
    SettingListModel *outputsSettings;
    SettingListModel *safetySettings;
    SettingListModel *commandInputsSettings;
    SettingListModel *lightSignalsSettings;
    SettingListModel *appSettings;
    CommandListModel *commands;
    SettingListModel *exportConfig;
    SettingListModel *importConfig;
    SettingListModel *boardUsersList;
    SettingListModel *boardPasswordMan;
    SettingListModel *boardUsersSearch;
    FeatureListModel *features;
    UpgradeFileListModel *upgradeFiles;
    InputListModel *safetyInputs;
    InputListModel *commandInputs;
    ErrorListModel *errors;
    ManeveurListModel *maneveurs;
};
