#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The message ids of the facade's requests: each request carries one, and its answer (or its
// transport failure) is routed by it alone. This enumeration is the only list of them: the
// text of an id is its enumerator's name without "MSG_", in lower case ("MSG_AUTOMATION_STATE"
// travels as "automation_state"). The pages read it as the singleton MessageIds of the module
// "MessageIds" 1.0: MessageIds.text(MessageIds.MSG_JZK_VERSION).
class MessageIds : public QObject
{
    Q_OBJECT
    // The texts of the requests whose loss in transport leaves a page's wait alone (polled and
    // answeredOnLoss), for the pages.
    Q_PROPERTY(QStringList lossLeavesWait READ lossLeavesWait CONSTANT)

public:
    enum Id {
        MSG_NONE = -1,
        // automations, settings, state, version, configuration, features
        MSG_AUTOMATIONS_LIST,
        MSG_SUPPORTED_AUTOMATIONS_LIST,
        MSG_AUTOMATION_JZK,
        MSG_AUTOMATION_DETAIL,
        MSG_AUTOMATION_SETTINGS_LIST,
        MSG_AUTOMATION_SET_PROPERTIES,
        MSG_AUTOMATION_GET_PROPERTIES,
        MSG_AUTOMATION_EXPORT_PROPERTIES,
        MSG_AUTOMATION_ADD,
        MSG_AUTOMATION_ADD_SINGLE,
        MSG_AUTOMATION_DELETE,
        MSG_AUTOMATION_DELETE_ALL,
        MSG_AUTOMATION_ACTION,
        MSG_AUTOMATION_STATE,
        MSG_AUTOMATION_MANEVEURS,
        MSG_AUTOMATION_ERROR,
        MSG_AUTOMATION_INFORMATION,
        MSG_AUTOMATION_COMMAND_INPUTS,
        MSG_AUTOMATION_SAFETY_INPUTS,
        MSG_AUTOMATION_ERRORS_LIST,
        MSG_JZK_VERSION,
        MSG_SERIAL_SET_CONFIG,
        MSG_DRIVER_SET_CONFIG,
        MSG_JZK_GETFEATURES,
        // board users
        MSG_AUTOMATION_BU_GET_ALL_USERS,
        MSG_AUTOMATION_BU_GET_USERS_INFO,
        MSG_AUTOMATION_BU_REMOVE_ALL_USERS,
        MSG_AUTOMATION_BU_REMOVE_SELECTED_USERS,
        MSG_AUTOMATION_BU_REMOVE_USER,
        MSG_AUTOMATION_BU_ADD_USER,
        MSG_AUTOMATION_BU_ACQUIRE_USER,
        MSG_AUTOMATION_BU_ACQUIRE_USER_AT_POS,
        MSG_AUTOMATION_BU_GET_USER,
        MSG_AUTOMATION_BU_SEARCH_USER_BY_CODE,
        MSG_AUTOMATION_BU_MODIFY_USER,
        // PIN and clock
        MSG_AUTOMATION_PASSWD_READ,
        MSG_AUTOMATION_PASSWD_WRITE,
        MSG_AUTOMATION_CLOCK_WRITE,
        // timers and special days
        MSG_AUTOMATION_TIMERS_GET_TIMERS_INFO,
        MSG_AUTOMATION_TIMERS_GET_ALL_TIMERS,
        MSG_AUTOMATION_TIMERS_MODIFY_TIMER,
        MSG_AUTOMATION_TIMERS_ADD_TIMER,
        MSG_AUTOMATION_TIMERS_REMOVE_ALL_TIMERS,
        MSG_AUTOMATION_TIMERS_REMOVE_TIMER,
        MSG_AUTOMATION_TIMERS_GET_SD_INFO,
        MSG_AUTOMATION_TIMERS_GET_ALL_SD,
        MSG_AUTOMATION_TIMERS_MODIFY_SD,
        MSG_AUTOMATION_TIMERS_ADD_SD,
        MSG_AUTOMATION_TIMERS_REMOVE_ALL_SD,
        MSG_AUTOMATION_TIMERS_REMOVE_SD,
        // firmware upgrade
        MSG_AUTOMATION_FWUPGR_GET_STATE,
        MSG_AUTOMATION_FWUPGR_LOAD_FILE,
        MSG_AUTOMATION_FWUPGR_REBOOT_DEVICE,
        MSG_AUTOMATION_FWUPGR_ABORT,
    };
    Q_ENUM(Id)

    explicit MessageIds(QObject *parent = nullptr) : QObject(parent) {}

    // The text that travels with a request; empty for MSG_NONE.
    static QString toText(Id id);
    // The id of a text; MSG_NONE for one that is no message id.
    static Id fromText(const QString &text);

    // The requests of the polling timers: a page never waits on their answers.
    static const QVector<Id> &polled();
    // The requests whose loss in transport the facade itself turns into a failed answer.
    static const QVector<Id> &answeredOnLoss();

    // For the pages.
    Q_INVOKABLE QString text(int id) const { return toText(Id(id)); }
    QStringList lossLeavesWait() const;
};
