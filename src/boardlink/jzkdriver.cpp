/*
 * Exchanges requests and answers with the boards over a serial or network link and keeps the map
 * of devices. A request thread calls sendPacket, which takes the single send slot, registers a
 * JZKPendingRequest under the packet's sequence number, writes the frame and waits. Received bytes
 * reach SLOT_DataReady, are cut into frames, and deliver wakes the request whose number matches.
 * setStopping ends the wait for the slot as well as the wait for an answer.
 */
#include "jzkdriver.h"

#include "debugflags.h"
#include "jzkdevice.h"
#include "netlistener.h"
#include "portlistener.h"
#include "shareddata.h"

#include <QDeadlineTimer>
#include <QThread>


static const char *TAG = "JZKDriver";

namespace {

// Pauses after an unanswered attempt and after a whole failed cycle; sendPacket counts both in its
// time budget.
constexpr int AttemptPauseMs = 2;
constexpr int CyclePauseMs = 20;

// Wait of one attempt: the base plus a twentieth of it for every command after the first.
int attemptWait(int base, int commandCount)
{
    // A base of 200 with 5 commands gives 200 + 4 * 200 / 20 = 240. Multiplying before dividing
    // loses less: a base of 30 with 3 commands adds 60 / 20 = 3, not 2 * 1.
    return commandCount < 2 ? base : base + (commandCount - 1) * base / 20;
}

} // namespace

// --- pending request ---

JZKPendingRequest::JZKPendingRequest(quint8 sequence)
    : m_sequence(sequence)
{
}

// The condition is tested before sleeping, so an answer delivered before this call is not lost.
// Returns true only for an answer; a timeout and a cancel both give false, and isCancelled() tells
// them apart.
bool JZKPendingRequest::wait(int ms)
{
    std::unique_lock<std::mutex> locker(m_lock);
    m_answered.wait_for(locker, std::chrono::milliseconds(qMax(0, ms)),
                        [this] { return m_answer != nullptr || m_cancelled; });
    return m_answer != nullptr;
}

void JZKPendingRequest::cancel()
{
    std::lock_guard<std::mutex> locker(m_lock);
    // The flag is not reset, so later waits on this request return at once.
    m_cancelled = true;
    m_answered.notify_all();
}

bool JZKPendingRequest::isCancelled()
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_cancelled;
}

void JZKPendingRequest::deliver(const JZKPacket &answer)
{
    std::lock_guard<std::mutex> locker(m_lock);
    // Copied because the caller's packet does not outlive the delivery. A second answer replaces
    // one not yet taken.
    m_answer.reset(new JZKPacket(answer));
    m_answered.notify_all();
}

std::unique_ptr<JZKPacket> JZKPendingRequest::take()
{
    std::lock_guard<std::mutex> locker(m_lock);
    return std::move(m_answer);
}

// --- driver ---

JZKDriver::JZKDriver(bool initialized, const JZKLinkOptions &options)
    : m_initialized(initialized)
{
    qWarning("[%s]: constructor: initialized = %s", TAG, initialized ? "true" : "false");
    const SharedData &settings = SharedData::instance();
    m_driverType = settings.driverType();
    if (m_driverType == QLatin1String("serial")) {
        // An unsupported driver type leaves m_link null, which is why the other methods test it
        // before use.
        m_link = new portlistener(settings.serialPort(), settings.baudRate(), options.extraSerialPorts,
                                  options.serialWatchIntervalMs);
        // The port's bytes are taken on its own thread, as they come.
        connect(m_link, &JZKLink::bytesReceived, this, &JZKDriver::SLOT_DataReady, Qt::DirectConnection);
        connect(m_link, &JZKLink::arrived, this, &JZKDriver::SLOT_DeviceDiscovered);
        connect(m_link, &JZKLink::lost, this, &JZKDriver::SLOT_DeviceRemoved);
    } else if (m_driverType == QLatin1String("net")) {
        m_link = new NetListener(settings.netAddress(), settings.netPort(), -1, nullptr,
                                 options.reconnectIntervalMs);
        // Makes sendPacket use the network timeout setting instead of the serial one.
        m_netTimeouts = true;
        // Queued, so these bytes are handled by the event loop of the driver's thread.
        connect(m_link, &JZKLink::bytesReceived, this, &JZKDriver::SLOT_DataReady, Qt::QueuedConnection);
    } else {
        qWarning("[%s]: constructor: Driver %s not supported!", TAG, qPrintable(m_driverType));
    }
}

JZKDriver::~JZKDriver()
{
    if (m_link) {
        // The signals are cut before the link is deleted, so that its shutdown does not call slots
        // of a driver being destroyed.
        m_link->disconnect();
        delete m_link;
    }
    std::lock_guard<std::recursive_mutex> devicesLocker(m_devicesLock);
    m_devices.clear();
}

std::unique_ptr<JZKDriver> JZKDriver::create(bool initialized, const JZKLinkOptions &options)
{
    return std::make_unique<JZKDriver>(initialized, options);
}

bool JZKDriver::isLinkUp() const
{
    return m_link && m_link->isUp();
}

// Returns a copy of the map: the caller can walk it without the lock, and its shared pointers keep
// the devices alive after a removal.
QMap<int, QSharedPointer<JZKDevice>> JZKDriver::devices() const
{
    std::lock_guard<std::recursive_mutex> locker(m_devicesLock);
    return m_devices;
}

bool JZKDriver::deviceExists(int id, quint16 physicalAddr, quint16 logicAddr, int classId) const
{
    std::lock_guard<std::recursive_mutex> locker(m_devicesLock);
    for (const QSharedPointer<JZKDevice> &device : m_devices) {
        // Two devices are the same if class and both addresses agree, or if the ids do. A device
        // without class can match by id only, and an id of 0 or less is not compared because it
        // asks for an automatic one.
        if (!device->jzkClass().isNull() && device->classId() == classId
                && device->physicalAddr() == physicalAddr && device->logicAddr() == logicAddr)
            return true;
        if (id > 0 && device->id() == id)
            return true;
    }
    return false;
}

void JZKDriver::removeAllDevices()
{
    std::lock_guard<std::recursive_mutex> locker(m_devicesLock);
    if (m_devices.isEmpty())
        return;
    // A request thread still holding a device keeps it alive through its shared pointer.
    m_devices.clear();
    // Only after the map is empty, otherwise new automatic ids could repeat those of devices still
    // in it.
    JZKDevice::setNextDeviceId(1);
}

void JZKDriver::setStopping(bool stopping)
{
    {
        // The flag changes under the lock that the waiters in acquireSendLock use, so none of them
        // can test it and then miss the wake-up.
        std::lock_guard<std::mutex> locker(m_sendLock);
        m_stopping = stopping;
    }
    if (!stopping)
        return;
    // Wakes all waiters because each has to give up; releaseSendLock wakes one because only one
    // can take the slot.
    m_sendFree.notify_all();
    // A request registered after this sees the flag when it registers.
    std::lock_guard<std::mutex> locker(m_pendingLock);
    for (JZKPendingRequest *pending : qAsConst(m_pendingRequests))
        pending->cancel();
}

// --- receive path (main thread) ---

QList<QByteArray> JZKDriver::cutFrames(QByteArray &buffer)
{
    return JZKFrame::cut(buffer, MaxWireFrameSize);
}

void JZKDriver::SLOT_DataReady(QByteArray data)
{
    if (data.isEmpty())
        return;
    // Traces show each frame with its secret payloads masked, never the raw bytes.
    if (serialDebug)
        qWarning("[%s]: <==============> JZK data RECEIVED: %d bytes", TAG, int(data.size()));
    QList<QByteArray> frames;
    {
        std::lock_guard<std::mutex> locker(m_rxLock);
        // A chunk may hold part of a frame or several, so it is joined to the earlier bytes before
        // cutting. The lock ends before delivery, which takes other locks.
        m_rxBuffer.append(data);
        frames = cutFrames(m_rxBuffer);
    }
    for (const QByteArray &frame : frames) {
        const JZKPacket packet(frame);
        if (!packet.isValid()) {
            qCritical("[%s]: Packet not valid", TAG);
            // Drops this frame only; the others cut from the same bytes are still delivered.
            continue;
        }
        if (serialDebug)
            qWarning("[%s]: <==============> JZK frame RECEIVED: %s", TAG, packet.traceHex().constData());
        deliver(packet);
    }
}

void JZKDriver::deliver(const JZKPacket &answer)
{
    // Held during the delivery: the pending requests live on the stacks of their sending threads,
    // which remove them under this same lock. An answer whose number matches none is dropped.
    std::lock_guard<std::mutex> locker(m_pendingLock);
    for (JZKPendingRequest *pending : qAsConst(m_pendingRequests)) {
        if (pending->sequence() != answer.sequence())
            continue;
        if (serialDebug)
            qDebug("[%s]: <==============> JZK data WAKE REQUEST: %i", TAG, answer.sequence());
        pending->deliver(answer);
    }
}

// Discards an incomplete frame, so that its remains are not joined to the next answer.
void JZKDriver::clearRxBuffer()
{
    std::lock_guard<std::mutex> locker(m_rxLock);
    m_rxBuffer.clear();
}

void JZKDriver::SLOT_DeviceDiscovered()
{
    qDebug("[%s]: device discovered", TAG);
    if (m_link) {
        m_link->close();
        m_link->open();
    }
}

void JZKDriver::SLOT_DeviceRemoved()
{
    qDebug("[%s]: device removed", TAG);
    if (m_link)
        m_link->close();
}

// --- exchange (request threads) ---

bool JZKDriver::acquireSendLock(int ms)
{
    // The slot is the flag m_sending, not the mutex, which is held only briefly. So setStopping
    // can get in while an exchange runs. Stopping gives false even if the slot is free.
    std::unique_lock<std::mutex> locker(m_sendLock);
    if (!m_sendFree.wait_for(locker, std::chrono::milliseconds(qMax(0, ms)),
                             [this] { return !m_sending || m_stopping; })
            || m_stopping)
        return false;
    m_sending = true;
    return true;
}

void JZKDriver::releaseSendLock()
{
    {
        std::lock_guard<std::mutex> locker(m_sendLock);
        m_sending = false;
    }
    m_sendFree.notify_one();
}

qint64 JZKDriver::writeFrame(const QByteArray &frame)
{
    return m_link ? m_link->writeBytes(frame) : 0;
}

std::unique_ptr<JZKPacket> JZKDriver::sendPacket(int deviceId, JZKPacket &request, int timeout)
{
    // On a network link this thread's event loop hands over the received bytes, and the wait below
    // would block it.
    if (QThread::currentThread() == thread()) {
        qCritical("[%s]: <==============> sendPacket refused on the driver's thread: "
                  "its answer could never be received", TAG);
        return nullptr;
    }
    if (!request.fitsInFrame()) {
        qCritical("[%s]: <==============> sendPacket: request to device %i too long for one frame",
                  TAG, deviceId);
        return nullptr;
    }
    const SharedData &settings = SharedData::instance();
    const int retries = settings.jzkRetries;
    const int cycles = settings.jzkMainRetries;
    // A negative setting would make every wait endless.
    const int base = qMax(0, timeout >= 0 ? timeout : m_netTimeouts ? settings.jzkTimeoutNet : settings.jzkTimeout);
    const int wait = attemptWait(base, request.commandCount());
    // With 2 cycles, 3 retries and a wait of 200 this is 2 * (3 * 202 + 20) = 1252 ms, and the
    // deadline 2504 ms. The 64-bit factors keep large settings from overflowing.
    const qint64 budget = qint64(cycles) * (qint64(retries) * (wait + AttemptPauseMs) + CyclePauseMs);
    // One exchange ahead of this one may use its whole budget, this one its own.
    const QDeadlineTimer deadline(2 * budget);

    if (!acquireSendLock(int(qMin<qint64>(deadline.remainingTime(), INT_MAX)))) {
        if (m_stopping)
            qWarning("[%s]: <==============> sendPacket: driver stopping, request to device %i not sent",
                     TAG, deviceId);
        else
            qWarning("[%s]: <==============> sendPacket: link busy, request to device %i given up", TAG,
                     deviceId);
        return nullptr;
    }
    // Frees the slot on each return below. It stands after the acquisition, so a caller that never
    // got the slot does not release another's.
    struct SendLockGuard
    {
        JZKDriver *driver;
        ~SendLockGuard() { driver->releaseSendLock(); }
    } sendGuard{this};

    // Tested after the wait for the slot, since the link may have gone down meanwhile.
    if (!isLinkUp()) {
        qWarning("[%s]: <==============> sendPacket: driver NOT CONNECTED!", TAG);
        return nullptr;
    }
    if (serialDebug)
        qWarning("[%s]: <==============> sendPacket with base timeout = %i", TAG, base);

    // Attempts within a cycle resend the same frame under the same number, so a late answer to the
    // first still serves the second. Each further cycle uses a new number.
    for (int cycle = 0; cycle < cycles && !deadline.hasExpired(); ++cycle) {
        JZKPendingRequest pending(request.sequence());
        {
            // Registered before the first write, so that even a very quick answer finds its
            // request.
            std::lock_guard<std::mutex> locker(m_pendingLock);
            if (m_stopping)
                pending.cancel();
            m_pendingRequests.append(&pending);
        }
        const QByteArray frame = request.toFrame();
        std::unique_ptr<JZKPacket> answer;
        for (int attempt = 1; attempt <= retries && !deadline.hasExpired() && !pending.isCancelled();
             ++attempt) {
            if (serialDebug)
                qWarning("[%s]: <==============> JZK data SEND (RETRY #%i, MAIN_RETRY #%i): %s", TAG,
                         attempt - 1, cycle, request.traceHex().constData());
            const qint64 written = writeFrame(frame);
            if (serialDebug)
                qDebug("[%s]: <==============> JZK bytesWritten: %lli, packetDataLen: %i", TAG,
                       written, int(frame.size()));
            // An incomplete write cannot be answered, so the next attempt follows without waiting.
            if (written < frame.size())
                continue;
            if (serialDebug)
                qDebug("[%s]: <==============> WAITING JZK data response...", TAG);
            if (pending.wait(int(qMin<qint64>(wait, deadline.remainingTime())))) {
                if (serialDebug)
                    qDebug("[%s]: <==============> JZK response RECEIVED", TAG);
                answer = pending.take();
                break;
            }
            clearRxBuffer();
            QThread::msleep(AttemptPauseMs);
        }
        {
            std::lock_guard<std::mutex> locker(m_pendingLock);
            // Must happen before pending goes out of scope, or deliver and setStopping would
            // follow a pointer to a dead object.
            m_pendingRequests.removeOne(&pending);
        }
        // After a cancel without an answer this returns null, the same result as a failed
        // exchange.
        if (answer || pending.isCancelled())
            return answer;
        // A late answer to this number must not be taken for the next cycle's.
        clearRxBuffer();
        // Changes the caller's packet: after a failed cycle it carries another number than it came
        // with.
        request.setSequence(JZKPacket::nextSequence());
        QThread::msleep(CyclePauseMs);
    }
    if (serialDebug)
        qCritical("[%s]: <==============> JZK REQUEST FAILED!", TAG);
    return nullptr;
}
