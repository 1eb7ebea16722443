#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <random>

// Fault switches of the simulator and the decisions they make for each answer.
// Switches are set by text commands, the same from the command line (--fault), the scenario
// file ("faults") and the control channel ("fault ..."):
//   delay MS                 every answer goes out MS milliseconds late
//   drop-every N             every N-th answer is not sent (0: off)
//   drop-rate F              each answer is lost with probability F (0..1), see seed
//   seed N                   seed of drop-rate and garbage (default 1)
//   stale-seq N|always|off   the next N answers carry the previous sequence number
//   split BYTES [GAP_MS]     answers go out in chunks of BYTES, GAP_MS apart (default 20)
//   glue on|off              each answer goes out in one write behind a copy of the previous one
//   garbage N                N bytes of noise (never a start marker) before each answer
//   bad-crc N|always|off     the next N answers carry a wrong CRC
//   refuse OP[:SUB] [ADDR]   commands of that opcode (and sub-code) are answered "refused" (0x01)
//   refuse off               no more refusals
//   close-after N            the N-th answer from now closes the connection in its place
//   silent ADDR [on|off]     the board at ADDR does not answer at all
//   clear                    every switch off
class FaultInjector
{
public:
    struct Plan
    {
        bool drop = false;
        bool close = false;
        bool staleSeq = false;
        bool badCrc = false;
        bool glue = false;
        int garbage = 0;
        int delayMs = 0;
        int splitBytes = 0;
        int splitGapMs = 0;
    };

    FaultInjector();

    // Applies one switch; false with a message when it does not parse.
    bool apply(const QString &text, QString *error);
    // The switches that are on, one per entry, in the syntax above.
    QStringList active() const;

    bool isSilent(quint16 address) const { return m_silent.contains(address); }
    bool refuses(quint16 address, const QByteArray &command) const;
    // The plan for the next answer; advances the counters and the random source.
    Plan nextAnswer();
    QByteArray garbageBytes(int count);

    // The frame with the low CRC byte changed (stuffing kept valid).
    static QByteArray withBadCrc(const QByteArray &frame);

    static QString help();

private:
    struct Refusal
    {
        int opcode = 0;
        int sub = -1;     // -1: any
        int address = -1; // -1: any board
    };

    void clear();

    int m_delayMs = 0;
    int m_dropEvery = 0;
    double m_dropRate = 0;
    quint32 m_seed = 1;
    int m_staleSeq = 0; // answers left, -1 always
    int m_splitBytes = 0;
    int m_splitGapMs = 20;
    bool m_glue = false;
    int m_garbage = 0;
    int m_badCrc = 0;   // answers left, -1 always
    QVector<Refusal> m_refusals;
    int m_closeAfter = 0;
    QSet<quint16> m_silent;

    quint64 m_answers = 0;
    std::mt19937 m_rng;
};
