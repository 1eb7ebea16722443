#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QJsonArray>
#include <QList>
#include <QString>

class JZKItem;

// How a register value (or a feature's mode) is bounded and presented.
// No lock of its own: a register's control item is used only under that register's lock,
// a feature's control item is read-only after loading.
class JZKControlItem
{
public:
    enum Type {
        TYPE_COMBO = 0,
        TYPE_SLIDER = 1,
        TYPE_SWITCH = 2,
        TYPE_LABEL = 3,
        TYPE_NUMERIC = 4,
    };

    // The default control item: numeric, bounds 0..255, value 0, size 1, no entries.
    JZKControlItem();
    // Built from a ControlItem element of the catalogue.
    explicit JZKControlItem(const QDomElement &element);
    ~JZKControlItem();
    JZKControlItem(const JZKControlItem &) = delete;
    JZKControlItem &operator=(const JZKControlItem &) = delete;

    int id() const { return m_id; }
    int type() const { return m_type; }
    // "combo", "slider", "switch"; "label" for labels and numeric items.
    QString typeName() const;
    int min() const { return m_min; }
    int max() const { return m_max; }
    int value() const { return m_value; }
    quint8 size() const { return m_size; }
    int entryCount() const { return m_entries.size(); }
    const JZKItem *entryAt(int index) const;

    bool inRange(int v) const { return m_min <= v && v <= m_max; }
    // Stores v when it lies within the bounds, and always when it is -1.
    void setValue(int v);
    // Stores n when it is 0..8, else 1.
    void setSize(int n);
    // Takes size, bounds and value from a register-read answer payload: byte 4 flags
    // (0x10 lower bound follows, 0x08 upper bound follows), byte 5 the width n, then the
    // flagged bounds and the value, n bytes each, most significant first.
    void setParams(const QByteArray &answer);

    // For a combo, [{"id": entry value, "name": translated entry description}, ...];
    // an empty array for any other type.
    QJsonArray itemsJson(quint8 language) const;

    JZKControlItem *clone() const;

private:
    int m_id = 0;
    int m_type = TYPE_NUMERIC;
    int m_min = 0;
    int m_max = 255;
    int m_value = 0;
    quint8 m_size = 1;
    QList<JZKItem *> m_entries;
};
