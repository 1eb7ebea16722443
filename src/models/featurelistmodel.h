#pragma once

#include <QVariantList>

#include "listmodel.h"

// One feature of the current automation's board type (commands, settings, users, ...).
class Feature : public QObject
{
    Q_OBJECT

public:
    Feature(const QString &name, const QString &minFwVer, bool supported, QObject *parent = nullptr)
        : QObject(parent), m_name(name), m_minFwVer(minFwVer), m_supported(supported)
    {
    }

    QString name() const { return m_name; }
    void setName(const QString &v) { m_name = v; }
    QString minFwVer() const { return m_minFwVer; }
    void setMinFwVer(const QString &v) { m_minFwVer = v; }
    bool supported() const { return m_supported; }
    void setSupported(bool v) { m_supported = v; }

    // The translated description of a known feature; empty for any other name.
    QString descr() const;
    // The icon's file name, relative to the image folder, with "_disabled" while unsupported;
    // empty for an unknown feature.
    QString icon() const;

    // Whether a feature of that name may be used before the firmware version is known.
    static bool supportedByDefault(const QString &name);

private:
    QString m_name;
    QString m_minFwVer;
    bool m_supported;
};

// The features of the current automation: the automation's menu.
class FeatureListModel : public ItemListModel<Feature>
{
    Q_OBJECT

public:
    enum Roles { NameRole = FirstRole, MinFwVerRole, SupportedRole, DescrRole, IconRole };

    using ItemListModel::ItemListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row from the "features" list of a features answer; the flags start at each
    // feature's default.
    void setFeatures(const QVariantList &elements);

    // Sets each feature's flag from whether the firmware version reaches its minimum version.
    void updateSupportByFwVersion(const QString &fwVersion);

    // The flag of the first feature with exactly that name; false when there is none.
    Q_INVOKABLE bool isFeatureSupported(const QString &name) const;
};
