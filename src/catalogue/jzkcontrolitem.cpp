/*
 * Holds one control item: its type, range, current value and, for a combo, its choices. The
 * constructor fills these from XML according to the type; setParams() can later overwrite range,
 * value and size from a binary answer, while setValue() filters what it is given. The entries are
 * owned, so the destructor deletes them and clone() clones them one by one.
 */
#include "jzkcontrolitem.h"

#include "jzkitem.h"

#include <QJsonObject>

static const char *TAG = "JZKControlItem";

namespace {
// A numeric attribute that is present and not empty, else the fallback.
int boundAttribute(const QDomElement &element, const QString &name, int fallback)
{
    const QString text = element.attribute(name);
    // Text that is present but not a number gives 0, not the fallback.
    return text.isEmpty() ? fallback : text.toInt();
}

// Unsigned big-endian number of the given bytes; widths above four keep the low 32 bits.
int bigEndian(const QByteArray &bytes, int offset, int width)
{
    // The bytes 0x01 0x2C with width 2 give 1, then 1 * 256 + 44 = 300. The caller must have
    // checked that the bytes exist.
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | quint8(bytes.at(offset + i));
    return int(v);
}
}

JZKControlItem::JZKControlItem() = default;

JZKControlItem::JZKControlItem(const QDomElement &element)
    : m_id(JZKAttr::decimal(element, QStringLiteral("Id"), 0))
{
    const QString type = element.attribute(QStringLiteral("Type"));
    if (type == QLatin1String("combo")) {
        m_type = TYPE_COMBO;
        // The range starts reversed so that the first entry sets both ends: entries 3, 7 and 5
        // give 3 to 7, and the value starts at 3.
        m_min = 65535;
        m_max = 0;
        for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
            JZKItem *entry = new JZKItem(n.toElement());
            m_min = qMin(m_min, entry->value());
            m_max = qMax(m_max, entry->value());
            m_entries.append(entry);
        }
        m_value = m_min;
    } else if (type == QLatin1String("slider") || type == QLatin1String("switch")) {
        const bool slider = type == QLatin1String("slider");
        m_type = slider ? TYPE_SLIDER : TYPE_SWITCH;
        // A switch keeps its Off value as minimum and its On value as maximum. Without attributes
        // a slider runs from 0 to 100 and a switch from 0 to 1.
        m_min = boundAttribute(element, slider ? QStringLiteral("Min") : QStringLiteral("Off"), 0);
        m_max = boundAttribute(element, slider ? QStringLiteral("Max") : QStringLiteral("On"), slider ? 100 : 1);
        m_value = boundAttribute(element, QStringLiteral("Value"), m_min);
    } else if (type == QLatin1String("label")) {
        m_type = TYPE_LABEL;
    } else if (type == QLatin1String("numeric")) {
        // Bounded 0..1 as the format defines it, unlike the default numeric item.
        m_max = 1;
        m_value = boundAttribute(element, QStringLiteral("Value"), m_min);
    }
}

JZKControlItem::~JZKControlItem()
{
    qDeleteAll(m_entries);
}

QString JZKControlItem::typeName() const
{
    switch (m_type) {
    case TYPE_COMBO: return QStringLiteral("combo");
    case TYPE_SLIDER: return QStringLiteral("slider");
    case TYPE_SWITCH: return QStringLiteral("switch");
    default: return QStringLiteral("label");
    }
}

const JZKItem *JZKControlItem::entryAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index) : nullptr;
}

void JZKControlItem::setValue(int v)
{
    // -1 is accepted even outside the range; any other value that fails inRange() is dropped and
    // the old one stays.
    if (v == -1 || inRange(v))
        m_value = v;
}

void JZKControlItem::setSize(int n)
{
    // The unsigned cast turns negative numbers into huge ones, so one comparison covers both ends:
    // 4 stays 4, while 9 and -1 become 1.
    m_size = quint32(n) <= 8 ? quint8(n) : 1;
}

void JZKControlItem::setParams(const QByteArray &answer)
{
    if (answer.size() < 6) {
        qWarning("[%s]: setParams, invalid lenght!", TAG);
        return;
    }
    const quint8 flags = quint8(answer.at(4));
    const int width = quint8(answer.at(5));
    m_size = quint8(width);
    const bool hasMin = flags & 0x10;
    const bool hasMax = flags & 0x08;
    // The value is always counted, the bounds only if flagged. Flags 0x18 with width 2 announce
    // three numbers, so 6 + 2 * 3 = 12 bytes are needed: minimum at 6, maximum at 8, value at 10.
    const int announced = 1 + (hasMin ? 1 : 0) + (hasMax ? 1 : 0);
    if (answer.size() < 6 + width * announced)
        return;
    int offset = 6;
    if (hasMin) {
        m_min = bigEndian(answer, offset, width);
        offset += width;
    }
    if (hasMax) {
        m_max = bigEndian(answer, offset, width);
        offset += width;
    }
    m_value = bigEndian(answer, offset, width);
}

QJsonArray JZKControlItem::itemsJson(quint8 language) const
{
    QJsonArray items;
    if (m_type != TYPE_COMBO)
        return items;
    for (const JZKItem *entry : m_entries) {
        QJsonObject o;
        // The id is the entry's value written as text, not its position in the list.
        o.insert(QStringLiteral("id"), QString::number(entry->value()));
        o.insert(QStringLiteral("name"), entry->description(language));
        items.append(o);
    }
    return items;
}

JZKControlItem *JZKControlItem::clone() const
{
    JZKControlItem *copy = new JZKControlItem;
    copy->m_id = m_id;
    copy->m_type = m_type;
    copy->m_min = m_min;
    copy->m_max = m_max;
    copy->m_value = m_value;
    copy->m_size = m_size;
    for (const JZKItem *entry : m_entries)
        copy->m_entries.append(entry->clone());
    return copy;
}
