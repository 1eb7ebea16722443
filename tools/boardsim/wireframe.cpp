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

bool carriesSecrets(const QByteArray &frame)
{
    const JZKPacket p(frame);
    for (int i = 0; i < p.commandCount(); ++i) {
        const QByteArray c = p.CommandAt(i);
        if (!c.isEmpty() && (quint8(c.at(0)) == 0x07 || quint8(c.at(0)) == 0x09))
            return true;
    }
    return false;
}

QString logLine(const QString &time, const QString &direction, int address, int sequence,
                const QByteArray &frame, const QString &note)
{
    QString n = note;
    QByteArray hex = frame.toHex();
    if (carriesSecrets(frame)) {
        hex = JZKPacket(frame).traceHex();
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
