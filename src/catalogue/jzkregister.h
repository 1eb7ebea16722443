#pragma once

#include <QDomElement>
#include <QJsonObject>
#include <QList>
#include <mutex>
#include <QString>
#include <QStringList>

class JZKControlItem;

// Access masks of registers and board features: the attribute UserLevel "0xWWRR" ("0x"
// optional). The write mask is WW, the read mask WW | RR, so whoever may write may read.
// An absent attribute, or one that is not a hexadecimal number, allows every level (0xFF, 0xFF).
struct JZKAccessMasks
{
    quint8 read = 0xFF;
    quint8 write = 0xFF;

    static JZKAccessMasks fromElement(const QDomElement &element);
};

// One board setting of a board type.
// Definition fields (id, masks, texts, MapTo) are fixed after loading and read without a lock.
// The control item's value, bounds and size change through setValue/setParams on a device's
// copy while request threads describe the same register: every access to them takes the
// register's own lock (a leaf lock; a standard mutex, so thread checkers see it).
class JZKRegister
{
public:
    // The control item is looked up by its ControlItem id through SharedData::instance();
    // an unknown id gives the default control item.
    explicit JZKRegister(const QDomElement &element);
    ~JZKRegister();
    JZKRegister(const JZKRegister &) = delete;
    JZKRegister &operator=(const JZKRegister &) = delete;

    int id() const { return m_id; }
    quint8 readMask() const { return m_readMask; }
    quint8 writeMask() const { return m_writeMask; }
    QString name() const { return m_name; }
    QString descriptionText() const { return m_description; }
    QString info() const { return m_info; }
    int mapTo() const { return m_mapTo; }

    int value() const;
    int size() const;
    bool inRange(int v) const;
    bool canRead(quint8 mask) const { return (m_readMask & mask) != 0; }
    bool canWrite(quint8 mask) const { return (m_writeMask & mask) != 0; }

    void setValue(int v);
    void setParams(const QByteArray &answer);

    // The setting descriptor: every value a JSON string.
    QJsonObject toJson(quint8 language, bool edit) const;

    JZKRegister *clone() const;

private:
    JZKRegister() = default;

    int m_id = 0;
    quint8 m_readMask = 0xFF;
    quint8 m_writeMask = 0xFF;
    QString m_name;
    QString m_description;
    QString m_info;
    JZKControlItem *m_controlItem = nullptr;
    int m_mapTo = -1;
    mutable std::mutex m_lock;
};

// A named group of registers of a board type; owns its registers.
class JZKRegisterGroup
{
public:
    explicit JZKRegisterGroup(const QDomElement &element);
    ~JZKRegisterGroup();
    JZKRegisterGroup(const JZKRegisterGroup &) = delete;
    JZKRegisterGroup &operator=(const JZKRegisterGroup &) = delete;

    QString name() const { return m_name; }
    QString description(quint8 language) const;
    QString descriptionText() const { return m_description; }
    // OR of the read masks of its registers; 0xFF for a group without registers.
    quint8 accessMask() const { return m_accessMask; }

    int count() const { return m_registers.size(); }
    JZKRegister *at(int index) const;
    bool canAccess(quint8 mask) const { return (m_accessMask & mask) != 0; }

    bool hasRegisterId(int id) const { return m_ids.contains(id); }
    JZKRegister *registerById(int id) const;
    bool hasRegisterName(const QString &name) const { return m_names.contains(name); }
    JZKRegister *registerByName(const QString &name) const;

    JZKRegisterGroup *clone() const;

private:
    JZKRegisterGroup() = default;

    QString m_name;
    QString m_description;
    quint8 m_accessMask = 0;
    QList<JZKRegister *> m_registers;
    QList<int> m_ids;
    QStringList m_names;
};
