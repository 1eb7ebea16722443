#include "jzkpacket.h"

#include "jzkprotocol.h"

#include "debugflags.h"

#include <QtDebug>

#include <array>
#include <atomic>

static const char *TAG = "JZKPacket";

namespace {

// Command families whose payload after the sub-code is a secret (board-user codes, password).
bool isSecretOpcode(quint8 opcode)
{
    return opcode == JZKProtocol::OpBoardUsers || opcode == JZKProtocol::OpPassword;
}

std::atomic<int> sequenceCounter{0};

} // namespace

JZKPacket::JZKPacket(quint16 destination)
    : m_flag7(true)
    , m_flag6(false)
    , m_flag5(true)
    , m_type(0)
    , m_source(HostAddress)
    , m_destination(destination)
    , m_sequence(nextSequence())
{
}

JZKPacket::JZKPacket(const QByteArray &frame)
{
    read(frame);
}

void JZKPacket::setFlags(bool flag7, bool flag6, bool flag5)
{
    m_flag7 = flag7;
    m_flag6 = flag6;
    m_flag5 = flag5;
}

quint8 JZKPacket::nextSequence()
{
    int current = sequenceCounter.load();
    while (!sequenceCounter.compare_exchange_weak(current, current >= 254 ? 0 : current + 1)) {
    }
    return quint8(current);
}

quint16 JZKPacket::crc16(const char *data, int size)
{
    return JZKFrame::crc16(data, size);
}

QByteArray JZKPacket::stuff(const QByteArray &body)
{
    return JZKFrame::stuff(body);
}

bool JZKPacket::unstuff(const QByteArray &frame, QByteArray *out)
{
    return JZKFrame::unstuff(frame, out);
}

bool JZKPacket::fitsInFrame() const
{
    return JZKFrame::fits(m_commands);
}

JZKFrame::Fields JZKPacket::fields() const
{
    JZKFrame::Fields f;
    f.flag7 = m_flag7;
    f.flag6 = m_flag6;
    f.flag5 = m_flag5;
    f.type = m_type;
    f.source = m_source;
    f.destination = m_destination;
    f.sequence = m_sequence;
    f.commands = m_commands;
    return f;
}

QByteArray JZKPacket::toFrame() const
{
    return JZKFrame::encode(fields());
}

QByteArray JZKPacket::traceHex() const
{
    const QByteArray b = JZKFrame::body(fields());
    QByteArray hex = QByteArray(1, char(StartMarker)).toHex() + b.left(9).toHex();
    bool masked = false;
    for (const QByteArray &c : m_commands) {
        hex += QByteArray(1, char(c.size() & 0xFF)).toHex();
        if (c.size() > 2 && isSecretOpcode(quint8(c.at(0)))) {
            hex += c.left(2).toHex() + QByteArray((c.size() - 2) * 2, '*');
            masked = true;
        } else {
            hex += c.toHex();
        }
    }
    // A CRC over a short secret would give the secret back: mask it along with it.
    hex += masked ? QByteArray("****") : b.right(2).toHex();
    hex += QByteArray(1, char(EndMarker)).toHex();
    return hex;
}

void JZKPacket::read(const QByteArray &frame)
{
    JZKFrame::Fields f;
    if (!JZKFrame::decode(frame, &f))
        return;
    m_flag7 = f.flag7;
    m_flag6 = f.flag6;
    m_flag5 = f.flag5;
    m_type = f.type;
    m_source = f.source;
    m_destination = f.destination;
    m_sequence = f.sequence;
    m_commands = f.commands;
    m_valid = true;
}

QByteArray JZKPacket::CommandAt(int index) const
{
    if (index < 0 || index >= m_commands.size()) {
        qCritical("[%s]: WARNING, CommandAt index out of bounds!", TAG);
        return QByteArray();
    }
    return m_commands.at(index);
}

bool JZKPacket::commandOk(int index) const
{
    return index >= 0 && index < m_commands.size() && m_commands.at(index).size() >= 2
            && m_commands.at(index).at(1) == 0;
}

int JZKPacket::resultCode(int index) const
{
    if (index < 0 || index >= m_commands.size() || m_commands.at(index).size() < 2)
        return 3;
    const quint8 result = quint8(m_commands.at(index).at(1));
    return result == JZKProtocol::ResultDone ? 0 : result == JZKProtocol::ResultEndOfList ? 2 : 3;
}

int bcdToInt(quint8 b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}

quint8 intToBcd(int v)
{
    return quint8(((v / 10) << 4) | (v % 10));
}
