#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// The wire form of a JZK frame, without I/O: byte stuffing, the CRC, writing and reading one
// frame, and cutting a received byte stream into frames. Every function is pure but for the
// warnings a rejected frame logs.
//
// Layout (unstuffed): start marker, flags, type, source (2), destination (2), sequence, header
// check (the eight header bytes sum to 0), command bytes n, then per command its length and its
// bytes, the CRC-16/ARC over the header and the commands (2), end marker.
namespace JZKFrame {

constexpr quint8 StartMarker = 0xC2;
constexpr quint8 EndMarker = 0xC3;
constexpr quint8 Escape = 0xDB;
// Unstuffed frame without commands: start, 9 header bytes, 2 CRC bytes, end.
constexpr int EmptyFrameSize = 13;
// A received frame shorter than this (as received, still stuffed) is never valid.
constexpr int MinReceivedSize = 16;
constexpr int MaxCommandBytes = 255;

// The fields a frame carries.
struct Fields
{
    bool flag7 = false;
    bool flag6 = false;
    bool flag5 = false;
    quint8 type = 0;
    quint16 source = 0;
    quint16 destination = 0;
    quint8 sequence = 0;
    QList<QByteArray> commands;
};

quint16 crc16(const char *data, int size);
QByteArray stuff(const QByteArray &body);
// False when an escape pair is present and a 0xDB is followed by anything else.
bool unstuff(const QByteArray &frame, QByteArray *out);

// True when every command and the whole command block fit the frame's length bytes.
bool fits(const QList<QByteArray> &commands);
// The unstuffed bytes between the markers.
QByteArray body(const Fields &fields);
// The bytes to send; empty (and logged) when the commands do not fit one frame.
QByteArray encode(const Fields &fields);
// A received frame, start marker to end marker inclusive, still stuffed; false (and logged)
// when it is not a whole, well-formed frame.
bool decode(const QByteArray &frame, Fields *out);
// Takes every whole frame out of the front of buffer; a frame's beginning stays for the next
// bytes, unless more than maxFrameBytes wait without an end.
QList<QByteArray> cut(QByteArray &buffer, int maxFrameBytes);

} // namespace JZKFrame
