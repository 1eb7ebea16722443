#include "webserver.h"

// The categories ("cat") of the three JSON routes, matched exactly and in this order. A value
// not listed here is answered "fail" with "Invalid parameters". An API adds its rows here,
// e.g. {"jzk_list", &WebServer::JZKSResp_DeviceList, true}.

const QVector<WebServer::Category> &WebServer::pagesCategories()
{
    static const QVector<Category> categories{
        {"menus", &WebServer::PagesResp_Menus, false},
        {"lists", &WebServer::PagesResp_Menus, false},
        {"jzk", &WebServer::PagesResp_Device, true},
        {"jzk_action", &WebServer::PagesResp_DeviceAction, true},
        {"jzk_mode", &WebServer::PagesResp_DeviceMode, true},
        {"jzk_menu", &WebServer::PagesResp_DeviceMenu, true},
        {"jzk_setproperty", &WebServer::PagesResp_DeviceSetProperty, true},
        {"jzkstate", &WebServer::PagesResp_DeviceState, true},
    };
    return categories;
}

const QVector<WebServer::Category> &WebServer::jzksCategories()
{
    static const QVector<Category> categories{
        {"jzk_list", &WebServer::JZKSResp_DeviceList, true},
        {"jzk_detail", &WebServer::JZKSResp_DeviceDetail, true},
        {"jzk_getmode", &WebServer::JZKSResp_DeviceGetMode, true},
        {"jzk_setmode", &WebServer::JZKSResp_DeviceSetMode, true},
        {"jzk_version", &WebServer::JZKSResp_DeviceVersion, true},
        {"jzk_state", &WebServer::JZKSResp_DeviceState, true},
        {"jzk_action", &WebServer::JZKSResp_DeviceAction, true},
        {"jzk_getproperty", &WebServer::JZKSResp_DeviceGetProperty, true},
        {"jzk_getproperties", &WebServer::JZKSResp_DeviceGetProperties, true},
        {"jzk_setproperty", &WebServer::JZKSResp_DeviceSetProperty, true},
        {"jzk_setproperties", &WebServer::JZKSResp_DeviceSetProperties, true},
        {"jzk_boardusers", &WebServer::JZKSResp_DeviceBoardUsers, true},
        {"jzk_getfeatures", &WebServer::JZKSResp_DeviceFeatures, true},
        {"jzk_password", &WebServer::JZKSResp_DevicePassword, true},
        {"jzk_clock", &WebServer::JZKSResp_DeviceClock, true},
        {"jzk_timers", &WebServer::JZKSResp_DeviceTimers, true},
        {"jzk_upgrd", &WebServer::JZKSResp_DeviceUpgrade, true},
    };
    return categories;
}

const QVector<WebServer::Category> &WebServer::automationCategories()
{
    static const QVector<Category> categories{
        {"get_modulecfg", &WebServer::AutomationResp_ModuleConfig, false},
        {"set_modulecfg", &WebServer::AutomationResp_ModuleConfig, false},
        {"add_user", &WebServer::AutomationResp_Users, false},
        {"update_user", &WebServer::AutomationResp_Users, false},
        {"delete_user", &WebServer::AutomationResp_Users, false},
        {"read_users", &WebServer::AutomationResp_Users, false},
        {"add_automation", &WebServer::AutomationResp_Automations, true},
        {"add_single_automation", &WebServer::AutomationResp_Automations, true},
        {"update_automation", &WebServer::AutomationResp_Automations, true},
        {"delete_automation", &WebServer::AutomationResp_Automations, true},
        {"delete_all_automations", &WebServer::AutomationResp_Automations, true},
        {"read_automations", &WebServer::AutomationResp_Automations, true},
        {"supported_automations", &WebServer::AutomationResp_Automations, false},
        {"set_serialconfig", &WebServer::AutomationResp_SerialConfig, false},
        {"set_driverconfig", &WebServer::AutomationResp_DriverConfig, false},
    };
    return categories;
}
