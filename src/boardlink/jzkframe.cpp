#include "jzkframe.h"

#include "debugflags.h"

#include <QtDebug>

#include <array>

// The frame's own messages, as the packet has always logged them.
static const char *TAG = "JZKPacket";

namespace JZKFrame {

namespace {

constexpr quint8 EscStart = 0xD2;
constexpr quint8 EscEnd = 0xD3;
constexpr quint8 EscEscape = 0xDD;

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

} // namespace

quint16 crc16(const char *data, int size)
{
    const auto &table = crcTable();
    quint16 crc = 0;
    for (int i = 0; i < size; ++i)
        crc = quint16((crc >> 8) ^ table[(crc ^ quint8(data[i])) & 0xFF]);
    return crc;
}

QByteArray stuff(const QByteArray &body)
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

bool unstuff(const QByteArray &frame, QByteArray *out)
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

bool fits(const QList<QByteArray> &commands)
{
    int total = 0;
    for (const QByteArray &c : commands) {
        if (c.size() > MaxCommandBytes)
            return false;
        total += 1 + c.size();
    }
    return total <= MaxCommandBytes;
}

QByteArray body(const Fields &fields)
{
    QByteArray b;
    b.append(char((fields.flag7 ? 0x80 : 0) | (fields.flag6 ? 0x40 : 0) | (fields.flag5 ? 0x20 : 0)));
    b.append(char(fields.type));
    b.append(char(fields.source >> 8));
    b.append(char(fields.source & 0xFF));
    b.append(char(fields.destination >> 8));
    b.append(char(fields.destination & 0xFF));
    b.append(char(fields.sequence));
    quint8 sum = 0;
    for (char ch : b)
        sum = quint8(sum + quint8(ch));
    b.append(char(quint8(-sum)));
    int n = 0;
    for (const QByteArray &c : fields.commands)
        n += 1 + c.size();
    b.append(char(n & 0xFF));
    for (const QByteArray &c : fields.commands) {
        b.append(char(c.size() & 0xFF));
        b.append(c);
    }
    const quint16 crc = crc16(b.constData(), b.size());
    b.append(char(crc >> 8));
    b.append(char(crc & 0xFF));
    return b;
}

QByteArray encode(const Fields &fields)
{
    if (!fits(fields.commands)) {
        // The length bytes would wrap and the board would read the caller's bytes as commands.
        qCritical("[%s]: command bytes exceed %d, frame refused", TAG, MaxCommandBytes);
        return QByteArray();
    }
    QByteArray frame;
    frame.append(char(StartMarker));
    frame.append(stuff(body(fields)));
    frame.append(char(EndMarker));
    return frame;
}

bool decode(const QByteArray &frame, Fields *out)
{
    if (frame.size() < MinReceivedSize || byteAt(frame, 0) != StartMarker
            || byteAt(frame, frame.size() - 1) != EndMarker) {
        qWarning("[%s]: frame rejected: %d bytes, not a whole frame", TAG, int(frame.size()));
        return false;
    }
    QByteArray f;
    if (!unstuff(frame, &f)) {
        qWarning("[%s]: frame rejected: bad escape sequence", TAG);
        return false;
    }
    const int size = f.size();
    // Every field is read only after the unstuffed length covers it.
    if (size < EmptyFrameSize) {
        qWarning("[%s]: frame rejected: %d bytes after unstuffing", TAG, size);
        return false;
    }
    const int n = byteAt(f, 9);
    if (size != EmptyFrameSize + n) {
        qWarning("[%s]: frame rejected: length byte %d does not match %d frame bytes", TAG, n, size);
        return false;
    }
    quint8 sum = 0;
    for (int i = 1; i <= 8; ++i)
        sum = quint8(sum + byteAt(f, i));
    if (sum != 0) {
        qWarning("[%s]: frame rejected: header check failed", TAG);
        return false;
    }
    const quint16 crc = quint16((byteAt(f, 10 + n) << 8) | byteAt(f, 11 + n));
    if (crc16(f.constData() + 1, 9 + n) != crc) {
        qWarning("[%s]: frame rejected: CRC mismatch", TAG);
        return false;
    }

    const quint8 flags = byteAt(f, 1);
    out->flag7 = flags & 0x80;
    out->flag6 = flags & 0x40;
    out->flag5 = flags & 0x20;
    out->type = byteAt(f, 2);
    out->source = quint16((byteAt(f, 3) << 8) | byteAt(f, 4));
    out->destination = quint16((byteAt(f, 5) << 8) | byteAt(f, 6));
    out->sequence = byteAt(f, 7);

    int start = 10;
    while (start < 10 + n) {
        const int len = byteAt(f, start);
        if (serialDebug)
            qDebug("[%s]: Cmd len: %i, pkg len: %i, start: %i", TAG, len, size, start);
        if (len == 0 || start + len >= size - 3)
            break;
        out->commands.append(f.mid(start + 1, len));
        start += len + 1;
    }
    return true;
}

QList<QByteArray> cut(QByteArray &buffer, int maxFrameBytes)
{
    QList<QByteArray> frames;
    const char start = char(StartMarker);
    const char end = char(EndMarker);
    while (!buffer.isEmpty()) {
        const int first = buffer.indexOf(start);
        if (first < 0) {
            buffer.clear();
            break;
        }
        const int stop = buffer.indexOf(end, first + 1);
        if (stop < 0) {
            // Keep the latest beginning for the next bytes; a torn frame before it is lost.
            buffer.remove(0, buffer.lastIndexOf(start));
            if (buffer.size() > maxFrameBytes)
                buffer.clear();
            break;
        }
        // After stuffing 0xC2 only ever begins a frame: a later one restarts the cut.
        const int begin = buffer.lastIndexOf(start, stop);
        frames.append(buffer.mid(begin, stop - begin + 1));
        buffer.remove(0, stop + 1);
    }
    return frames;
}

} // namespace JZKFrame
