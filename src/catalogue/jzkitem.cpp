/*
 * Reads the numbered entries of catalogue lists from XML elements, keeping each description as
 * stored text that is translated anew on each call.
 */
#include "jzkitem.h"

#include "cataloguelookup.h"

namespace JZKAttr {
int decimal(const QDomElement &element, const QString &name, int fallback)
{
    // An attribute that is present but empty skips the fallback and gives 0.
    if (!element.hasAttribute(name))
        return fallback;
    return element.attribute(name).toInt();
}
}

JZKItem::JZKItem(const QDomElement &element)
    : m_id(JZKAttr::decimal(element, QStringLiteral("Id"), 0)),
      m_value(JZKAttr::decimal(element, QStringLiteral("Value"), 0)),
      m_name(element.attribute(QStringLiteral("Name"))),
      m_description(element.attribute(QStringLiteral("Description")))
{
}

QString JZKItem::description(quint8 language) const
{
    return CatalogueLookup::current().translate(m_description, language);
}
