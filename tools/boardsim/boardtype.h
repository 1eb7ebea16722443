#pragma once

#include <QSet>
#include <QString>
#include <QVector>

// What a simulated board knows of its type: the registers with their bounds and widths, the
// inputs and outputs, the features it has and the gate commands and operating modes it takes.
// Filled from the catalogue (fromCatalogue) or by hand in tests; the board logic reads only this.
struct RegisterInfo
{
    int id = 0;
    QString name;
    int size = 1;          // value width on the wire, bytes
    int min = 0;
    int max = 255;
    int initial = 0;       // value of a fresh board
    bool writable = true;  // false: no access level may write it, the board refuses writes
    QVector<int> choices;  // combo entries; empty: every value within min..max
};

struct BoardType
{
    int classId = 0;
    QString model;
    QVector<RegisterInfo> registers;
    int inputCount = 0;
    int outputCount = 0;
    bool analogInputs = false;
    bool boardUsers = false;
    bool password = false;
    bool timers = false;   // weekly timers, special days and the clock
    bool firmware = false;
    QSet<int> commands;    // gate command ids the board takes
    QSet<int> opModes;     // operating modes the board takes

    const RegisterInfo *findRegister(int id) const;
    const RegisterInfo *findRegister(const QString &name) const;
    bool accepts(int registerId, int value) const;

    // The type (classId, model) of the current SharedData catalogue; false with a message
    // in *error when the catalogue has no such class.
    static bool fromCatalogue(int classId, const QString &model, BoardType *type, QString *error);
};
