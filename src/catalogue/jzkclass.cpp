/*
 * Builds a board type from its XML element, makes deep copies of it, and answers access tests and
 * runtime value queries. The constructor reads the attributes and hands the child elements to
 * parseChildren(), which sorts them by tag into maps, register groups and feature parts. The
 * access tests compare the caller's level mask with the stored masks or ask the feature part,
 * where a missing part means no access. Groups and feature parts are owned raw pointers, so a new
 * one must be added to both the destructor and clone().
 */
#include "jzkclass.h"

#include "cataloguelookup.h"
#include "jzkfeatures.h"
#include "jzkitem.h"
#include "jzkregister.h"

#include <QFile>

static const char *TAG = "JZKClass";

namespace {
// UserLevel of a command or op mode: one hexadecimal byte ("0x" allowed, low 8 bits kept);
// absent: every level; not a number: no level.
quint8 levelMask(const QDomElement &element)
{
    if (!element.hasAttribute(QStringLiteral("UserLevel")))
        return 0xFF;
    // "0C" gives 12, the bits of levels 2 and 3; "10C" gives 12 as well, since only the low byte
    // is kept.
    return quint8(element.attribute(QStringLiteral("UserLevel")).toUInt(nullptr, 16));
}

// Builds a feature part unless the class already has one of that kind.
template<typename T>
void parseFeature(T *&part, const QDomElement &element, const char *kind, const QString &className)
{
    qDebug("[%s]: Initializing %s class %s", TAG, kind, qPrintable(className));
    if (part) {
        qWarning("[%s]: WARNING! %s already initialized for %s!", TAG, kind, qPrintable(className));
        return;
    }
    // The pointer comes in by reference, so this fills the class's own member, which the
    // destructor deletes.
    part = new T(element);
}

// A part the source lacks stays null in the copy.
template<typename T>
T *cloneOf(const T *part)
{
    return part ? part->clone() : nullptr;
}

// With mask 0xFF it is enough that an entry exists, even one whose own mask is 0. Any other mask
// must share a bit with an entry: for entries 0x01 and 0x0C, a caller with 0x04 fails the first
// and passes the second.
template<typename Map>
bool anyLevelAllowed(const Map &map, quint8 mask, quint8 (*levelOf)(const typename Map::mapped_type &))
{
    if (map.isEmpty())
        return false;
    if (mask == 0xFF)
        return true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (levelOf(it.value()) & mask)
            return true;
    }
    return false;
}

quint8 commandLevel(const JZKClass::CommandEntry &entry) { return entry.levelMask; }
quint8 opModeLevel(const quint8 &level) { return level; }
}

JZKClass::JZKClass(const QDomElement &element)
{
    qDebug("[%s]: Initializing class...", TAG);
    // Without these three attributes nothing is parsed and the object keeps its defaults, id 0 and
    // the name "undefined". The caller gets no other sign than the log line.
    if (!element.hasAttribute(QStringLiteral("Id")) || !element.hasAttribute(QStringLiteral("Name"))
        || !element.hasAttribute(QStringLiteral("Description"))) {
        qCritical("[%s]: Invalid class definition: %s", TAG, qPrintable(element.text()));
        return;
    }
    m_id = JZKAttr::decimal(element, QStringLiteral("Id"), 0);
    m_name = element.attribute(QStringLiteral("Name"));
    m_description = element.attribute(QStringLiteral("Description"));
    m_versionMin = JZKAttr::decimal(element, QStringLiteral("VersionMin"), 0);
    m_versionMax = JZKAttr::decimal(element, QStringLiteral("VersionMax"), 255);
    parseChildren(element);
}

// Needs m_name to be set already, for the log lines and the feature parts. Unknown tags are
// skipped silently. Repeated register groups add up, while of a repeated feature element the first
// one counts.
void JZKClass::parseChildren(const QDomElement &element)
{
    // Kept in a local variable so that the pointers from constData() stay valid through the loop.
    const QByteArray name = m_name.toUtf8();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("AllowedCommands")) {
            qDebug("[%s]: Initializing allowed commands class %s", TAG, name.constData());
            parseCommands(child, m_commands, true);
        } else if (tag == QLatin1String("AllowedGenericCommands")) {
            qDebug("[%s]: Initializing generic commands class %s", TAG, name.constData());
            parseCommands(child, m_genericCommands, false);
        } else if (tag == QLatin1String("AllowedOpModes")) {
            qDebug("[%s]: Initializing allowed op modes class %s", TAG, name.constData());
            parseOpModes(child);
        } else if (tag == QLatin1String("IODevices")) {
            qDebug("[%s]: Initializing IODevices class %s", TAG, name.constData());
            parseIODevices(child);
        } else if (tag == QLatin1String("Password")) {
            parseFeature(m_password, child, "Password", m_name);
        } else if (tag == QLatin1String("BoardUsers")) {
            parseFeature(m_boardUsers, child, "BoardUsers", m_name);
        } else if (tag == QLatin1String("Timers")) {
            parseFeature(m_timers, child, "Timers", m_name);
        } else if (tag == QLatin1String("FWUpgrade")) {
            parseFeature(m_fwUpgrade, child, "FWUpgrade", m_name);
        } else if (tag == QLatin1String("SafetyInputs")) {
            parseFeature(m_safetyInputs, child, "SafetyInput", m_name);
        } else if (tag == QLatin1String("CommandInputs")) {
            parseFeature(m_commandInputs, child, "CommandInputs", m_name);
        } else if (tag == QLatin1String("RegisterGroup")) {
            qDebug("[%s]: Initializing register group class %s", TAG, name.constData());
            m_groups.append(new JZKRegisterGroup(child));
        } else if (tag == QLatin1String("GateStates")) {
            qDebug("[%s]: Initializing states class %s", TAG, name.constData());
            parseGateStates(child);
        }
    }
}

// An entry without Id takes the id read last in the list, so it replaces that entry.
void JZKClass::parseCommands(const QDomElement &list, QMap<quint8, CommandEntry> &into, bool withDescription)
{
    // An entry before the first Id is stored under 0. A list with the ids 5, none, 9 ends as two
    // entries, 5 and 9, where 5 holds the values of the second element.
    quint8 id = 0;
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.hasAttribute(QStringLiteral("Id")))
            id = quint8(e.attribute(QStringLiteral("Id")).toInt());
        CommandEntry entry;
        entry.levelMask = levelMask(e);
        entry.mapTo = JZKAttr::decimal(e, QStringLiteral("MapTo"), -1);
        if (withDescription)
            entry.description = e.attribute(QStringLiteral("Description"));
        into.insert(id, entry);
    }
}

void JZKClass::parseOpModes(const QDomElement &list)
{
    // A repeated mode list replaces the earlier one, whereas a repeated command list adds to its
    // map.
    m_opModes.clear();
    quint8 id = 0;
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.hasAttribute(QStringLiteral("Id")))
            id = quint8(e.attribute(QStringLiteral("Id")).toInt());
        m_opModes.insert(id, levelMask(e));
    }
}

void JZKClass::parseIODevices(const QDomElement &element)
{
    if (element.hasAttribute(QStringLiteral("Inputs")))
        m_inputCount = quint8(element.attribute(QStringLiteral("Inputs")).toInt());
    if (element.hasAttribute(QStringLiteral("Outputs")))
        m_outputCount = quint8(element.attribute(QStringLiteral("Outputs")).toInt());
    // Only the presence of AnalogInputs counts, not its value. The input count must be read before
    // this, because it sizes the vector: Inputs="4" gives four zeros. An empty vector marks the
    // inputs as digital.
    if (element.hasAttribute(QStringLiteral("AnalogInputs")))
        m_analogValues = QVector<quint16>(m_inputCount, 0);
    else
        m_analogValues.clear();
}

void JZKClass::parseGateStates(const QDomElement &element)
{
    // Unlike in the command lists, an entry without Id is skipped here; a repeated id replaces the
    // earlier mapping.
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.hasAttribute(QStringLiteral("Id")))
            m_gateStates.insert(e.attribute(QStringLiteral("Id")).toInt(),
                                JZKAttr::decimal(e, QStringLiteral("MapTo"), -1));
    }
}

JZKClass::~JZKClass()
{
    qDeleteAll(m_groups);
    delete m_boardUsers;
    delete m_password;
    delete m_timers;
    delete m_fwUpgrade;
    delete m_safetyInputs;
    delete m_commandInputs;
}

// Runtime values are copied along with the definition, so the copy starts with the source's
// present inputs, outputs and service status. Fields are listed by hand: one left out would
// silently keep its default in the copy.
JZKClass *JZKClass::clone() const
{
    JZKClass *copy = new JZKClass;
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_description = m_description;
    copy->m_versionMin = m_versionMin;
    copy->m_versionMax = m_versionMax;
    copy->m_commands = m_commands;
    copy->m_genericCommands = m_genericCommands;
    copy->m_opModes = m_opModes;
    // Groups are cloned one by one; copying the list itself would copy the pointers, and both
    // classes would delete the same groups.
    for (const JZKRegisterGroup *group : m_groups)
        copy->m_groups.append(group->clone());
    copy->m_inputCount = m_inputCount;
    copy->m_outputCount = m_outputCount;
    copy->m_inputBits = m_inputBits;
    copy->m_outputBits = m_outputBits;
    copy->m_analogValues = m_analogValues;
    copy->m_hasImage = m_hasImage;
    copy->m_gateStates = m_gateStates;
    copy->m_boardUsers = cloneOf(m_boardUsers);
    copy->m_password = cloneOf(m_password);
    copy->m_timers = cloneOf(m_timers);
    copy->m_fwUpgrade = cloneOf(m_fwUpgrade);
    copy->m_safetyInputs = cloneOf(m_safetyInputs);
    copy->m_commandInputs = cloneOf(m_commandInputs);
    copy->m_serviceStatus = m_serviceStatus;
    return copy;
}

void JZKClass::checkImage(const QString &prefix)
{
    m_hasImage = QFile::exists(prefix + m_name + QStringLiteral("_0.png"));
}

// The stored text may be a key and is translated at each call, so one object serves any language.
QString JZKClass::description(quint8 language) const
{
    return CatalogueLookup::current().translate(m_description, language);
}

// m_hasImage starts as true, so before checkImage() has run this gives the class name whether or
// not a file exists.
QString JZKClass::imageName() const
{
    return m_hasImage ? m_name : QStringLiteral("fast");
}

// The group remains owned by this class, so the caller must not delete it or keep it longer than
// the class lives.
JZKRegisterGroup *JZKClass::registerGroupAt(int index) const
{
    return index >= 0 && index < m_groups.size() ? m_groups.at(index) : nullptr;
}

// Case is ignored, and of several groups with the same name the first in document order is
// returned.
JZKRegisterGroup *JZKClass::registerGroupByName(const QString &name) const
{
    for (JZKRegisterGroup *group : m_groups) {
        if (group->name().compare(name, Qt::CaseInsensitive) == 0)
            return group;
    }
    return nullptr;
}

// Groups are searched in document order, so the first one holding the id wins; null means that no
// group has it.
JZKRegister *JZKClass::findRegisterById(int id) const
{
    for (const JZKRegisterGroup *group : m_groups) {
        if (group->hasRegisterId(id))
            return group->registerById(id);
    }
    return nullptr;
}

JZKRegister *JZKClass::findRegisterByName(const QString &name) const
{
    for (const JZKRegisterGroup *group : m_groups) {
        if (group->hasRegisterName(name))
            return group->registerByName(name);
    }
    return nullptr;
}

bool JZKClass::hasCommands(quint8 mask) const
{
    return anyLevelAllowed(m_commands, mask, commandLevel);
}

// 0xFF has no special role here: a command whose own mask is 0 is refused even then, although
// hasCommands(0xFF) counts it.
bool JZKClass::commandAllowed(quint8 id, quint8 mask) const
{
    const auto it = m_commands.constFind(id);
    return it != m_commands.cend() && (it->levelMask & mask);
}

// An unknown command gives 0 here but -1 in genericCommandMapTo(), so callers cannot share one
// test for both.
int JZKClass::commandMapTo(quint8 id) const
{
    const auto it = m_commands.constFind(id);
    return it == m_commands.cend() ? 0 : it->mapTo;
}

// An unknown id and a refused level both give -1, so the caller cannot tell them apart. Mask 0xFF
// skips the level test.
int JZKClass::genericCommandMapTo(quint8 id, quint8 mask) const
{
    const auto it = m_genericCommands.constFind(id);
    if (it == m_genericCommands.cend())
        return -1;
    if (mask == 0xFF || (it->levelMask & mask))
        return it->mapTo;
    return -1;
}

QString JZKClass::commandDescription(quint8 id, quint8 language) const
{
    const auto it = m_commands.constFind(id);
    if (it == m_commands.cend())
        return QString();
    return CatalogueLookup::current().translate(it->description, language);
}

bool JZKClass::anyOpModeAllowed(quint8 mask) const
{
    return anyLevelAllowed(m_opModes, mask, opModeLevel);
}

bool JZKClass::opModeAllowed(quint8 id, quint8 mask) const
{
    const auto it = m_opModes.constFind(id);
    return it != m_opModes.cend() && (it.value() & mask);
}

bool JZKClass::isOpModeRegister(const JZKRegister &reg) const
{
    return reg.id() == OpModeRegisterId && !m_opModes.isEmpty();
}

bool JZKClass::registerValueAllowed(const JZKRegister &reg, int value, quint8 mask) const
{
    if (!isOpModeRegister(reg))
        return true;
    // The range must be tested before the cast: 258 cut to one byte would become 2 and be judged
    // as mode 2.
    return value >= 0 && value <= 0xFF && opModeAllowed(quint8(value), mask);
}

bool JZKClass::anyRegisterReadable(quint8 mask) const
{
    for (const JZKRegisterGroup *group : m_groups) {
        if (!group->canAccess(mask))
            continue;
        // For 0xFF one accessible group is enough, even if it holds no registers; other masks need
        // a register that is readable at their level.
        if (mask == 0xFF)
            return true;
        for (int i = 0; i < group->count(); ++i) {
            if (group->at(i)->canRead(mask))
                return true;
        }
    }
    return false;
}

bool JZKClass::boardUsersAccess(int kind, quint8 mask) const
{
    return m_boardUsers && m_boardUsers->access(kind, mask);
}

bool JZKClass::passwordAccess(int kind, quint8 mask) const
{
    return m_password && m_password->access(kind, mask);
}

bool JZKClass::timersAccess(int kind, quint8 mask) const
{
    return m_timers && m_timers->access(kind, mask);
}

// Clock rights are kept in the timers part, so a board type without a Timers element has no clock
// access either.
bool JZKClass::clockAccess(int kind, quint8 mask) const
{
    return m_timers && m_timers->clockAccess(kind, mask);
}

bool JZKClass::fwUpgradeAccess(int kind, quint8 mask) const
{
    return m_fwUpgrade && m_fwUpgrade->access(kind, mask);
}

bool JZKClass::hasBoardUsersAccess(quint8 mask) const
{
    // The upper bound is fixed by hand, as in the timers and firmware loops below. A new access
    // kind above it would not be noticed until the bound is raised.
    for (int kind = 0; kind <= 10; ++kind) {
        if (boardUsersAccess(kind, mask))
            return true;
    }
    return false;
}

bool JZKClass::hasPasswordAccess(quint8 mask) const
{
    return passwordAccess(0, mask) || passwordAccess(1, mask);
}

bool JZKClass::hasTimersAccess(quint8 mask) const
{
    for (int kind = 0; kind <= 15; ++kind) {
        if (timersAccess(kind, mask))
            return true;
    }
    return false;
}

bool JZKClass::hasFwUpgradeAccess(quint8 mask) const
{
    for (int kind = 0; kind <= 16; ++kind) {
        if (fwUpgradeAccess(kind, mask))
            return true;
    }
    return false;
}

bool JZKClass::safetyInputsAccess(quint8 mask) const
{
    return m_safetyInputs && m_safetyInputs->readable(mask);
}

bool JZKClass::commandInputsAccess(quint8 mask) const
{
    return m_commandInputs && m_commandInputs->readable(mask);
}

// Keeps two stores in step: the analog vector, if there is one, and the bit image of the first
// eight inputs. On an analog board, value 300 at index 2 stores 300 and sets bit 0x04; a later 0
// stores 0 and clears that bit. An index beyond the input count is ignored.
void JZKClass::setInputValue(quint8 index, quint16 value)
{
    if (index >= m_inputCount)
        return;
    if (index < m_analogValues.size())
        m_analogValues[index] = value;
    if (index < 8) {
        if (value)
            m_inputBits |= quint8(1u << index);
        else
            m_inputBits &= quint8(~(1u << index));
    }
}

// With analog inputs the vector alone answers, so a change made through setInputBits() does not
// show here. Otherwise the bit image answers: with bits 0x05, index 2 gives 1 and index 1 gives 0.
int JZKClass::getInputValue(quint8 index) const
{
    if (index >= m_inputCount)
        return 0;
    if (m_analogValues.isEmpty())
        return index < 8 ? (m_inputBits >> index) & 1 : 0;
    if (index < m_analogValues.size())
        return m_analogValues.at(index);
    qWarning("[%s]: getInputValue: cannot get digital input at %i", TAG, index);
    return 0;
}

int JZKClass::getOutputValue(quint8 index) const
{
    // The output image is a single byte, so outputs from index 8 on read as 0 even when the board
    // type declares more.
    if (index >= m_outputCount || index >= 8)
        return 0;
    return (m_outputBits >> index) & 1;
}
