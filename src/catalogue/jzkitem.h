#pragma once

#include <QDomElement>
#include <QString>

// Numeric attributes of the catalogue files: decimal; an absent attribute gives the fallback,
// a malformed number 0.
namespace JZKAttr {
int decimal(const QDomElement &element, const QString &name, int fallback);
}

// One numbered, named entry of a catalogue list: a gate command, an operating mode, a language,
// or an entry of a combo control item. Gate states and errors extend it (JZKStateItem).
// A plain value owned by exactly one holder; copies are made with clone().
class JZKItem
{
public:
    JZKItem() = default;
    virtual ~JZKItem() = default;
    // Reads Id, Value, Name and Description when present; any tag is accepted. A null element
    // (a comment among combo entries) gives id 0, value 0 and empty texts.
    explicit JZKItem(const QDomElement &element);

    int id() const { return m_id; }
    int value() const { return m_value; }
    QString name() const { return m_name; }
    // The description passed through SharedData::translate for the language id.
    QString description(quint8 language) const;
    // The description as written in the catalogue (a text key or plain text).
    QString descriptionText() const { return m_description; }

    JZKItem *clone() const { return new JZKItem(*this); }

protected:
    JZKItem(const JZKItem &) = default;
    JZKItem &operator=(const JZKItem &) = delete;

private:
    int m_id = 0;
    int m_value = 0;
    QString m_name;
    QString m_description;
};
