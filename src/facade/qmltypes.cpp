// The C++ types the pages use, registered once by the program's entry before the main page loads.
#include "jzkconnect.h"

#include "automation.h"
#include "automationlistmodel.h"
#include "boarduser.h"
#include "boarduserlistmodel.h"
#include "boarduserlistproxymodel.h"
#include "commandlistmodel.h"
#include "errorlistmodel.h"
#include "featurelistmodel.h"
#include "inputlistmodel.h"
#include "maneveurlistmodel.h"
#include "messageids.h"
#include "settingcategorylistmodel.h"
#include "setting.h"
#include "settingitem.h"
#include "settinglistmodel.h"
#include "supportedautomationlistmodel.h"
#include "timer.h"
#include "timerlistmodel.h"
#include "timersd.h"
#include "timersdlistmodel.h"
#include "upgradefilelistmodel.h"

#include <QSortFilterProxyModel>
#include <QZXing.h>
#include <QZXingFilter.h>
#include <QtQml>

namespace {

// A type the pages may import, for its enumerations and properties, but never create: its own
// module, version 1.0, named after the type.
template <typename T>
void registerUncreatable(const char *name)
{
    qmlRegisterUncreatableType<T>(name, 1, 0, name, QString::fromLatin1(name) + QStringLiteral(" is an uncreatable type in qml"));
}

} // namespace

void registerQmlTypes()
{
    // The QR-code library's own types.
    qmlRegisterType<QZXing>("QZXing", 2, 3, "QZXing");
    qmlRegisterType<QZXingFilter>("QZXing", 2, 3, "QZXingFilter");

    // Known to the engine as the types the facade hands out, neither importable nor creatable.
    qmlRegisterAnonymousType<QSortFilterProxyModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<AutomationListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<SupportedAutomationListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<SettingCategoryListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<SettingListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<SettingItemListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<CommandListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<BoardUserListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<BoardUserListProxyModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<TimerListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<TimerSDListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<FeatureListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<UpgradeFileListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<ErrorListModel>("JZKConnect", 1);
    qmlRegisterAnonymousType<ManeveurListModel>("JZKConnect", 1);

    registerUncreatable<JZKConnect>("JZKConnect");
    // The message ids of the requests, for the pages that tell answers and failures apart.
    qmlRegisterSingletonType<MessageIds>("MessageIds", 1, 0, "MessageIds",
                                         [](QQmlEngine *, QJSEngine *) -> QObject * { return new MessageIds(); });
    registerUncreatable<Setting>("Setting");
    registerUncreatable<Automation>("Automation");
    registerUncreatable<TimerSD>("TimerSD");
    registerUncreatable<UpgradeFile>("UpgradeFile");
    registerUncreatable<InputListModel>("InputListModel");
    registerUncreatable<BoardUser>("BoardUser");
    registerUncreatable<Timer>("BoardTimer");
}
