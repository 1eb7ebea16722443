/*
 * Builds board registers and their groups from catalogue XML, then answers lookups, value changes
 * and JSON descriptions on them. A register takes its definition from its element and creates a
 * control item of its own, found through CatalogueLookup, which holds the changeable value, bounds
 * and size. A group creates and owns its registers and keeps their ids and names in lists parallel
 * to them. Cloning a group clones each register and control item, so setting a value in the copy
 * leaves the source alone.
 */
#include "jzkregister.h"

#include "cataloguelookup.h"
#include "jzkcontrolitem.h"
#include "jzkitem.h"

#include <mutex>

using Lock = std::lock_guard<std::mutex>;

JZKAccessMasks JZKAccessMasks::fromElement(const QDomElement &element)
{
    // The masks start at 0xFF, so both the early return and a failed parse leave every level
    // allowed.
    JZKAccessMasks masks;
    if (!element.hasAttribute(QStringLiteral("UserLevel")))
        return masks;
    bool ok = false;
    const uint n = element.attribute(QStringLiteral("UserLevel")).toUInt(&ok, 16);
    if (ok) {
        // The read mask is built from the write mask, so this order matters. For "0x0102", write
        // becomes 0x01 and read becomes 0x02 | 0x01 = 0x03.
        masks.write = quint8(n >> 8);
        masks.read = quint8(n) | masks.write;
    }
    return masks;
}

// This board reports its total-run counter in units of 4000 runs.
static const char *SCALED_TOTAL_REGISTER = "barro1_totalrun";
static const int SCALED_TOTAL_FACTOR = 4000;

JZKRegister::JZKRegister(const QDomElement &element)
    : m_id(JZKAttr::decimal(element, QStringLiteral("Id"), 0)),
      m_name(element.attribute(QStringLiteral("Name"))),
      m_description(element.attribute(QStringLiteral("Description"))),
      m_info(element.attribute(QStringLiteral("Info"))),
      m_mapTo(JZKAttr::decimal(element, QStringLiteral("MapTo"), -1))
{
    const JZKAccessMasks masks = JZKAccessMasks::fromElement(element);
    m_readMask = masks.read;
    m_writeMask = masks.write;
    const int controlId = JZKAttr::decimal(element, QStringLiteral("ControlItem"), 0);
    const QDomElement control = CatalogueLookup::current().controlItemElement(controlId);
    // Each register allocates its own control item, even when several name the same ControlItem
    // id, so the Size override below stays with this register.
    m_controlItem = control.isNull() ? new JZKControlItem : new JZKControlItem(control);
    if (element.hasAttribute(QStringLiteral("Size")))
        m_controlItem->setSize(JZKAttr::decimal(element, QStringLiteral("Size"), 0));
}

JZKRegister::~JZKRegister()
{
    delete m_controlItem;
}

int JZKRegister::value() const
{
    Lock locker(m_lock);
    // Without a control item the value reads as 0, the size as 1, and inRange accepts nothing.
    return m_controlItem ? m_controlItem->value() : 0;
}

int JZKRegister::size() const
{
    Lock locker(m_lock);
    return m_controlItem ? m_controlItem->size() : 1;
}

bool JZKRegister::inRange(int v) const
{
    Lock locker(m_lock);
    return m_controlItem && m_controlItem->inRange(v);
}

void JZKRegister::setValue(int v)
{
    Lock locker(m_lock);
    if (m_controlItem)
        m_controlItem->setValue(v);
}

void JZKRegister::setParams(const QByteArray &answer)
{
    Lock locker(m_lock);
    if (m_controlItem)
        m_controlItem->setParams(answer);
}

QJsonObject JZKRegister::toJson(quint8 language, bool edit) const
{
    int type, min, max, value;
    {
        // One lock covers all four reads, so the descriptor can't pair a value with bounds from a
        // different update. It is released before the text is translated and the JSON is built.
        Lock locker(m_lock);
        type = m_controlItem->type();
        min = m_controlItem->min();
        max = m_controlItem->max();
        value = m_controlItem->value();
    }
    QJsonObject o;
    o.insert(QStringLiteral("name"), m_name);
    o.insert(QStringLiteral("descr"), CatalogueLookup::current().translate(m_description, language));
    o.insert(QStringLiteral("info"), m_info);
    o.insert(QStringLiteral("edit"), edit ? QStringLiteral("true") : QStringLiteral("false"));
    o.insert(QStringLiteral("id"), QString::number(m_id));
    switch (type) {
    case JZKControlItem::TYPE_COMBO:
        o.insert(QStringLiteral("type"), QStringLiteral("combo"));
        o.insert(QStringLiteral("value"), QString::number(value));
        // Combo entries never change after loading: no lock needed to list them.
        o.insert(QStringLiteral("items"), m_controlItem->itemsJson(language));
        break;
    case JZKControlItem::TYPE_SLIDER:
        o.insert(QStringLiteral("type"), QStringLiteral("slider"));
        o.insert(QStringLiteral("value"), QString::number(value));
        o.insert(QStringLiteral("min"), QString::number(min));
        o.insert(QStringLiteral("max"), QString::number(max));
        break;
    case JZKControlItem::TYPE_SWITCH:
        o.insert(QStringLiteral("type"), QStringLiteral("switch"));
        o.insert(QStringLiteral("value"), QString::number(value));
        // A switch has no bounds of its own to show: the control item's min is its off value and
        // its max the on value.
        o.insert(QStringLiteral("off"), QString::number(min));
        o.insert(QStringLiteral("on"), QString::number(max));
        break;
    case JZKControlItem::TYPE_LABEL:
    case JZKControlItem::TYPE_NUMERIC: {
        o.insert(QStringLiteral("type"), QStringLiteral("label"));
        // Only the descriptor is scaled; value() still returns the raw counter. A raw 3 is shown
        // as 12000. The product is taken unsigned, since overflow of a signed int would be
        // undefined.
        if (m_name == QLatin1String(SCALED_TOTAL_REGISTER))
            value = int(quint32(value) * quint32(SCALED_TOTAL_FACTOR));
        o.insert(QStringLiteral("value"), QString::number(value));
        break;
    }
    // A type not listed above gives a descriptor with the common fields but no "type" or "value".
    default:
        break;
    }
    return o;
}

// Returns a new register that the caller owns.
JZKRegister *JZKRegister::clone() const
{
    JZKRegister *copy = new JZKRegister;
    copy->m_id = m_id;
    copy->m_readMask = m_readMask;
    copy->m_writeMask = m_writeMask;
    copy->m_name = m_name;
    copy->m_description = m_description;
    copy->m_info = m_info;
    copy->m_mapTo = m_mapTo;
    // The definition fields above are read without the lock because they don't change; the control
    // item does, so it is cloned under the source's lock. The copy isn't shared yet and needs no
    // locking.
    Lock locker(m_lock);
    copy->m_controlItem = m_controlItem->clone();
    return copy;
}

JZKRegisterGroup::JZKRegisterGroup(const QDomElement &element)
    : m_name(element.attribute(QStringLiteral("Name"))),
      m_description(element.attribute(QStringLiteral("Description")))
{
    // Finds Register elements at any depth below the group, in document order, which becomes the
    // index used by at().
    const QDomNodeList registers = element.elementsByTagName(QStringLiteral("Register"));
    for (int i = 0; i < registers.size(); ++i) {
        JZKRegister *reg = new JZKRegister(registers.at(i).toElement());
        m_registers.append(reg);
        // The three lists must grow together: registerById and registerByName use a position in
        // m_ids or m_names as an index into m_registers.
        m_ids.append(reg->id());
        m_names.append(reg->name());
        m_accessMask |= reg->readMask();
    }
    // With nothing to OR together the mask would stay 0 and canAccess would refuse every level.
    if (m_registers.isEmpty())
        m_accessMask = 0xFF;
}

JZKRegisterGroup::~JZKRegisterGroup()
{
    qDeleteAll(m_registers);
}

QString JZKRegisterGroup::description(quint8 language) const
{
    return CatalogueLookup::current().translate(m_description, language);
}

JZKRegister *JZKRegisterGroup::at(int index) const
{
    return index >= 0 && index < m_registers.size() ? m_registers.at(index) : nullptr;
}

JZKRegister *JZKRegisterGroup::registerById(int id) const
{
    // The first match wins, so with duplicate ids the later register is reached only by name or
    // index.
    const int i = m_ids.indexOf(id);
    return i < 0 ? nullptr : m_registers.at(i);
}

JZKRegister *JZKRegisterGroup::registerByName(const QString &name) const
{
    const int i = m_names.indexOf(name);
    return i < 0 ? nullptr : m_registers.at(i);
}

JZKRegisterGroup *JZKRegisterGroup::clone() const
{
    JZKRegisterGroup *copy = new JZKRegisterGroup;
    copy->m_name = m_name;
    copy->m_description = m_description;
    copy->m_accessMask = m_accessMask;
    copy->m_ids = m_ids;
    // The id and name lists can be copied as they are because the registers below are cloned in
    // the same order.
    copy->m_names = m_names;
    for (const JZKRegister *reg : m_registers)
        copy->m_registers.append(reg->clone());
    return copy;
}
