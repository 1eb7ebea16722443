/*
 * Builds the automation's menu by joining the reported feature names with a fixed table of
 * descriptions, icons and default flags. setFeatures() creates the rows with the default flags,
 * and updateSupportByFwVersion() then corrects them for a firmware version. A later setFeatures()
 * puts the defaults back, so the update has to follow each fill.
 */
#include "featurelistmodel.h"

#include <QDebug>

#include "genericutils.h"

namespace {
const char TAG[] = "FeatureListModel";

struct KnownFeature
{
    const char *name;
    const char *descr;   // Italian source text, context Feature
    const char *iconBase;
    bool supportedByDefault;
};

// Entries are found by name, so their order here has no effect; the rows follow the list given to
// setFeatures().
const KnownFeature Features[] = {
    {"commands", QT_TRANSLATE_NOOP("Feature", "Comandi"), "commands_big", true},
    {"settings", QT_TRANSLATE_NOOP("Feature", "Configurazione"), "settings_big", true},
    {"users", QT_TRANSLATE_NOOP("Feature", "Gestione utenti"), "users_big", false},
    {"timers", QT_TRANSLATE_NOOP("Feature", "Temporizzazioni"), "timers_big2", false},
    {"password", QT_TRANSLATE_NOOP("Feature", "PIN"), "security_big2", false},
    {"fwUpgrade", QT_TRANSLATE_NOOP("Feature", "Aggiornamento FW"), "upgrade_big", false},
    {"safetyInputs", QT_TRANSLATE_NOOP("Feature", "Stato sicurezze"), "safety_big", true},
    {"commandInputs", QT_TRANSLATE_NOOP("Feature", "Stato ingressi di comando"), "input_big", true},
    {"errorsList", QT_TRANSLATE_NOOP("Feature", "Lista errori"), "warning_big", true},
};

const KnownFeature *known(const QString &name)
{
    // The match is exact and case-sensitive. The result points into the static table, so callers
    // must not delete it.
    for (const KnownFeature &f : Features) {
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}
} // namespace

QString Feature::descr() const
{
    const KnownFeature *f = known(m_name);
    // tr() looks up under the class name Feature, the same context the table's texts are marked
    // with.
    return f ? tr(f->descr) : QString();
}

QString Feature::icon() const
{
    const KnownFeature *f = known(m_name);
    if (!f)
        return QString();
    // "users" gives "users_big.png" while supported and "users_big_disabled.png" while not, so
    // both images are needed for each table entry.
    return QLatin1String(f->iconBase) + (m_supported ? QString() : QStringLiteral("_disabled"))
           + QStringLiteral(".png");
}

bool Feature::supportedByDefault(const QString &name)
{
    const KnownFeature *f = known(name);
    return f && f->supportedByDefault;
}

QVariant FeatureListModel::data(const QModelIndex &index, int role) const
{
    const Feature *f = itemOf(index);
    if (!f)
        return QVariant();
    switch (role) {
    case NameRole: return f->name();
    case MinFwVerRole: return f->minFwVer();
    case SupportedRole: return f->supported();
    case DescrRole: return f->descr();
    case IconRole: return f->icon();
    default: return QVariant();
    }
}

QHash<int, QByteArray> FeatureListModel::roleNames() const
{
    return numberedRoles({"el_name", "el_min_fw_ver", "el_supported", "el_descr", "el_icon"});
}

void FeatureListModel::setFeatures(const QVariantList &elements)
{
    QList<Feature *> rows;
    for (const QVariant &element : elements) {
        const QVariantMap m = element.toMap();
        const QString name = m.value(QStringLiteral("name")).toString();
        qDebug("[%s]: Added feature \"%s\"", TAG, qUtf8Printable(name));
        // A name outside the table still gets a row, unsupported and with an empty description and
        // icon. A missing minimum version becomes an empty text.
        rows << new Feature(name, m.value(QStringLiteral("minFwVer")).toString(), Feature::supportedByDefault(name));
    }
    fill(rows);
}

void FeatureListModel::updateSupportByFwVersion(const QString &fwVersion)
{
    for (int row = 0; row < count(); ++row) {
        Feature *f = itemAt(row);
        // Positive when the firmware is newer than the minimum, 0 when equal; an empty minimum
        // never makes a feature unsupported.
        const bool reached = f->minFwVer().isEmpty() || GenericUtils::compareVersion(f->minFwVer(), fwVersion) >= 0;
        // Only a flag that flips is signalled, so a second call with the same version emits
        // nothing. Flags can go either way: "users" without a minimum version turns from its
        // default false to true here.
        if (reached == f->supported())
            continue;
        f->setSupported(reached);
        // The icon is derived from the flag, so the whole row is announced rather than the flag's
        // role alone.
        rowChanged(row);
    }
}

bool FeatureListModel::isFeatureSupported(const QString &name) const
{
    // Without a match findRow() gives -1, for which itemAt() gives null, and the result is false.
    const Feature *f = itemAt(findRow([&name](const Feature *f) { return f->name() == name; }));
    return f && f->supported();
}
