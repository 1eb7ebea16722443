#include "jzkpacket.h"

#include "jzkprotocol.h"

#include "debugflags.h"

#include <QtDebug>

#include <array>
#include <atomic>

static const char *TAG = "JZKPacket";

namespace {

constexpr quint8 EscStart = 0xD2;
constexpr quint8 EscEnd = 0xD3;
constexpr quint8 EscEscape = 0xDD;

// Command families whose payload after the sub-code is a secret (board-user codes, password).
bool isSecretOpcode(quint8 opcode)
{
    return opcode == JZKProtocol::OpBoardUsers || opcode == JZKProtocol::OpPassword;
}

const std::array<quint16, 256> &crcTable()
{
    // CRC-16/ARC, reflected polynomial 0xA001; built once, thread-safe (function-local static).
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t{};
        for (int i = 0; i < 256; ++i) {
            quint16 c = quint16(i);
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? quint16((c >> 1) ^ 0xA001) : quint16(c >> 1);
            t[size_t(i)] = c;
        }
        return t;
    }();
    return table;
}

quint8 byteAt(const QByteArray &a, int i)
{
    return quint8(a.at(i));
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
    const auto &table = crcTable();
    quint16 crc = 0;
    for (int i = 0; i < size; ++i)
        crc = quint16((crc >> 8) ^ table[(crc ^ quint8(data[i])) & 0xFF]);
    return crc;
}

QByteArray JZKPacket::stuff(const QByteArray &body)
{
    QByteArray out;
    out.reserve(body.size() + 8);
    for (char ch : body) {
        const quint8 b = quint8(ch);
        if (b == StartMarker || b == EndMarker || b == Escape) {
            out.append(char(Escape));
            out.append(char(b == StartMarker ? EscStart : b == EndMarker ? EscEnd : EscEscape));
        } else {
            out.append(ch);
        }
    }
    return out;
}

bool JZKPacket::unstuff(const QByteArray &frame, QByteArray *out)
{
    bool hasEscapePair = false;
    for (int i = 0; i + 1 < frame.size() && !hasEscapePair; ++i) {
        const quint8 next = byteAt(frame, i + 1);
        hasEscapePair = byteAt(frame, i) == Escape
                && (next == EscStart || next == EscEnd || next == EscEscape);
    }
    if (!hasEscapePair) {
        // Without any escape pair a lone 0xDB is an ordinary data byte.
        *out = frame;
        return true;
    }
    out->clear();
    out->reserve(frame.size());
    for (int i = 0; i < frame.size(); ++i) {
        const quint8 b = byteAt(frame, i);
        if (b != Escape) {
            out->append(char(b));
            continue;
        }
        const quint8 next = i + 1 < frame.size() ? byteAt(frame, i + 1) : 0;
        if (next == EscStart)
            out->append(char(StartMarker));
        else if (next == EscEnd)
            out->append(char(EndMarker));
        else if (next == EscEscape)
            out->append(char(Escape));
        else
            return false;
        ++i;
    }
    return true;
}

bool JZKPacket::fitsInFrame() const
{
    int total = 0;
    for (const QByteArray &c : m_commands) {
        if (c.size() > MaxCommandBytes)
            return false;
        total += 1 + c.size();
    }
    return total <= MaxCommandBytes;
}

QByteArray JZKPacket::body() const
{
    QByteArray b;
    b.append(char((m_flag7 ? 0x80 : 0) | (m_flag6 ? 0x40 : 0) | (m_flag5 ? 0x20 : 0)));
    b.append(char(m_type));
    b.append(char(m_source >> 8));
    b.append(char(m_source & 0xFF));
    b.append(char(m_destination >> 8));
    b.append(char(m_destination & 0xFF));
    b.append(char(m_sequence));
    quint8 sum = 0;
    for (char ch : b)
        sum = quint8(sum + quint8(ch));
    b.append(char(quint8(-sum)));
    int n = 0;
    for (const QByteArray &c : m_commands)
        n += 1 + c.size();
    b.append(char(n & 0xFF));
    for (const QByteArray &c : m_commands) {
        b.append(char(c.size() & 0xFF));
        b.append(c);
    }
    const quint16 crc = crc16(b.constData(), b.size());
    b.append(char(crc >> 8));
    b.append(char(crc & 0xFF));
    return b;
}

QByteArray JZKPacket::toFrame() const
{
    if (!fitsInFrame()) {
        // The length bytes would wrap and the board would read the caller's bytes as commands.
        qCritical("[%s]: command bytes exceed %d, frame refused", TAG, MaxCommandBytes);
        return QByteArray();
    }
    QByteArray frame;
    frame.append(char(StartMarker));
    frame.append(stuff(body()));
    frame.append(char(EndMarker));
    return frame;
}

QByteArray JZKPacket::traceHex() const
{
    const QByteArray b = body();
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
    if (frame.size() < MinReceivedSize || byteAt(frame, 0) != StartMarker
            || byteAt(frame, frame.size() - 1) != EndMarker) {
        qWarning("[%s]: frame rejected: %d bytes, not a whole frame", TAG, int(frame.size()));
        return;
    }
    QByteArray f;
    if (!unstuff(frame, &f)) {
        qWarning("[%s]: frame rejected: bad escape sequence", TAG);
        return;
    }
    const int size = f.size();
    // Every field is read only after the unstuffed length covers it.
    if (size < EmptyFrameSize) {
        qWarning("[%s]: frame rejected: %d bytes after unstuffing", TAG, size);
        return;
    }
    const int n = byteAt(f, 9);
    if (size != EmptyFrameSize + n) {
        qWarning("[%s]: frame rejected: length byte %d does not match %d frame bytes", TAG, n, size);
        return;
    }
    quint8 sum = 0;
    for (int i = 1; i <= 8; ++i)
        sum = quint8(sum + byteAt(f, i));
    if (sum != 0) {
        qWarning("[%s]: frame rejected: header check failed", TAG);
        return;
    }
    const quint16 crc = quint16((byteAt(f, 10 + n) << 8) | byteAt(f, 11 + n));
    if (crc16(f.constData() + 1, 9 + n) != crc) {
        qWarning("[%s]: frame rejected: CRC mismatch", TAG);
        return;
    }

    const quint8 flags = byteAt(f, 1);
    m_flag7 = flags & 0x80;
    m_flag6 = flags & 0x40;
    m_flag5 = flags & 0x20;
    m_type = byteAt(f, 2);
    m_source = quint16((byteAt(f, 3) << 8) | byteAt(f, 4));
    m_destination = quint16((byteAt(f, 5) << 8) | byteAt(f, 6));
    m_sequence = byteAt(f, 7);

    int start = 10;
    while (start < 10 + n) {
        const int len = byteAt(f, start);
        if (serialDebug)
            qDebug("[%s]: Cmd len: %i, pkg len: %i, start: %i", TAG, len, size, start);
        if (len == 0 || start + len >= size - 3)
            break;
        m_commands.append(f.mid(start + 1, len));
        start += len + 1;
    }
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
