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
{
    m_fields.flag7 = true;
    m_fields.flag5 = true;
    m_fields.source = HostAddress;
    m_fields.destination = destination;
    m_fields.sequence = nextSequence();
}

JZKPacket::JZKPacket(const QByteArray &frame)
{
    read(frame);
}

void JZKPacket::setFlags(bool flag7, bool flag6, bool flag5)
{
    m_fields.flag7 = flag7;
    m_fields.flag6 = flag6;
    m_fields.flag5 = flag5;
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
    return JZKFrame::fits(m_fields.commands);
}

QByteArray JZKPacket::toFrame() const
{
    return JZKFrame::encode(m_fields);
}

QByteArray JZKPacket::traceHex() const
{
    const QByteArray b = JZKFrame::body(m_fields);
    QByteArray hex = QByteArray(1, char(StartMarker)).toHex() + b.left(9).toHex();
    bool masked = false;
    for (const QByteArray &c : m_fields.commands) {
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
    m_valid = JZKFrame::decode(frame, &m_fields);
}

QByteArray JZKPacket::CommandAt(int index) const
{
    if (index < 0 || index >= m_fields.commands.size()) {
        qCritical("[%s]: WARNING, CommandAt index out of bounds!", TAG);
        return QByteArray();
    }
    return m_fields.commands.at(index);
}

bool JZKPacket::commandOk(int index) const
{
    return index >= 0 && index < m_fields.commands.size() && m_fields.commands.at(index).size() >= 2
            && m_fields.commands.at(index).at(1) == 0;
}

int JZKPacket::resultCode(int index) const
{
    if (index < 0 || index >= m_fields.commands.size() || m_fields.commands.at(index).size() < 2)
        return 3;
    const quint8 result = quint8(m_fields.commands.at(index).at(1));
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
