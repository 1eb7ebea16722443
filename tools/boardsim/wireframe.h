#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The simulator's side of the byte stream: cutting frames out of what arrives, checking a
// request frame's check bytes, and the frame log's line format.
namespace WireFrame {

// Cuts every whole frame out of buffer and leaves the rest in it. As on the host side, bytes
// before a start marker are dropped and a frame runs from a start marker to the first end
// marker after it.
QList<QByteArray> cut(QByteArray *buffer);

// A request as the board reads it. Unlike the host's reader this takes the shortest frames
// too (a no-operation request is 15 bytes long).
struct Request
{
    bool flag7 = false, flag6 = false, flag5 = false;
    quint8 type = 0;
    quint16 source = 0;
    quint16 destination = 0;
    quint8 sequence = 0;
    QList<QByteArray> commands;
};
bool readRequest(const QByteArray &frame, Request *request);

// True when the frame's header check byte and CRC-16 agree with its bytes.
bool intact(const QByteArray &frame, QString *why);

// Destination and sequence number of a frame, also of one the frame reader refuses;
// false when the frame is too short to hold them.
bool header(const QByteArray &frame, quint16 *destination, quint8 *sequence);

// True when the frame carries a board-users (0x07) or password (0x09) command.
bool carriesSecrets(const QByteArray &frame);

// One frame-log line: TIME DIR ADDR SEQ HEX [NOTE]. Frames that carry secrets are written
// unstuffed with their payloads masked, and "masked" joins the note.
QString logLine(const QString &time, const QString &direction, int address, int sequence,
                const QByteArray &frame, const QString &note);

} // namespace WireFrame
