#pragma once

#include <QString>
#include <QtGlobal>

// Plain values the configuration writers need of a web user and of an automation device.
// The web users and the devices live in upper layers; they fill these records so that the
// catalogue never depends on them.

// A web user account as the "User" element of config.xml holds it.
struct ConfigUser
{
    QString userName;     // "Username", the key of the user table
    QString password;     // "Password": the digest form (a clear text is digested before writing)
    QString name;         // "Name", the display name
    quint8 language = 0;  // language id, written as its language code
    quint8 levelMask = 8; // one-hot level mask, written as the number of its lowest set bit
};

// An automation device as the "Device" element of config.xml holds it.
struct ConfigDevice
{
    int id = -1;           // "Id"
    bool hasClass = false; // whether the device knows its board type; the writers refuse it otherwise
    int classId = -1;      // "Class"
    QString type;          // "Type": the lower-case model key
    int physicalAddr = 0;  // the physical address word (class id * 256 + address within the class)
    int logicAddr = 0;     // the logic address word (class id * 256 + address within the class)
    QString name;          // "Name"
    QString videoStream;   // "VideoStream"
};
