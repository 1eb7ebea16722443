#include "wireframe.h"

#include "jzkpacket.h"

namespace WireFrame {

QList<QByteArray> cut(QByteArray *buffer)
{
    QList<QByteArray> frames;
    for (;;) {
        const int start = buffer->indexOf(char(JZKPacket::StartMarker));
        if (start < 0) {
            buffer->clear();
            return frames;
        }
        buffer->remove(0, start);
        const int end = buffer->indexOf(char(JZKPacket::EndMarker), 1);
        if (end < 0)
            return frames;
        frames.append(buffer->left(end + 1));
        buffer->remove(0, end + 1);
    }
}

bool intact(const QByteArray &frame, QString *why)
{
    QByteArray plain;
    if (!JZKPacket::unstuff(frame, &plain) || plain.size() < JZKPacket::EmptyFrameSize) {
        *why = QStringLiteral("not a whole frame");
        return false;
    }
    quint8 sum = 0;
    for (int i = 1; i <= 8; ++i)
        sum = quint8(sum + quint8(plain.at(i)));
    if (sum != 0) {
        *why = QStringLiteral("header check byte wrong");
        return false;
    }
    const int crcAt = plain.size() - 3;
    const quint16 crc = JZKPacket::crc16(plain.constData() + 1, crcAt - 1);
    const quint16 sent = quint16(quint8(plain.at(crcAt)) << 8 | quint8(plain.at(crcAt + 1)));
    if (crc != sent) {
        *why = QStringLiteral("CRC 0x%1, frame says 0x%2").arg(crc, 4, 16, QLatin1Char('0'))
                   .arg(sent, 4, 16, QLatin1Char('0'));
        return false;
    }
    return true;
}

namespace {

bool isSecret(quint8 opcode)
{
    return opcode == 0x07 || opcode == 0x09;
}

// Calls block(offset, length) for every command block of an unstuffed frame, as the reader
// cuts them; stops at a zero length or a block that would reach the CRC.
template<typename F>
void forEachBlock(const QByteArray &plain, F block)
{
    if (plain.size() < JZKPacket::EmptyFrameSize)
        return;
    const int n = quint8(plain.at(9));
    int start = 10;
    while (start < 10 + n && start < plain.size()) {
        const int length = quint8(plain.at(start));
        if (length == 0 || start + length >= plain.size() - 3)
            return;
        block(start, length);
        start += length + 1;
    }
}

} // namespace

bool header(const QByteArray &frame, quint16 *destination, quint8 *sequence)
{
    QByteArray plain;
    if (!JZKPacket::unstuff(frame, &plain) || plain.size() < 8)
        return false;
    *destination = quint16(quint8(plain.at(5)) << 8 | quint8(plain.at(6)));
    *sequence = quint8(plain.at(7));
    return true;
}

bool readRequest(const QByteArray &frame, Request *request)
{
    QByteArray plain;
    if (!JZKPacket::unstuff(frame, &plain) || plain.size() < JZKPacket::EmptyFrameSize)
        return false;
    Request r;
    const quint8 flags = quint8(plain.at(1));
    r.flag7 = flags & 0x80;
    r.flag6 = flags & 0x40;
    r.flag5 = flags & 0x20;
    r.type = quint8(plain.at(2));
    r.source = quint16(quint8(plain.at(3)) << 8 | quint8(plain.at(4)));
    r.destination = quint16(quint8(plain.at(5)) << 8 | quint8(plain.at(6)));
    r.sequence = quint8(plain.at(7));
    forEachBlock(plain, [&](int start, int length) { r.commands.append(plain.mid(start + 1, length)); });
    *request = r;
    return true;
}

bool carriesSecrets(const QByteArray &frame)
{
    QByteArray plain;
    if (!JZKPacket::unstuff(frame, &plain))
        return false;
    bool secret = false;
    forEachBlock(plain, [&](int start, int) { secret = secret || isSecret(quint8(plain.at(start + 1))); });
    return secret;
}

// The unstuffed frame in hexadecimal with the payload of board-user and password commands
// (after opcode and sub-code) and the CRC replaced by '*'.
static QByteArray maskedHex(const QByteArray &frame)
{
    QByteArray plain;
    JZKPacket::unstuff(frame, &plain);
    QByteArray hex = plain.left(10).toHex();
    int end = 10;
    forEachBlock(plain, [&](int start, int length) {
        const QByteArray block = plain.mid(start, length + 1);
        if (isSecret(quint8(block.at(1))) && block.size() > 3)
            hex += block.left(3).toHex() + QByteArray((block.size() - 3) * 2, '*');
        else
            hex += block.toHex();
        end = start + length + 1;
    });
    hex += QByteArray((plain.size() - end - 1) * 2, '*');
    return hex + QByteArray(1, char(JZKPacket::EndMarker)).toHex();
}

QString logLine(const QString &time, const QString &direction, int address, int sequence,
                const QByteArray &frame, const QString &note)
{
    QString n = note;
    QByteArray hex = frame.toHex();
    if (carriesSecrets(frame)) {
        hex = maskedHex(frame);
        n = n.isEmpty() ? QStringLiteral("masked") : n + QStringLiteral(",masked");
    }
    QString line = time + QLatin1Char(' ') + direction + QLatin1Char(' ')
                 + (address < 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')))
                 + QLatin1Char(' ') + (sequence < 0 ? QStringLiteral("-") : QString::number(sequence))
                 + QLatin1Char(' ') + QString::fromLatin1(hex.isEmpty() ? QByteArray("-") : hex);
    if (!n.isEmpty())
        line += QLatin1Char(' ') + n;
    return line;
}

} // namespace WireFrame
