#pragma once

// Scripted board peers for the link tests: a pseudo-terminal pair made by socat (serial) and
// a loopback TCP server, both answering received JZK requests as a script says.

#include "jzkdriver.h"
#include "jzkpacket.h"
#include "offthread.h"
#include "ptypair.h"

#include <QSerialPort>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <functional>

// Answers what it receives: script(request, index) gives the chunks to send back (none: stay
// silent); chunks go out chunkGapMs apart so they reach the driver as separate reads.
class ScriptedPeer : public QObject
{
public:
    using Script = std::function<QList<QByteArray>(const JZKPacket &request, int index)>;

    // An answer to request: same sequence number (or the one given), every command answered done.
    static QByteArray answerTo(const JZKPacket &request, int sequence = -1,
                               const QByteArray &extra = QByteArray())
    {
        JZKPacket answer(request.destination());
        answer.setSource(request.destination());
        answer.setDestination(request.source());
        answer.setSequence(quint8(sequence < 0 ? request.sequence() : sequence));
        for (int i = 0; i < request.commandCount(); ++i)
            answer.appendCommand(request.CommandAt(i).left(1) + QByteArray(1, '\0') + extra);
        return answer.toFrame();
    }

    void attach(QIODevice *device)
    {
        m_device = device;
        connect(device, &QIODevice::readyRead, this, [this] {
            m_buffer.append(m_device->readAll());
            for (const QByteArray &frame : JZKDriver::cutFrames(m_buffer)) {
                const JZKPacket request(frame);
                rawFrames.append(frame);
                requests.append(request);
                respond(request, requests.size() - 1);
            }
        });
    }

    QIODevice *device() const { return m_device; }

    Script script = [](const JZKPacket &request, int) { return QList<QByteArray>{answerTo(request)}; };
    int chunkGapMs = 15;
    QList<QByteArray> rawFrames;
    QList<JZKPacket> requests;

private:
    void respond(const JZKPacket &request, int index)
    {
        const QList<QByteArray> chunks = script(request, index);
        for (int i = 0; i < chunks.size(); ++i) {
            const QByteArray chunk = chunks.at(i);
            QTimer::singleShot(i * chunkGapMs, this, [this, chunk] {
                if (m_device && m_device->isOpen())
                    m_device->write(chunk);
            });
        }
    }

    QIODevice *m_device = nullptr;
    QByteArray m_buffer;
};

// Runs sendPacket in a thread of its own (never on the driver's) and waits for it while the
// main thread keeps receiving.
inline std::unique_ptr<JZKPacket> exchangeInThread(JZKDriver &driver, JZKPacket &request,
                                                   int timeout = -1)
{
    return runOffThread([&] { return driver.sendPacket(1, request, timeout); }, 20000);
}
