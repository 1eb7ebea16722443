#include "boarduser.h"

#include "automation.h"

#include <QVector>

namespace {

struct ModelGroup
{
    int codeType;
    QStringList models;
};

// What the board-user form offers for each code type, first entry the default model.
const QVector<ModelGroup> &offeredModels()
{
    static const QVector<ModelGroup> table = {
        {BoardUser::CODE_TYPE_QOVA, {"BELMO", "CORVIN", "DUSKO", "EMBERO"}},
        {BoardUser::CODE_TYPE_ARDEN_QOVA, {"ARDEN"}},
        {BoardUser::CODE_TYPE_KEYBOARD, {"TXK-17", "TXK-18", "TXK-19"}},
        {BoardUser::CODE_TYPE_TRANSPONDER, {"TXK-24"}},
        {BoardUser::CODE_TYPE_REX,
         {"TXK-01", "TXK-02", "TXK-03", "TXK-04", "TXK-05", "TXK-06", "TXK-07", "TXK-08", "TXK-09",
          "TXK-10", "TXK-11", "TXK-12", "TXK-36", "TXK-35", "TXK-34", "TXK-33", "TXK-32", "TXK-31",
          "TXK-20"}},
        {BoardUser::CODE_TYPE_NIV, {"TXK-01", "TXK-02", "TXK-07", "TXK-08", "TXK-21", "TXK-20"}},
        {BoardUser::CODE_TYPE_ROLLING,
         {"TXK-13", "TXK-14", "TXK-15", "TXK-16", "TXK-30", "TXK-29", "TXK-28", "TXK-27", "TXK-26",
          "TXK-25"}},
        {BoardUser::CODE_TYPE_DYVO, {"TXK-22", "TXK-23"}},
    };
    return table;
}

// The code type a QR batch's model name announces, tried in this order: a model sold for both
// REX and NIV boards is a REX transmitter.
const QVector<ModelGroup> &modelLookupOrder()
{
    static const QVector<ModelGroup> table = {
        {BoardUser::CODE_TYPE_ROLLING, {"TXK-13", "TXK-14", "TXK-15", "TXK-16"}},
        {BoardUser::CODE_TYPE_REX,
         {"TXK-01", "TXK-02", "TXK-03", "TXK-04", "TXK-05", "TXK-06", "TXK-07", "TXK-08", "TXK-09",
          "TXK-10", "TXK-11", "TXK-12", "TXK-20"}},
        {BoardUser::CODE_TYPE_NIV, {"TXK-01", "TXK-02", "TXK-07", "TXK-08", "TXK-21", "TXK-20"}},
        {BoardUser::CODE_TYPE_DYVO, {"TXK-22", "TXK-23"}},
        {BoardUser::CODE_TYPE_KEYBOARD, {"TXK-17", "TXK-18", "TXK-19"}},
        {BoardUser::CODE_TYPE_TRANSPONDER, {"TXK-24"}},
        {BoardUser::CODE_TYPE_QOVA, {"BELMO", "CORVIN", "DUSKO", "EMBERO"}},
        {BoardUser::CODE_TYPE_ARDEN_QOVA, {"ARDEN"}},
    };
    return table;
}

const ModelGroup *offeredGroup(int codeType)
{
    for (const ModelGroup &group : offeredModels()) {
        if (group.codeType == codeType)
            return &group;
    }
    return nullptr;
}

} // namespace

BoardUser::BoardUser(int memPos, int state, int mode, int codeType, const QString &codeTypeDescr,
                     const QString &code, const QString &name, const QString &shortName,
                     bool selected, QObject *parent)
    : QObject(parent)
    , m_memPos(memPos)
    , m_state(state)
    , m_mode(mode)
    , m_codeType(codeType)
    , m_codeTypeDescr(codeTypeDescr)
    , m_code(code)
    , m_name(name)
    , m_shortName(shortName)
    , m_selected(selected)
{
}

QString BoardUser::codeShown() const
{
    if (m_codeType != CODE_TYPE_KEYBOARD)
        return m_code;
    QString shown = m_code;
    shown.remove(QLatin1Char('0'));
    shown.replace(QLatin1Char('A'), QLatin1Char('0'), Qt::CaseInsensitive);
    return shown;
}

QString BoardUser::codeTypeName() const
{
    return codeTypeName(m_codeType);
}

QString BoardUser::codeTypeName(int codeType)
{
    switch (codeType) {
    case CODE_TYPE_QOVA:
        return QStringLiteral("QOVA");
    case CODE_TYPE_ARDEN_QOVA:
        return QStringLiteral("ARDEN QOVA");
    case CODE_TYPE_KEYBOARD:
        return tr("Tastiera");
    case CODE_TYPE_TRANSPONDER:
        return tr("Tag");
    case CODE_TYPE_REX:
        return QStringLiteral("REX");
    case CODE_TYPE_NIV:
        return QStringLiteral("NIV");
    case CODE_TYPE_ROLLING:
        return QStringLiteral("Rolling code");
    case CODE_TYPE_DYVO:
        return QStringLiteral("Dyvo");
    default:
        return QString();
    }
}

QString BoardUser::defaultTransmitterModel(int codeType)
{
    switch (codeType) {
    case CODE_TYPE_KEYBOARD:
        return QStringLiteral("TXK-19");
    case CODE_TYPE_ROLLING:
        return QStringLiteral("TXK-15");
    default:
        break;
    }
    const ModelGroup *group = offeredGroup(codeType);
    return group ? group->models.first() : QString();
}

QStringList BoardUser::modelsByCodeType(int codeType)
{
    const ModelGroup *group = offeredGroup(codeType);
    return group ? group->models : QStringList();
}

int BoardUser::codeTypeForModel(const QString &modelName)
{
    for (const ModelGroup &group : modelLookupOrder()) {
        if (group.models.contains(modelName))
            return group.codeType;
    }
    // Offered by the form but in no lookup group: these have always been taken as rolling codes.
    for (const ModelGroup &group : offeredModels()) {
        if (group.models.contains(modelName))
            return CODE_TYPE_ROLLING;
    }
    return -1;
}

bool BoardUser::isCodeTypeAllowed(int automationClass, int codeType)
{
    if (automationClass == Automation::SHUTTER)
        return codeType == CODE_TYPE_REX || codeType == CODE_TYPE_ROLLING;
    return true;
}
