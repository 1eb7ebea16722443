#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One automation as the front end knows it: its identity as configured in the back end and the
// live status that the polling brings in. Plain fields; the pages read them through
// AutomationListModel's roles.
class Automation : public QObject
{
    Q_OBJECT

public:
    // The class numbers of the board catalogue.
    enum AutomationClass {
        SLIDING_GATE = 1,
        SWING_GATE = 2,
        TILTING_DOOR = 3,
        BARRIER = 4,
        AUTOMATIC_DOOR = 11,
        TURNSTILE = 32,
        SHUTTER = 51,
        IO = 80
    };
    Q_ENUM(AutomationClass)

    enum StateCategory { NONE = 0, CLOSED = 1, MOVING = 2, OPENED = 3 };
    Q_ENUM(StateCategory)

    // Command ids the pages send as action ids.
    enum SpecialCommands {
        SPECIAL_CMD_NOP = 128,
        SPECIAL_CMD_STOP = 129,
        SPECIAL_CMD_RESET_SW = 130,
        SPECIAL_CMD_RESET_HW = 131,
        SPECIAL_CMD_FACTORY_RESET = 133,
        SPECIAL_CMD_RESET_COUNTERS = 134,
        SPECIAL_CMD_RESET_ERRORS_LIST = 135
    };
    Q_ENUM(SpecialCommands)

    Automation(int id, int logicAddr, int physicalAddr, const QString &name, const QString &videostream,
               int aclass, const QString &classDescr, const QString &type, const QString &typeDescr,
               QObject *parent = nullptr);

    // The image of a class, relative to the resources' image folder; empty for an unknown class.
    static QString classIconPath(int aclass);

    int id() const { return m_id; }
    void setId(int v) { m_id = v; }
    int logicAddr() const { return m_logicAddr; }
    void setLogicAddr(int v) { m_logicAddr = v; }
    int physicalAddr() const { return m_physicalAddr; }
    void setPhysicalAddr(int v) { m_physicalAddr = v; }
    QString name() const { return m_name; }
    void setName(const QString &v) { m_name = v; }
    QString videostream() const { return m_videostream; }
    void setVideostream(const QString &v) { m_videostream = v; }
    int aclass() const { return m_aclass; }
    void setAclass(int v) { m_aclass = v; }
    QString classDescr() const { return m_classDescr; }
    void setClassDescr(const QString &v) { m_classDescr = v; }
    QString type() const { return m_type; }
    void setType(const QString &v) { m_type = v; }
    QString typeDescr() const { return m_typeDescr; }
    void setTypeDescr(const QString &v) { m_typeDescr = v; }
    // The board counts maneuvers in two 32-bit unsigned counters; their sum needs 64 bits.
    qint64 maneveurs() const { return m_maneveurs; }
    void setManeveurs(qint64 v) { m_maneveurs = v; }
    int stateId() const { return m_stateId; }
    void setStateId(int v) { m_stateId = v; }
    int stateCategory() const { return m_stateCategory; }
    void setStateCategory(int v) { m_stateCategory = v; }
    QString stateDescr() const { return m_stateDescr; }
    void setStateDescr(const QString &v) { m_stateDescr = v; }
    int stateErrorLevel() const { return m_stateErrorLevel; }
    void setStateErrorLevel(int v) { m_stateErrorLevel = v; }
    int openingPercentage() const { return m_openingPercentage; }
    void setOpeningPercentage(int v) { m_openingPercentage = v; }
    QString fwVersion() const { return m_fwVersion; }
    void setFwVersion(const QString &v) { m_fwVersion = v; }
    int errorCode() const { return m_errorCode; }
    void setErrorCode(int v) { m_errorCode = v; }
    int errorLevel() const { return m_errorLevel; }
    void setErrorLevel(int v) { m_errorLevel = v; }
    QString errorDescr() const { return m_errorDescr; }
    void setErrorDescr(const QString &v) { m_errorDescr = v; }
    QList<int> outputs() const { return m_outputs; }
    void setOutputs(const QList<int> &v) { m_outputs = v; }

private:
    int m_id;
    int m_logicAddr;
    int m_physicalAddr;
    QString m_name;
    QString m_videostream;
    int m_aclass;
    QString m_classDescr;
    QString m_type;
    QString m_typeDescr;
    qint64 m_maneveurs = 0;
    int m_stateId = -1;
    int m_stateCategory = -1;
    QString m_stateDescr;
    int m_stateErrorLevel = -1;
    int m_openingPercentage = -1;
    QString m_fwVersion;
    int m_errorCode = 0;
    int m_errorLevel = 0;
    QString m_errorDescr;
    QList<int> m_outputs;
};
