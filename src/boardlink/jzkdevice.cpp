/*
 * Implements identity, cached statuses, register read times and operating modes of one device. An
 * answer enters through parseCommand, the parser turns it into a ParsedAnswer, and apply writes
 * that into the caches. The getters derive gate states, texts and icon names from those caches and
 * from the tables in SharedData. Each group of fields has its own mutex, held just long enough to
 * copy a value in or out, so the getters return copies. The board type is reached through
 * jzkClass(), because setClass may replace it while other threads work.
 */
#include "jzkdevice.h"

#include "jzkprotocol.h"

#include "jzkanswerparser.h"
#include "jzkclass.h"
#include "jzkitem.h"
#include "jzkregister.h"
#include "jzkstateitem.h"
#include "shareddata.h"

#include <QAtomicInt>
#include <mutex>

#include <atomic>
#include <chrono>
#include <cstring>

namespace {

// Starts at 1, so automatic ids are positive and a requested id of 0 or less can mean "pick one".
QAtomicInt s_nextDeviceId(1);

// Takes the next automatic id, or lifts the counter past a given one, in one
// atomic step (devices are created from several threads).
int claimDeviceId(int requested)
{
    // fetchAndAdd returns the old value: with the counter at 5 the caller gets 5 and the next one
    // 6.
    if (requested <= 0)
        return s_nextDeviceId.fetchAndAddOrdered(1);
    // With the counter at 5, a requested 9 lifts it to 10, while a requested 3 is returned and the
    // counter stays. The swap fails if another thread moved the counter after the load, and the
    // loop then judges the new value. The counter does not record which ids are in use.
    for (;;) {
        const int current = s_nextDeviceId.loadAcquire();
        if (requested < current || s_nextDeviceId.testAndSetOrdered(current, requested + 1))
            return requested;
    }
}

} // namespace

// --- construction and identity ------------------------------------------------

JZKDevice::JZKDevice(int id, quint16 physicalAddr, quint16 logicAddr, int classId,
                     const QString &name, const QString &videoStream, const QString &type,
                     int mappedBy, int mappedTo)
    : m_class(cloneFromCatalogue(classId, type))
    , m_id(claimDeviceId(id))
    , m_physicalAddr(physicalAddr)
    , m_logicAddr(logicAddr)
    , m_name(name)
    , m_videoStream(videoStream)
    , m_type(type)
    , m_previousOpMode(255)
    , m_currentOpMode(0)
    , m_mappedBy(mappedBy)
    , m_mappedTo(mappedTo)
{
}

JZKDevice::~JZKDevice() = default;

// Static, so the constructor can call it while the members are still being initialised.
JZKClassPtr JZKDevice::cloneFromCatalogue(int classId, const QString &type)
{
    return JZKClassPtr(SharedData::instance().cloneClass(classId, type));
}

// Unlike claimDeviceId this can also lower the counter, after which ids repeat.
// JZKDriver::removeAllDevices calls it once its map is empty.
void JZKDevice::setNextDeviceId(int value)
{
    s_nextDeviceId.storeRelease(value);
}

int JZKDevice::nextDeviceId()
{
    return s_nextDeviceId.loadAcquire();
}

// Each identity getter locks on its own, so physicalAddr() followed by logicAddr() may see the
// state before and after an update.
quint16 JZKDevice::physicalAddr() const
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    return m_physicalAddr;
}

quint16 JZKDevice::logicAddr() const
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    return m_logicAddr;
}

// The returned string is a copy made under the lock; a later setName does not change it.
QString JZKDevice::name() const
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    return m_name;
}

QString JZKDevice::videoStream() const
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    return m_videoStream;
}

QString JZKDevice::type() const
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    return m_type;
}

void JZKDevice::setPhysicalAddr(quint16 addr)
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    m_physicalAddr = addr;
}

void JZKDevice::setLogicAddr(quint16 addr)
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    m_logicAddr = addr;
}

void JZKDevice::setName(const QString &name)
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    m_name = name;
}

void JZKDevice::setVideoStream(const QString &videoStream)
{
    const std::lock_guard<std::mutex> lock(m_identityLock);
    m_videoStream = videoStream;
}

// The three locks are taken one after another, never nested, because each is a leaf. For a moment
// a reader can therefore see the new type text together with the old board-type copy.
void JZKDevice::setClass(int classId, const QString &type)
{
    // Cloned before any lock is taken, so readers wait only for the pointer swap and not for the
    // catalogue.
    JZKClassPtr fresh = cloneFromCatalogue(classId, type);
    {
        const std::lock_guard<std::mutex> lock(m_identityLock);
        m_type = type;
    }
    // Declared outside the locked block, so that if this is the last reference the old copy is
    // destroyed after classLock is released.
    JZKClassPtr previous;
    {
        const std::lock_guard<std::mutex> lock(m_classLock);
        // The swap leaves m_class null until the next line; both steps stay under one lock so that
        // no reader sees the gap.
        previous.swap(m_class);
        m_class = fresh;
    }
    {
        // The new copy holds catalogue values: none of its registers is fresh.
        const std::lock_guard<std::mutex> lock(m_registerLock);
        m_registerTimes.clear();
    }
    // 'previous' is released here; a reader still holding it keeps it alive.
}

// The lock covers the copying of the pointer itself: its reference count is atomic, but reading
// the pointer while setClass writes it is not.
JZKClassPtr JZKDevice::jzkClass() const
{
    const std::lock_guard<std::mutex> lock(m_classLock);
    return m_class;
}

// The local reference ends with the return, so it does not protect the pointer handed out.
JZKRegister *JZKDevice::registerById(int id) const
{
    const JZKClassPtr c = jzkClass();
    return c ? c->findRegisterById(id) : nullptr;
}


// --- values derived from the status cache -------------------------------------------

quint8 JZKDevice::gateStateId() const
{
    // The byte is read once, so the value that was checked is the value returned even if an answer
    // arrives in between.
    const quint8 state = m_status.gateStateByte();
    return SharedData::instance().gateStateExists(state) ? state : quint8(JZKProtocol::GateOffline);
}

quint8 JZKDevice::gateStateValue() const
{
    return statusByte(eAutomation, 1);
}

QString JZKDevice::gateStateText(quint8 language) const
{
    const SharedData &sd = SharedData::instance();
    // An unknown state code is shown as offline; the text is empty only if the offline state has
    // no entry either, or an empty description.
    const JZKStateItem *item = sd.gateState(statusByte(eAutomation, 0));
    if (!item)
        item = sd.gateState(JZKProtocol::GateOffline);
    return item ? item->description(language) : QString();
}

// Returns -1 with both outputs at 0 for an unknown state. There is no fallback to offline as in
// gateStateText, so the caller can tell the difference.
int JZKDevice::gateStateAttributes(int &errorLevel, int &statusCategory) const
{
    errorLevel = 0;
    statusCategory = 0;
    const JZKStateItem *item = SharedData::instance().gateState(statusByte(eAutomation, 0));
    if (!item)
        return -1;
    errorLevel = item->errorLevel();
    statusCategory = item->statusCategory();
    return 0;
}

int JZKDevice::errorText(quint8 language, QString &text, int &errorLevel) const
{
    // Both outputs are set before the lookup, so after a -1 the caller still has the text "0" and
    // level 0.
    text = QStringLiteral("0");
    errorLevel = 0;
    const JZKStateItem *item = SharedData::instance().gateError(statusByte(eErrors, 0));
    if (!item)
        return -1;
    text = item->description(language);
    errorLevel = item->errorLevel();
    return 0;
}

// A firmware major of -1 stands for "no board info received".
bool JZKDevice::hasBoardInfo() const
{
    return firmwareMajor() != -1;
}

qint16 JZKDevice::firmwareMajor() const
{
    return m_status.firmwareMajor();
}

QString JZKDevice::firmwareVersionText() const
{
    return m_status.firmwareVersionText();
}

int JZKDevice::serialNumber() const
{
    return m_status.serialNumber();
}

int JZKDevice::boardClassCode() const
{
    return statusByte(eBoardInfo, 0);
}

quint8 JZKDevice::statusByte(int status, int i) const
{
    return m_status.byte(status, i);
}

int JZKDevice::statusLength(int status) const
{
    return m_status.length(status);
}

QByteArray JZKDevice::statusData(int status) const
{
    return m_status.data(status);
}

// --- register cache ----------------------------------------------------------------------

bool JZKDevice::markRegisterRead(int registerId)
{
    // Ids the current board type lacks are turned away, so they get no entry in the time table.
    if (!registerById(registerId))
        return false;
    const qint64 t = now();
    const std::lock_guard<std::mutex> lock(m_registerLock);
    m_registerTimes.insert(registerId, t);
    return true;
}

bool JZKDevice::isRegisterFresh(int registerId) const
{
    if (!registerById(registerId))
        return false;
    qint64 stamp = StatusCache::NoStamp;
    {
        const std::lock_guard<std::mutex> lock(m_registerLock);
        stamp = m_registerTimes.value(registerId, StatusCache::NoStamp);
    }
    // NoStamp is a marker, not a time, so it must be sorted out before an age is computed from it.
    if (stamp == StatusCache::NoStamp)
        return false;
    // With a timeout of 5000 and a stamp of 1000, the register is fresh at 6000 (age 5000) and
    // stale at 6001. A negative age, after the clock went back, also counts as stale.
    const qint64 age = now() - stamp;
    return age >= 0 && age <= SharedData::instance().settingTimeout;
}

// The result tells whether the register exists, not whether a time was stored for it.
bool JZKDevice::forgetRegisterTime(int registerId)
{
    if (!registerById(registerId))
        return false;
    const std::lock_guard<std::mutex> lock(m_registerLock);
    m_registerTimes.remove(registerId);
    return true;
}

// --- operating mode ----------------------------------------------------------------------

quint8 JZKDevice::currentOpMode() const
{
    const std::lock_guard<std::mutex> lock(m_opModeLock);
    return m_currentOpMode;
}

quint8 JZKDevice::previousOpMode() const
{
    const std::lock_guard<std::mutex> lock(m_opModeLock);
    return m_previousOpMode;
}

void JZKDevice::setCurrentOpMode(quint8 mode)
{
    const std::lock_guard<std::mutex> lock(m_opModeLock);
    // Must come before the overwrite, since it keeps the mode to return to. From mode 2, setting 4
    // gives previous 2 and current 4; a refusal then brings back 2 and sets previous to 255.
    m_previousOpMode = m_currentOpMode;
    m_currentOpMode = mode;
}

// Undoes one setCurrentOpMode. 255 marks that nothing is left to restore, so a second call without
// a new set would make 255 the current mode.
void JZKDevice::restoreOpMode()
{
    const std::lock_guard<std::mutex> lock(m_opModeLock);
    m_currentOpMode = m_previousOpMode;
    m_previousOpMode = 255;
}

void JZKDevice::apply(const ParsedAnswer &parsed)
{
    switch (parsed.statusAction) {
    case ParsedAnswer::StoreStatus:
        // The receive time travels with the parsed answer instead of being taken here.
        m_status.store(parsed.status, parsed.statusBytes, parsed.stamp);
        break;
    case ParsedAnswer::ClearStatus:
        m_status.clear(parsed.status);
        break;
    case ParsedAnswer::InvalidateStatus:
        m_status.invalidate(parsed.status);
        break;
    case ParsedAnswer::StoreBoardInfo:
        m_status.storeBoardInfo(parsed.statusBytes, parsed.firmwareMajor);
        break;
    case ParsedAnswer::NoStatus:
        break;
    }
    // -1 means the answer carried no register value.
    if (parsed.registerRead != -1)
        markRegisterRead(parsed.registerRead);
    if (parsed.opModeAction == ParsedAnswer::NoOpMode)
        return;
    const std::lock_guard<std::mutex> lock(m_opModeLock);
    switch (parsed.opModeAction) {
    case ParsedAnswer::OpModeAnswered:
    case ParsedAnswer::OpModeRefused:
        // An answer and a refusal both end the pending change: the first takes the board's mode,
        // the second goes back to the remembered one.
        m_currentOpMode = parsed.opModeAction == ParsedAnswer::OpModeAnswered ? parsed.opMode : m_previousOpMode;
        m_previousOpMode = 255;
        break;
    case ParsedAnswer::OpModeFromRegister:
        // The remembered mode is left alone, so a change still waiting for its answer can be
        // rolled back afterwards.
        m_currentOpMode = parsed.opMode;
        break;
    case ParsedAnswer::NoOpMode:
        break;
    }
}

// --- icons -------------------------------------------------------------------------------

QString JZKDevice::iconFile() const
{
    const JZKClassPtr c = jzkClass();
    if (!c)
        return QString();
    return SharedData::instance().iconsPath() + c->imageName() + QStringLiteral(".png");
}

QString JZKDevice::commandIconFile(quint8 commandId) const
{
    const JZKClassPtr c = jzkClass();
    const JZKItem *command = SharedData::instance().command(commandId);
    if (!c || !command)
        return QString();
    // An image name "slide" and a command "open" give "slide_open.png" in the icons path.
    return SharedData::instance().iconsPath() + c->imageName() + QLatin1Char('_') + command->name()
           + QStringLiteral(".png");
}

// Returns a bare file name without the icons path, unlike the two methods above. A closing gate of
// image "slide" gives "slide_3.png"; states not listed share picture 4, and a device without class
// uses the base "fast".
QString JZKDevice::gateStateIconFile() const
{
    int picture;
    switch (statusByte(eAutomation, 0)) {
    case JZKProtocol::GateOpened:
    case JZKProtocol::GateOpenedOther:
        picture = 0;
        break;
    case JZKProtocol::GateOpening:
    case JZKProtocol::GateOpeningOther:
        picture = 1;
        break;
    case JZKProtocol::GateStopped:
        picture = 2;
        break;
    case JZKProtocol::GateClosing:
        picture = 3;
        break;
    default:
        picture = 4;
        break;
    }
    const JZKClassPtr c = jzkClass();
    const QString base = c ? c->imageName() : QStringLiteral("fast");
    return base + QStringLiteral("_%1.png").arg(picture);
}

// --- answers -----------------------------------------------------------------------------

void JZKDevice::parseCommand(const QByteArray &payload)
{
    // Held over both parsing and applying, so two answers for this device cannot mix their values.
    const std::lock_guard<std::mutex> lock(m_answerLock);
    // Keeps the copy alive during parsing; if setClass runs meanwhile, the parser still works on
    // the old copy.
    const JZKClassPtr c = jzkClass();
    apply(JZKAnswerParser::parse(c.data(), payload));
}
