/*
 * Stores the identity given at construction and maps an automation's class number to its image.
 */
#include "automation.h"

// Only the identity is set here; the live status keeps the header's defaults, so state values of
// -1 mean that no answer has come in yet.
Automation::Automation(int id, int logicAddr, int physicalAddr, const QString &name,
                       const QString &videostream, int aclass, const QString &classDescr,
                       const QString &type, const QString &typeDescr, QObject *parent)
    : QObject(parent),
      m_id(id),
      m_logicAddr(logicAddr),
      m_physicalAddr(physicalAddr),
      m_name(name),
      m_videostream(videostream),
      m_aclass(aclass),
      m_classDescr(classDescr),
      m_type(type),
      m_typeDescr(typeDescr)
{
}

// Takes a plain int because the number comes from outside data: 11 gives the automatic door image,
// while 5 matches no class and gives an empty string.
QString Automation::classIconPath(int aclass)
{
    switch (aclass) {
    case SLIDING_GATE: return QStringLiteral("Orbilink/device-slidinggate.png");
    case SWING_GATE: return QStringLiteral("Orbilink/device-swinggate.png");
    case TILTING_DOOR: return QStringLiteral("Orbilink/device-garage.png");
    case BARRIER: return QStringLiteral("Orbilink/device-barrier.png");
    case AUTOMATIC_DOOR: return QStringLiteral("Orbilink/device-automaticdoor.png");
    case TURNSTILE: return QStringLiteral("Orbilink/device-turnstile.png");
    case SHUTTER: return QStringLiteral("Orbilink/device-shutter.png");
    case IO: return QStringLiteral("Orbilink/device-io.png");
    default: return QString();
    }
}
