#pragma once

#include <QCoreApplication>
#include <QObject>

// The values the face publishes and its parts compute with: the results of the file-name
// checks, merges and imports (as the pages name them, JZKConnect.FILE_NAME_OK), the bounds of a
// PIN and of a memory position, the polling periods and the oldest back end spoken with. The
// face derives from this class, so the parts need not know the face to use them.
class FacadeValues : public QObject
{
    Q_OBJECT

public:
    enum FileNameStatus {
        FILE_NAME_INVALID = -2,
        FILE_NAME_ALREADY_EXISTS = -1,
        FILE_NAME_OK = 0,
    };
    Q_ENUM(FileNameStatus)

    enum BUMergeResult {
        BU_MERGE_UNKNOWN = -4,
        BU_MERGE_ERROR = -3,
        BU_MERGE_LOCAL_LIST_DOES_NOT_EXIST = -2,
        BU_MERGE_DONE_LISTS_DIFFER = -1,
        BU_MERGE_DONE = 0,
    };
    Q_ENUM(BUMergeResult)

    // Why an exported configuration was refused (configImportRefused).
    enum ConfigImportRefusal {
        CONFIG_IMPORT_ACCEPTED = 0,
        CONFIG_IMPORT_NOT_A_CONFIGURATION = 1, // unreadable, or not the shape of one
        CONFIG_IMPORT_NOT_AN_INTEGER = 2,
        CONFIG_IMPORT_OUT_OF_BOUNDS = 3, // outside the register's own bounds
        CONFIG_IMPORT_NOT_A_CHOICE = 4,
    };
    Q_ENUM(ConfigImportRefusal)

    // Periods of the polling timers, in ms.
    static constexpr int StateRequestPeriod = 2000;
    static constexpr int ManeveursRequestPeriod = 4000;
    static constexpr int ErrorRequestPeriod = 5000;
    static constexpr int FwUpgradeStateRequestPeriod = 2000;
    // The oldest back-end version the front end speaks with.
    static constexpr const char *MinJzkVersion = "1.5.0";
    // The memory position that asks the board to read a code without storing it.
    static constexpr int GhostPosition = 65535;
    static constexpr int MaxPassword = 9999;

protected:
    using QObject::QObject;
};

// The texts of the facade's parts, translated in the face's context as the pages' are.
struct FacadeText
{
    Q_DECLARE_TR_FUNCTIONS(JZKConnect)
};
