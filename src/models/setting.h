#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class SettingItemListModel;

// One row of a settings page or of a form: a board register or a field built in code. A choice
// setting (combo or multi-select) owns one entry model per value part.
class Setting : public QObject
{
    Q_OBJECT

public:
    // The kinds of control. The only place their numbers are written: a setting map names a type
    // by its enumerator in lower case, and the pages read the numbers from this registered type;
    // qml/delegates/settingDelegates.js says which delegate shows each type.
    enum SettingType {
        LABEL = 0,
        LABEL_NO_VALUE = 1,
        SLIDER = 2,
        COMBO = 3,
        BUTTON = 4,
        TEXTEDIT = 5,
        SWITCH = 6,
        MULTI_SELECT = 7,
    };
    Q_ENUM(SettingType)

    // itemLists: one list of item maps per value part; kept (with itemDescrs) only for a combo
    // or a multi-select. Note that on comes before off here.
    Setting(int id, const QString &name, int type, const QString &descr, const QString &info, bool edit,
            bool masked, bool numeric, const QString &value, int max, int min, int on, int off, int maxlen,
            const QList<QVariantList> &itemLists, const QStringList &itemDescrs, const QString &separator,
            QObject *parent = nullptr);
    ~Setting() override;

    // The type value of a "type" text, the enumerator's name in lower case (exact match); -1 for
    // any other text.
    static int typeFromString(const QString &text);
    // The "type" text of a type, as a setting map names it: the enumerator's name in lower case;
    // the empty text for a value that is no enumerator. The forms built in code name their types
    // with it, so a map and the enum cannot disagree.
    static QString typeName(SettingType type);
    // The types whose setting keeps choice lists (item models) from its map. The model needs this
    // before any view exists; the type table of the pages (settingDelegates.js) says the same in
    // each row's "choices", and a test holds the two together for every enumerator.
    static bool hasItems(int type) { return type == COMBO || type == MULTI_SELECT; }

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    QString descr() const { return m_descr; }
    void setDescr(const QString &descr) { m_descr = descr; }
    QString info() const { return m_info; }
    void setInfo(const QString &info) { m_info = info; }
    bool edit() const { return m_edit; }
    void setEdit(bool edit) { m_edit = edit; }
    bool masked() const { return m_masked; }
    void setMasked(bool masked) { m_masked = masked; }
    bool numeric() const { return m_numeric; }
    void setNumeric(bool numeric) { m_numeric = numeric; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }
    int max() const { return m_max; }
    void setMax(int max) { m_max = max; }
    int min() const { return m_min; }
    void setMin(int min) { m_min = min; }
    int off() const { return m_off; }
    void setOff(int off) { m_off = off; }
    int on() const { return m_on; }
    void setOn(int on) { m_on = on; }
    int maxlen() const { return m_maxlen; }
    void setMaxlen(int maxlen) { m_maxlen = maxlen; }
    QString separator() const { return m_separator; }
    void setSeparator(const QString &separator) { m_separator = separator; }
    const QList<SettingItemListModel *> &itemModels() const { return m_itemModels; }
    void setItemModels(const QList<SettingItemListModel *> &models);
    QStringList itemDescrs() const { return m_itemDescrs; }
    void setItemDescrs(const QStringList &descrs) { m_itemDescrs = descrs; }

    // The entry model of value part k; null when there is none.
    SettingItemListModel *itemModel(int k) const { return k >= 0 && k < m_itemModels.size() ? m_itemModels.at(k) : nullptr; }
    // The description of part k; the empty text when there is none.
    QString itemDescr(int k) const { return k >= 0 && k < m_itemDescrs.size() ? m_itemDescrs.at(k) : QString(); }

    // The value as a log may show it: hidden for a masked setting (a PIN, a password).
    QString loggableValue(const QString &value) const;

    // The edit flag and bounds the setting was made with: what the session may write and the
    // register's own bounds, whatever a dependency rule has set since.
    bool declaredEdit() const { return m_declaredEdit; }
    int declaredMin() const { return m_declaredMin; }
    int declaredMax() const { return m_declaredMax; }

private:
    int m_id;
    QString m_name;
    int m_type;
    QString m_descr;
    QString m_info;
    bool m_edit;
    bool m_masked;
    bool m_numeric;
    QString m_value;
    int m_max;
    int m_min;
    int m_off;
    int m_on;
    int m_maxlen;
    QString m_separator;
    QList<SettingItemListModel *> m_itemModels;
    QStringList m_itemDescrs;
    const bool m_declaredEdit;
    const int m_declaredMax;
    const int m_declaredMin;
};
