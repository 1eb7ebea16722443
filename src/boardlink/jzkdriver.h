#pragma once

#include "jzkpacket.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class JZKDevice;
class JZKLink;
class portlistener;

// Link settings that are not services settings: fixed in the program, shortened by tests.
struct JZKLinkOptions
{
    int reconnectIntervalMs = 20000; // TCP: pause between connection attempts while down
    int serialWatchIntervalMs = 1000; // serial: how often the port list is compared
    QStringList extraSerialPorts;     // serial devices the system does not enumerate (ptys)
};

// One request waiting for its answer; the answer is matched by sequence number alone.
class JZKPendingRequest
{
public:
    explicit JZKPendingRequest(quint8 sequence);

    quint8 sequence() const { return m_sequence; }
    // Waits up to ms for an answer (at once when one is there); true when there is one.
    bool wait(int ms);
    // Stores the answer (replacing one not taken yet) and wakes every waiter.
    void deliver(const JZKPacket &answer);
    // Hands the answer to the sender; null when none came.
    std::unique_ptr<JZKPacket> take();
    // Ends every wait at once, now and later, without an answer.
    void cancel();
    bool isCancelled();

private:
    // Standard primitives, so that the thread sanitizer sees the hand-over.
    std::mutex m_lock;
    std::condition_variable m_answered;
    const quint8 m_sequence;
    std::unique_ptr<JZKPacket> m_answer;
    bool m_cancelled = false;
};

// The back end's one way to the boards: owns the serial or TCP link, the table of devices
// and the request-answer exchange.
//
// Threads: the driver and its link live in the main thread, where every received byte is
// cut into frames (SLOT_DataReady) and waiting requests are woken. sendPacket runs in
// request threads (web request threads, the upload thread) and blocks there; it refuses to
// run on the driver's own thread, which would then never see the answer.
//
// Lock order: devicesLock, then sendLock, then pendingLock, then a pending request's own
// lock. rxLock (received bytes) is a leaf.
class JZKDriver : public QObject
{
    Q_OBJECT

public:
    explicit JZKDriver(bool initialized, const JZKLinkOptions &options = JZKLinkOptions());
    ~JZKDriver() override;

    // The driver for the current services settings, with its link (serial, net, or none).
    static std::unique_ptr<JZKDriver> create(bool initialized,
                                             const JZKLinkOptions &options = JZKLinkOptions());

    // Sends request and waits for the answer with its sequence number, with the retries,
    // cycles and time-outs of the settings; timeout < 0 takes the link's base time-out.
    // The whole call, including the wait for the send lock, is bounded (twice the request's
    // own retry budget). Null on no answer, link down, stopping, an oversized request or a call
    // from the driver's thread. The request may come back renumbered.
    std::unique_ptr<JZKPacket> sendPacket(int deviceId, JZKPacket &request, int timeout = -1);

    // While stopping, sendPacket fails at once, and the exchanges waiting for an answer or
    // for the send lock end unanswered. The services stop their request threads this way
    // before waiting for them on the driver's thread, which those exchanges need to send and
    // to receive; cleared, the driver sends again.
    void setStopping(bool stopping);

    bool isInitialized() const { return m_initialized; }
    bool isLinkUp() const;
    QString driverType() const { return m_driverType; }

    // A copy of the device table taken under devicesLock; the devices stay shared.
    QMap<int, QSharedPointer<JZKDevice>> devices() const;
    bool deviceExists(int id, quint16 physicalAddr, quint16 logicAddr, int classId) const;
    void removeAllDevices();

    // Cuts every whole frame (start marker to end marker) off the front of buffer and drops
    // what cannot begin one. A start marker inside an unfinished frame starts the cut anew,
    // and an unfinished frame longer than any frame can be is dropped.
    static QList<QByteArray> cutFrames(QByteArray &buffer);
    // Longest frame on the wire: every byte between the markers escaped.
    static constexpr int MaxWireFrameSize = 2 + 2 * (JZKPacket::EmptyFrameSize - 2 + JZKPacket::MaxCommandBytes);

    // --- operations ---
    // Every board operation returns a JZK result code (JZKResult). It runs in the caller's
    // thread and blocks until its exchanges end; the caller's access level comes as a one-hot
    // level mask (0xFF passes every level test). A device looked up for an operation is held
    // by a shared pointer, so removing it from the table never frees it under the operation.
    enum JZKResult {
        JZKResultDone = 0,     // done, or nothing had to be sent
        JZKResultNoAnswer = 1, // no such device, or the board did not answer
        JZKResultEnd = 2,      // the board answered 0xF0 (end of a list; a write it did not take)
        JZKResultRefused = 3,  // level, argument, unknown command, or any other answer code
    };
    // The result of an operation made of several exchanges: of two results the worse one,
    // an unanswered exchange counting worst, then a refusal, then 0xF0, then done.
    static int worseResult(int a, int b);
    // The result of a read whose answer the caller stores: done only when the answer carries,
    // in the place of every command asked, a command of the same code that the board did;
    // otherwise no answer ("fail"), whatever the block holds, and nothing is counted refreshed.
    static int readResult(const JZKPacket &request, const JZKPacket &answer);

    // Device table (under devicesLock).
    int addDevice(int id, quint16 physicalAddr, quint16 logicAddr, int classId, const QString &name,
                  const QString &videoStream, const QString &type, int mappedBy, int mappedTo);
    // Stores the device unless deviceExists finds it: its id, or -1.
    int insertDevice(const QSharedPointer<JZKDevice> &device);
    bool removeDevice(int id);
    QSharedPointer<JZKDevice> getDevice(int id) const;

    // Gate commands (ids 128..135 are the special commands), outputs, operating modes, state.
    int executeAction(int devId, int cmdId, quint8 levelMask);
    int executeActionByName(int devId, const QString &name, quint8 levelMask);
    // command 0 off, 1 on, 2 on for duration (1..240); output 0 is sent as 255.
    int setOutputState(int devId, int command, int output, int duration);
    int setOperatingMode(int devId, quint8 mode, quint8 levelMask);
    int readInOutState(int devId);
    // Asks for the listed statuses whose cached values are stale; a device driven through an
    // I/O board gets its gate state from that board's inputs and outputs instead.
    int sendStateRequest(int devId, const QList<int> &statuses);
    int readGeneralState(int devId, bool status0, bool automation, bool boardInfo);
    void readAllDevicesState();

    // Registers. Register pointers come from the device's board-type copy, which the caller
    // holds (JZKDevice::jzkClass) while it uses them.
    using RegisterWrite = QPair<class JZKRegister *, int>;
    int readOperatingModes(int devId, quint8 levelMask);
    int readOperatingMode(int devId);
    int readRegister(int devId, quint16 registerId, quint8 levelMask);
    // Every stale register readable at the level, eight reads per request.
    int readRegisters(int devId, quint8 levelMask);
    int writeRegister(const QSharedPointer<JZKDevice> &device, JZKRegister *reg, int value,
                      quint8 levelMask);
    int writeRegisterByName(int devId, const QString &name, int value, quint8 levelMask);
    int writeRegisterByAddress(int devId, quint16 registerId, int value, quint8 levelMask);
    // Checks every pair before anything is sent, then writes eight per request.
    int writeRegisters(const QSharedPointer<JZKDevice> &device, const QList<RegisterWrite> &pairs,
                       quint8 levelMask);

    // Board features; operation numbers are the feature kinds (board users 0..10, password
    // and clock 0 read / 1 set, timers 0..15). The user code is hexadecimal text.
    int boardUsersAction(int devId, int operation, quint16 position, quint16 state,
                         quint8 codeType, quint8 mode, const QString &code, quint8 levelMask);
    int passwordAction(int devId, int operation, quint16 password, quint8 enabled,
                       quint8 levelMask);
    int clockAction(int devId, int operation, quint8 useDst, quint8 inDst, quint8 year,
                    quint8 month, quint8 day, quint8 weekday, quint8 hour, quint8 minute,
                    quint8 second, quint8 levelMask);
    // Hours 0..23, minutes 0..59, year 0..99, month 1..12, day 1..31 where the operation
    // sends them; anything else is refused with 3.
    int timerAction(int devId, int operation, int position, int state, int mode, int startHour,
                    int startMinute, int endHour, int endMinute, int weekdayMask, int year,
                    int month, int day, quint8 levelMask);

    // Firmware service commands; a done answer whose service status is not 0 is refused (3).
    int upgradeOpenFile(int devId, quint8 levelMask, const QString &fileName);
    int upgradeWriteData(int devId, quint8 levelMask, const QByteArray &data);
    int upgradeCloseFile(int devId, quint8 levelMask);
    int upgradeReboot(int devId, quint8 levelMask);
    int serviceCommand(int devId, quint8 levelMask);

private:
    // One exchange whose answer's first command is parsed into the device: its result code.
    int exchangeFirst(const QSharedPointer<JZKDevice> &device, JZKPacket &request, int timeout,
                      QByteArray *firstCommand = nullptr);
    int runCommandMap(const QSharedPointer<JZKDevice> &ioBoard, int mapTo);
    quint8 mappedGateState(const JZKDevice &automation, const JZKDevice &ioBoard) const;
    int readMappedRegister(const JZKDevice &automation, JZKRegister *reg);
    int writeMappedRegister(const JZKDevice &automation, JZKRegister *reg, int value);
    // One request of register writes: each accepted write takes its value.
    int sendRegisterWrites(JZKDevice &device, JZKPacket &request, const QList<RegisterWrite> &sent);
    int firmwareCommand(int devId, quint8 levelMask, int kind, JZKPacket &request, int timeout);
    // Serialises the answers to inputs and outputs reads with the readers of those values,
    // which mapped automations share across request threads. A leaf lock.
    static std::mutex &ioValuesLock();

public:
    // --- end of operations ---

private slots:
    void SLOT_DataReady(QByteArray data);
    void SLOT_DeviceDiscovered();
    void SLOT_DeviceRemoved();

private:
    qint64 writeFrame(const QByteArray &frame);
    void clearRxBuffer();
    void deliver(const JZKPacket &answer);
    bool acquireSendLock(int ms);
    void releaseSendLock();

    QString m_driverType;
    // The serial or TCP link, chosen once by the driver type; null for an unknown type.
    JZKLink *m_link = nullptr;
    bool m_netTimeouts = false; // the TCP link's exchange time-out applies
    QMap<int, QSharedPointer<JZKDevice>> m_devices; // guarded by m_devicesLock
    QList<JZKPendingRequest *> m_pendingRequests;  // guarded by m_pendingLock
    bool m_initialized;
    QByteArray m_rxBuffer; // guarded by m_rxLock
    std::mutex m_rxLock;
    mutable std::mutex m_pendingLock;
    // The send lock, held for a whole exchange: a flag under a leaf mutex, so that the wait
    // for it can be bounded with primitives the thread sanitizer understands.
    std::mutex m_sendLock;
    std::condition_variable m_sendFree;
    bool m_sending = false; // guarded by m_sendLock
    // Written under m_sendLock, so that no wait for the send lock misses the change.
    std::atomic<bool> m_stopping{false};
    // Recursive: operations holding it call each other. Standard, like the locks above.
    mutable std::recursive_mutex m_devicesLock;
};
