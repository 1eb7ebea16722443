#pragma once

#include "jzkitem.h"

// A gate state or gate error of the catalogue: an item with an error level and a status
// category (both 0..255, the low 8 bits of the attribute; 0 when absent or not a number).
class JZKStateItem : public JZKItem
{
public:
    explicit JZKStateItem(const QDomElement &element);

    int errorLevel() const { return m_errorLevel; }
    int statusCategory() const { return m_statusCategory; }

private:
    int m_errorLevel = 0;
    int m_statusCategory = 0;
};
