/*
 * Creates the list models and proxies behind the pages, keeps them out of the QML engine's
 * ownership and deletes them at the end. The constructor makes each source before its proxy and
 * the destructor takes them down the other way round. The remaining methods serve callers that
 * work across models: they pair the settings sections with their answer keys, narrow the catalogue
 * to one class and turn a proxy row into a source row. A new model needs its place in the
 * constructor, in the ownership list and in the destructor.
 */
#include "facademodels.h"

#include "automationlistmodel.h"
#include "boarduserlistmodel.h"
#include "boarduserlistproxymodel.h"
#include "commandlistmodel.h"
#include "errorlistmodel.h"
#include "featurelistmodel.h"
#include "inputlistmodel.h"
#include "maneveurlistmodel.h"
#include "settingcategorylistmodel.h"
#include "settinglistmodel.h"
#include "supportedautomationlistmodel.h"
#include "timerlistmodel.h"
#include "timersdlistmodel.h"
#include "upgradefilelistmodel.h"

#include <QQmlEngine>
#include <QSortFilterProxyModel>

// The two catalogue proxies get proxyParent as parent but are also deleted by the destructor. This
// object therefore has to go before that parent, which would otherwise delete them first and leave
// the destructor with dangling pointers.
FacadeModels::FacadeModels(QObject *proxyParent)
{
    automations = new AutomationListModel();
    supportedClasses = new AutomationListModel();
    supportedClassesProxy = new QSortFilterProxyModel(proxyParent);
    supportedClassesProxy->setSourceModel(supportedClasses);
    supportedClassesProxy->setSortRole(Qt::UserRole + 1);
    // Keeps the order right as rows are added or changed, so the catalogue can be loaded after the
    // proxy was set up.
    supportedClassesProxy->setDynamicSortFilter(true);
    supportedClassesProxy->sort(0, Qt::AscendingOrder);
    supportedAutomations = new SupportedAutomationListModel();
    supportedAutomationsProxy = new QSortFilterProxyModel(proxyParent);
    supportedAutomationsProxy->setSourceModel(supportedAutomations);
    // The role filterSupportedAutomations() matches its class number against. No sort is set on
    // this proxy, so the rows keep the order of the source.
    supportedAutomationsProxy->setFilterRole(Qt::UserRole + 1);
    supportedAutomationsProxy->setDynamicSortFilter(true);
    settingCategories = new SettingCategoryListModel();
    boardUsers = new BoardUserListModel();
    // Takes its source in the constructor, so boardUsers has to exist by now.
    boardUsersProxy = new BoardUserListProxyModel(boardUsers);
    qrcTmpBoardUsers = new BoardUserListModel();
    qrcBoardUsers = new BoardUserListModel();
    boardUsersAddModify = new SettingListModel();
    timers = new TimerListModel();
    timersAddModify = new SettingListModel();
    timersSD = new TimerSDListModel();
    timersSDAddModify = new SettingListModel();
    courseSettings = new SettingListModel();
    timesSettings = new SettingListModel();
    settingsSettings = new SettingListModel();
    serviceSettings = new SettingListModel();
    modeSettings = new SettingListModel();
    outputsSettings = new SettingListModel();
    safetySettings = new SettingListModel();
    commandInputsSettings = new SettingListModel();
    lightSignalsSettings = new SettingListModel();
    appSettings = new SettingListModel();
    commands = new CommandListModel();
    exportConfig = new SettingListModel();
    importConfig = new SettingListModel();
    boardUsersList = new SettingListModel();
    boardPasswordMan = new SettingListModel();
    boardUsersSearch = new SettingListModel();
    features = new FeatureListModel();
    upgradeFiles = new UpgradeFileListModel();
    safetyInputs = new InputListModel(InputListModel::SAFETY_INPUTS);
    commandInputs = new InputListModel(InputListModel::COMMAND_INPUTS);
    errors = new ErrorListModel();
    maneveurs = new ManeveurListModel();

    // Objects without a parent that reach QML through an invokable method's return value would
    // otherwise belong to the engine. Its garbage collector could then delete a model still in
    // use, and the destructor would delete it a second time.
    const QList<QObject *> all = {
        automations,
        supportedClasses,
        supportedClassesProxy,
        supportedAutomations,
        supportedAutomationsProxy,
        settingCategories,
        boardUsers,
        boardUsersProxy,
        qrcTmpBoardUsers,
        qrcBoardUsers,
        boardUsersAddModify,
        timers,
        timersAddModify,
        timersSD,
        timersSDAddModify,
        courseSettings,
        timesSettings,
        settingsSettings,
        serviceSettings,
        modeSettings,
        outputsSettings,
        safetySettings,
        commandInputsSettings,
        lightSignalsSettings,
        appSettings,
        commands,
        exportConfig,
        importConfig,
        boardUsersList,
        boardPasswordMan,
        boardUsersSearch,
        features,
        upgradeFiles,
        safetyInputs,
        commandInputs,
        errors,
        maneveurs,
    };
    for (QObject *model : all)
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

FacadeModels::~FacadeModels()
{
    // A proxy goes before its source model.
    delete automations;
    // Deleting a proxy also takes it off its parent's list of children, so the parent does not
    // delete it again.
    delete supportedClassesProxy;
    delete supportedClasses;
    delete supportedAutomationsProxy;
    delete supportedAutomations;
    delete settingCategories;
    delete qrcTmpBoardUsers;
    delete qrcBoardUsers;
    delete boardUsersProxy;
    delete boardUsers;
    delete timers;
    delete timersSD;
    delete commands;
    delete settingsSettings;
    delete serviceSettings;
    delete timesSettings;
    delete timersAddModify;
    delete timersSDAddModify;
    delete features;
    delete upgradeFiles;
    delete courseSettings;
    delete modeSettings;
    delete outputsSettings;
    delete safetySettings;
    delete commandInputsSettings;
    delete lightSignalsSettings;
    delete appSettings;
    delete exportConfig;
    delete importConfig;
    delete boardPasswordMan;
    delete boardUsersList;
    delete boardUsersAddModify;
    delete boardUsersSearch;
    delete safetyInputs;
    delete commandInputs;
    delete errors;
    delete maneveurs;
}

// Paired with sectionKeys() by position: index 1 is timesSettings and "times", index 7
// commandInputsSettings and "command_inputs". A section added or moved in one list has to be added
// or moved in the other, or answers land in the wrong form. The client's own appSettings form is
// not one of them.
QList<SettingListModel *> FacadeModels::sections() const
{
    return {courseSettings,  timesSettings,  settingsSettings,      serviceSettings,     modeSettings,
            outputsSettings, safetySettings, commandInputsSettings, lightSignalsSettings};
}

const QStringList &FacadeModels::sectionKeys()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList keys = {
        QStringLiteral("course"),  QStringLiteral("times"),          QStringLiteral("settings"),
        QStringLiteral("service"), QStringLiteral("mode"),           QStringLiteral("outputs"),
        QStringLiteral("safety"),  QStringLiteral("command_inputs"), QStringLiteral("light_signals"),
    };
    return keys;
}

// Sets the filter on the one shared proxy and returns that same object, so a second call also
// changes the rows seen by whoever holds the result of the first. The proxy still belongs to this
// object.
QSortFilterProxyModel *FacadeModels::filterSupportedAutomations(int classFilter)
{
    // The anchors make the whole number match: class 5 gives "^(5)$", which accepts 5 but neither
    // 15 nor 51. An empty pattern accepts every row.
    if (classFilter >= 0)
        supportedAutomationsProxy->setFilterRegularExpression(
            QStringLiteral("^(") + QString::number(classFilter) + QStringLiteral(")$"));
    else
        supportedAutomationsProxy->setFilterRegularExpression(QString());
    return supportedAutomationsProxy;
}

// Returns -1 for a row the proxy does not have, since an invalid index maps to an invalid one. The
// result holds only until the source model changes.
int FacadeModels::sourceRow(const QSortFilterProxyModel *proxy, int proxyRow)
{
    return proxy->mapToSource(proxy->index(proxyRow, 0, QModelIndex())).row();
}
