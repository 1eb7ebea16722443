/*
 * Builds a catalogue state item, cutting both numbers to a byte: 300 becomes 44.
 */
#include "jzkstateitem.h"

JZKStateItem::JZKStateItem(const QDomElement &element)
    : JZKItem(element),
      m_errorLevel(JZKAttr::decimal(element, QStringLiteral("ErrorLevel"), 0) & 0xFF),
      m_statusCategory(JZKAttr::decimal(element, QStringLiteral("StatusCategory"), 0) & 0xFF)
{
}
