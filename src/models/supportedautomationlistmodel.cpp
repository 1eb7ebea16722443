#include "supportedautomationlistmodel.h"

#include <QDebug>

#include "automation.h"
#include "genericutils.h"

namespace {
const char TAG[] = "SupportedAutomationListModel";
}

// The catalogue is compiled into this library; a static library's resources must be registered
// by name, or the linker leaves them out. (Outside any namespace, as the registration requires.)
static void registerModelResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(jzkmodels);
        return true;
    }();
    Q_UNUSED(done);
}

const char SupportedAutomationListModel::ResourcePath[] = ":/files/zantor_jzk_automations.json";

QVariant SupportedAutomationListModel::data(const QModelIndex &index, int role) const
{
    const SupportedAutomation *s = itemOf(index);
    if (!s)
        return QVariant();
    switch (role) {
    case ClassRole: return s->aclass();
    case ClassIconRole: return Automation::classIconPath(s->aclass());
    case SerieRole: return s->serie();
    case MotorRole: return s->motor();
    case BoardRole: return s->board();
    case BoardAliasRole: return s->boardAlias();
    case BoardPosRole: return s->boardPos();
    case MmRole: return s->mm();
    case RseRole: return s->rse();
    default: return QVariant();
    }
}

QHash<int, QByteArray> SupportedAutomationListModel::roleNames() const
{
    return numberedRoles({"el_class", "el_class_icon", "el_serie", "el_motor", "el_board", "el_board_alias",
                          "el_board_pos", "el_mm", "el_rse"});
}

bool SupportedAutomationListModel::loadFromResource()
{
    registerModelResources();
    return loadFromFile(QString::fromLatin1(ResourcePath));
}

bool SupportedAutomationListModel::loadFromFile(const QString &path)
{
    QVariantMap catalogue;
    if (!GenericUtils::readJsonFile(path, catalogue))
        return false;
    // A value that is no list gives an empty one.
    setSupportedAutomations(catalogue.value(QStringLiteral("automations")).toList());
    return true;
}

void SupportedAutomationListModel::setSupportedAutomations(const QVariantList &elements)
{
    QList<SupportedAutomation *> rows;
    for (const QVariant &element : elements) {
        const QVariantMap m = element.toMap();
        const int aclass = m.value(QStringLiteral("class")).toInt();
        const QString serie = m.value(QStringLiteral("serie")).toString();
        qDebug("[%s]: Added SUPPORTED automation class=%i, serie=%s", TAG, aclass, qUtf8Printable(serie));
        rows << new SupportedAutomation(aclass, serie, m.value(QStringLiteral("motor")).toString(),
                                        m.value(QStringLiteral("board")).toString(),
                                        m.value(QStringLiteral("board_alias")).toString(),
                                        m.value(QStringLiteral("board_pos")).toInt(),
                                        m.value(QStringLiteral("mm")).toBool(),
                                        m.value(QStringLiteral("rse")).toBool());
    }
    fill(rows);
}

int SupportedAutomationListModel::getIndexByBoardAlias(const QString &boardAlias) const
{
    return findRow([&boardAlias](const SupportedAutomation *s) { return s->boardAlias() == boardAlias; });
}
