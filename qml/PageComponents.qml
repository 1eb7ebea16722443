import QtQuick 2.3
import InputListModel 1.0
import "pages"

// The components of the pages past the start, by the names the pages go next with. Made by the
// window on first use (pageComponents()); every page is made in the window's context.
QtObject {
    property Component supportedAutomationsListPage: Component { SupportedAutomationsListPage {} }
    property Component boardCommandsPage: Component { BoardCommandsPage {} }
    property Component settingsCategoriesPage: Component { SettingsCategoriesPage {} }
    property Component courseSettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("course")
        settingListModel: jzkConnect.courseSettingListModel() } }
    property Component timesSettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("times")
        settingListModel: jzkConnect.timesSettingListModel() } }
    property Component settingsSettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("settings")
        settingListModel: jzkConnect.settingsSettingListModel() } }
    property Component serviceSettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("service")
        settingListModel: jzkConnect.serviceSettingListModel() } }
    property Component modeSettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("mode")
        settingListModel: jzkConnect.modeSettingListModel() } }
    property Component outputsSettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("outputs")
        settingListModel: jzkConnect.outputsSettingListModel() } }
    property Component safetySettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("safety")
        settingListModel: jzkConnect.safetySettingListModel() } }
    property Component commandInputsSettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("command_inputs")
        settingListModel: jzkConnect.commandInputsSettingListModel() } }
    property Component lightSignalsSettingPage: Component { BoardSettingsBasicPage {
        category: jzkConnect.settingCategoryListModel().getDescrByName("light_signals")
        settingListModel: jzkConnect.lightSignalsSettingListModel() } }
    property Component exportConfigPage: Component { ExportConfigPage {} }
    property Component importConfigPage: Component { ImportConfigPage {} }
    property Component boardUsersListAddPage: Component { BoardUsersListAddPage {} }
    property Component boardUsersListNewSelectPage: Component { BoardUsersListNewSelectPage {} }
    property Component boardUsersListPage: Component { BoardUsersListPage {
        searchMode: false
        previousPageHandler: function() { shell.stackPop(shell.stackFind("boardUsersListNewSelectPage")) } } }
    property Component boardUsersSearchResultsPage: Component { BoardUsersListPage {
        searchMode: true
        previousPageHandler: function() { shell.stackPop() } } }
    property Component boardUsersSearchPage: Component { BoardUsersSearchPage {} }
    property Component boardUsersAddModifyPage: Component { BoardUsersAddModifyPage {} }
    property Component boardUsersMergePage: Component { BoardUsersMergePage {} }
    property Component timersListPage: Component { TimersListPage {} }
    property Component timersAddModifyPage: Component { TimersAddModifyPage {} }
    property Component timersSDListPage: Component { TimersSDListPage {} }
    property Component timersSDAddModifyPage: Component { TimersSDAddModifyPage {} }
    property Component calendarPage: Component { CalendarPage {} }
    property Component boardPasswordManagementPage: Component { BoardPasswordManagementPage {} }
    property Component boardFwUpgradeListPage: Component { BoardFwUpgradeListPage {} }
    property Component boardFwUpgradePage: Component { BoardFwUpgradePage {} }
    property Component safetyInputsPage: Component { InputsListPage { inputsType: InputListModel.SAFETY_INPUTS } }
    property Component commandInputsPage: Component { InputsListPage { inputsType: InputListModel.COMMAND_INPUTS } }
    property Component errorsListPage: Component { ErrorsListPage {} }
    property Component maneveursPage: Component { ManeveursPage {} }
    property Component qrcodeMainPage: Component { QRCodeMainPage {} }
    property Component qrcodeAcquirePage: Component { QRCodeAcquirePage {} }
    property Component qrcodeConfirmEditPage: Component { QRCodeConfirmEditPage {} }
    property Component appSettingsPage: Component { AppSettingsPage {} }
}
