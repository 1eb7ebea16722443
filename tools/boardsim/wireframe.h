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

// True when the frame's header check byte and CRC-16 agree with its bytes.
bool intact(const QByteArray &frame, QString *why);

// True when the frame carries a board-users (0x07) or password (0x09) command.
bool carriesSecrets(const QByteArray &frame);

// One frame-log line: TIME DIR ADDR SEQ HEX [NOTE]. Frames that carry secrets are written
// unstuffed with their payloads masked, and "masked" joins the note.
QString logLine(const QString &time, const QString &direction, int address, int sequence,
                const QByteArray &frame, const QString &note);

} // namespace WireFrame
