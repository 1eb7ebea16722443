#include "webserver.h"

// The categories ("cat") of the three JSON routes, matched exactly and in this order. A value
// not listed here is answered "fail" with "Invalid parameters". An API adds its rows here,
// e.g. {"jzk_list", &WebServer::JZKSResp_DeviceList, true}.

const QVector<WebServer::Category> &WebServer::pagesCategories()
{
    static const QVector<Category> categories{};
    return categories;
}

const QVector<WebServer::Category> &WebServer::jzksCategories()
{
    static const QVector<Category> categories{};
    return categories;
}

const QVector<WebServer::Category> &WebServer::automationCategories()
{
    static const QVector<Category> categories{};
    return categories;
}
