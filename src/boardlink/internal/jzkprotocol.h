#pragma once

#include <QtGlobal>

// The names of the numbers the boards speak: the first byte of every command (its code), the
// result byte of every answer, and the gate states the driver itself tells apart.
namespace JZKProtocol {

enum Opcode : quint8 {
    OpNop = 0x00,
    OpStop = 0x01,
    OpReset = 0x02,
    OpStatus = 0x03,
    OpClock = 0x04,
    OpFactoryReset = 0x05,
    OpBoardUsers = 0x07,
    OpTimers = 0x08,
    OpPassword = 0x09,
    OpInputs = 0x0A,
    OpOutputs = 0x0B,
    OpGateCommand = 0x10,
    OpRegisterRead = 0x20,
    OpRegisterWrite = 0x21,
    OpOpMode = 0x30,
    OpService = 0x60,
};

// Byte 1 of an answered command.
enum BoardResult : quint8 {
    ResultDone = 0x00,
    ResultEndOfList = 0xF0, // end of a list, nothing found, or a write not taken
    // any other value: refused
};

// Gate states (byte 0 of the automation status) the driver itself tells apart.
enum GateState : quint8 {
    GateOpened = 16,
    GateStopped = 19,
    GateOpenedOther = 18, // the other wing's or way's opened state
    GateOpening = 32,
    GateClosing = 33,
    GateOpeningOther = 34,
    GateOffline = 255, // no answer: the device's offline mark
};

} // namespace JZKProtocol
