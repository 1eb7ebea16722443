#pragma once

#include "listmodel.h"
#include "setting.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class SettingItemListModel;

// One settings page or one form: settings shown row by row, and the values the user changed and
// has not sent yet (the to-be-saved map), which become the parameters of a save request.
//
// What enters the to-be-saved map must be safe to put into a request: a name made of letters,
// digits and underscores, starting with a letter or an underscore, and an integer value (a
// model of free text values, such as the serial port form, takes any value). Anything else is
// refused and logged. Names and values are percent-encoded in the string, so whatever a value
// holds it stays one parameter's value.
class SettingListModel : public ItemListModel<Setting>
{
    Q_OBJECT
    Q_PROPERTY(QString toBeSavedStr READ getToBeSavedStr NOTIFY toBeSavedChanged)

public:
    enum Roles {
        IdRole = FirstRole,
        NameRole,
        TypeRole,
        DescrRole,
        InfoRole,
        EditRole,
        MaskedRole,
        NumericRole,
        ValueRole,
        MaxRole,
        MinRole,
        OnRole,
        OffRole,
        SeparatorRole,
        MaxlenRole,
    };

    explicit SettingListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new setting built from a setting map; the caller owns it.
    static Setting *createSetting(const QVariantMap &map);

    Q_INVOKABLE QVariantMap getById(int id) const;
    Q_INVOKABLE SettingItemListModel *items(int row, int index) const;
    Q_INVOKABLE SettingItemListModel *itemsById(int id, int index) const;
    Q_INVOKABLE QString itemsDescr(int row, int index) const;

    // Changes the value of the first row with the id whose value differs (or, with a part index,
    // whose value is made of separated parts: then only that part is replaced).
    Q_INVOKABLE bool update(int id, const QString &newValue, bool setToBeSaved, int itemSeparatorIndex);
    Q_INVOKABLE bool update(int id, const QString &newValue, bool setToBeSaved);
    Q_INVOKABLE bool update(int id, const QString &newValue);
    Q_INVOKABLE bool updateDescr(int id, const QString &newDescr);
    Q_INVOKABLE bool setEditable(int row, bool edit);
    Q_INVOKABLE bool setValue(int row, const QString &newValue);

    Q_INVOKABLE void clearToBeSavedMap();
    Q_INVOKABLE void toBeSaved(const QString &key, const QString &value);
    Q_INVOKABLE void notToBeSaved(const QString &key);
    Q_INVOKABLE QString getToBeSavedStr() const;
    const QMap<QString, QString> &toBeSavedMap() const { return m_toBeSaved; }
    // The rows' settings (items() is the entry-model lookup here).
    const QList<Setting *> &settings() const { return ItemListModel<Setting>::items(); }

    // A row's edit flag and bounds.
    struct Limits
    {
        bool edit = false;
        int min = 0;
        int max = 0;
    };
    // What the row was given when it was made, before any dependency rule changed it: whether
    // the session may write it and the register's own bounds. Default limits for a row out of
    // range.
    Limits declaredLimits(int row) const;
    // The edit flag and bounds of each row, in row order, were the rows to hold values (by id; a
    // row whose id is not among them keeps its own value): the dependency rules run on those
    // values over the declared limits. Nothing of the rows changes. A row made read-only stays
    // so whatever the rules say.
    QList<Limits> limitsFor(const QHash<int, QString> &values) const;

    Q_INVOKABLE void handleAllDepends(bool emitDataChanged);
    Q_INVOKABLE void handleAllDepends() { handleAllDepends(false); }
    Q_INVOKABLE bool handleDepend(int row, const QString &newValue);

    void setSettings(const QVariantList &settings, const QString &sectionType);
    QString sectionType() const { return m_sectionType; }
    // notify is kept for the callers' sake: the new row is always announced, so that no view
    // ever holds rows it was not told about.
    void appendSetting(const QVariantMap &map, bool notify);
    void prependSetting(const QVariantMap &map, bool notify);
    bool removeSettingAt(int row);
    bool updateItems(int id, const QString &newValue, const QVariantList &items, int partIndex);
    bool updateFromList(const QVariantList &values, bool mark);

    // A decimal integer as the board takes it: digits with an optional leading minus, no
    // blanks, no plus sign.
    static bool isIntegerText(const QString &value);
    // Whether the to-be-saved values may be any text rather than integers only (off by default).
    void setTextValuesAllowed(bool allowed) { m_textValuesAllowed = allowed; }

signals:
    void toBeSavedChanged(const QString &toBeSavedStr);

private:
    int rowOfId(int id) const;
    // Why name = value may not be saved; the empty text when it may.
    QString refusal(const QString &name, const QString &value) const;

    QString m_sectionType;
    QMap<QString, QString> m_toBeSaved;
    bool m_textValuesAllowed = false;
};
