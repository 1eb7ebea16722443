#include "faults.h"

#include "jzkpacket.h"
#include "scenario.h"

#include <QRegularExpression>

FaultInjector::FaultInjector()
    : m_rng(m_seed)
{
}

void FaultInjector::clear()
{
    const quint32 seed = m_seed;
    *this = FaultInjector();
    m_seed = seed;
    m_rng.seed(seed);
}

static bool parseCount(const QString &text, int *count)
{
    if (text == QLatin1String("always")) {
        *count = -1;
        return true;
    }
    if (text == QLatin1String("off")) {
        *count = 0;
        return true;
    }
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0)
        return false;
    *count = n;
    return true;
}

static bool parseOnOff(const QString &text, bool *on)
{
    if (text == QLatin1String("on") || text == QLatin1String("1"))
        *on = true;
    else if (text == QLatin1String("off") || text == QLatin1String("0"))
        *on = false;
    else
        return false;
    return true;
}

bool FaultInjector::apply(const QString &text, QString *error)
{
    const QStringList w = text.trimmed().split(QRegularExpression(QStringLiteral("[\\s=]+")),
                                               Qt::SkipEmptyParts);
    if (w.isEmpty()) {
        *error = QStringLiteral("empty fault switch");
        return false;
    }
    const QString name = w[0].toLower();
    const QString a1 = w.value(1), a2 = w.value(2);
    bool ok = false;
    auto bad = [&]() {
        *error = QStringLiteral("cannot read fault switch \"%1\"").arg(text.trimmed());
        return false;
    };
    auto number = [&](const QString &t, int *v) {
        const int n = t.toInt(&ok);
        if (!ok || n < 0)
            return false;
        *v = n;
        return true;
    };
    if (name == QLatin1String("clear") && w.size() == 1) {
        clear();
    } else if (name == QLatin1String("delay") && w.size() == 2) {
        if (!number(a1, &m_delayMs))
            return bad();
    } else if (name == QLatin1String("drop-every") && w.size() == 2) {
        if (!number(a1, &m_dropEvery))
            return bad();
        m_answers = 0;
    } else if (name == QLatin1String("drop-rate") && w.size() == 2) {
        const double rate = a1.toDouble(&ok);
        if (!ok || rate < 0 || rate > 1)
            return bad();
        m_dropRate = rate;
    } else if (name == QLatin1String("seed") && w.size() == 2) {
        const quint32 seed = a1.toUInt(&ok);
        if (!ok)
            return bad();
        m_seed = seed;
        m_rng.seed(m_seed);
    } else if (name == QLatin1String("stale-seq") && w.size() == 2) {
        if (!parseCount(a1, &m_staleSeq))
            return bad();
    } else if (name == QLatin1String("split") && (w.size() == 2 || w.size() == 3)) {
        int bytes = 0, gap = m_splitGapMs;
        if (a1 != QLatin1String("off") && (!number(a1, &bytes) || (w.size() == 3 && !number(a2, &gap))))
            return bad();
        m_splitBytes = bytes;
        m_splitGapMs = gap;
    } else if (name == QLatin1String("glue") && w.size() == 2) {
        if (!parseOnOff(a1, &m_glue))
            return bad();
    } else if (name == QLatin1String("garbage") && w.size() == 2) {
        if (!number(a1, &m_garbage))
            return bad();
    } else if (name == QLatin1String("bad-crc") && w.size() == 2) {
        if (!parseCount(a1, &m_badCrc))
            return bad();
    } else if (name == QLatin1String("refuse") && w.size() == 2 && a1 == QLatin1String("off")) {
        m_refusals.clear();
    } else if (name == QLatin1String("refuse") && (w.size() == 2 || w.size() == 3)) {
        Refusal r;
        const QStringList parts = a1.split(QLatin1Char(':'));
        r.opcode = parts[0].toInt(&ok, 0);
        if (!ok || r.opcode < 0 || r.opcode > 255 || parts.size() > 2)
            return bad();
        if (parts.size() == 2) {
            r.sub = parts[1].toInt(&ok, 0);
            if (!ok || r.sub < 0 || r.sub > 255)
                return bad();
        }
        quint16 address = 0;
        if (w.size() == 3) {
            if (!ScenarioReader::parseAddress(a2, &address))
                return bad();
            r.address = address;
        }
        m_refusals.append(r);
    } else if (name == QLatin1String("close-after") && w.size() == 2) {
        if (!number(a1, &m_closeAfter))
            return bad();
    } else if (name == QLatin1String("silent") && (w.size() == 2 || w.size() == 3)) {
        quint16 address = 0;
        bool on = true;
        if (!ScenarioReader::parseAddress(a1, &address) || (w.size() == 3 && !parseOnOff(a2, &on)))
            return bad();
        if (on)
            m_silent.insert(address);
        else
            m_silent.remove(address);
    } else {
        *error = QStringLiteral("unknown fault switch \"%1\"; known: %2").arg(text.trimmed(), help());
        return false;
    }
    return true;
}

QStringList FaultInjector::active() const
{
    QStringList out;
    auto count = [](int n) { return n < 0 ? QStringLiteral("always") : QString::number(n); };
    if (m_delayMs)
        out << QStringLiteral("delay %1").arg(m_delayMs);
    if (m_dropEvery)
        out << QStringLiteral("drop-every %1").arg(m_dropEvery);
    if (m_dropRate > 0)
        out << QStringLiteral("drop-rate %1").arg(m_dropRate);
    if (m_staleSeq)
        out << QStringLiteral("stale-seq %1").arg(count(m_staleSeq));
    if (m_splitBytes)
        out << QStringLiteral("split %1 %2").arg(m_splitBytes).arg(m_splitGapMs);
    if (m_glue)
        out << QStringLiteral("glue on");
    if (m_garbage)
        out << QStringLiteral("garbage %1").arg(m_garbage);
    if (m_badCrc)
        out << QStringLiteral("bad-crc %1").arg(count(m_badCrc));
    for (const Refusal &r : m_refusals) {
        QString s = QStringLiteral("refuse 0x%1").arg(r.opcode, 2, 16, QLatin1Char('0'));
        if (r.sub >= 0)
            s += QStringLiteral(":0x%1").arg(r.sub, 2, 16, QLatin1Char('0'));
        if (r.address >= 0)
            s += QLatin1Char(' ') + ScenarioReader::addressText(quint16(r.address));
        out << s;
    }
    if (m_closeAfter)
        out << QStringLiteral("close-after %1").arg(m_closeAfter);
    for (quint16 a : m_silent)
        out << QStringLiteral("silent %1").arg(ScenarioReader::addressText(a));
    out.sort();
    return out;
}

bool FaultInjector::refuses(quint16 address, const QByteArray &command) const
{
    if (command.isEmpty())
        return false;
    const int op = quint8(command.at(0));
    const int sub = command.size() > 1 ? quint8(command.at(1)) : -1;
    for (const Refusal &r : m_refusals) {
        if (r.opcode == op && (r.sub < 0 || r.sub == sub) && (r.address < 0 || r.address == address))
            return true;
    }
    return false;
}

FaultInjector::Plan FaultInjector::nextAnswer()
{
    Plan p;
    ++m_answers;
    if (m_closeAfter > 0 && --m_closeAfter == 0) {
        p.close = true;
        return p;
    }
    if (m_dropEvery > 0 && m_answers % quint64(m_dropEvery) == 0)
        p.drop = true;
    if (m_dropRate > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) < m_dropRate)
        p.drop = true;
    if (p.drop)
        return p;
    if (m_staleSeq) {
        p.staleSeq = true;
        if (m_staleSeq > 0)
            --m_staleSeq;
    }
    if (m_badCrc) {
        p.badCrc = true;
        if (m_badCrc > 0)
            --m_badCrc;
    }
    p.glue = m_glue;
    p.garbage = m_garbage;
    p.delayMs = m_delayMs;
    p.splitBytes = m_splitBytes;
    p.splitGapMs = m_splitGapMs;
    return p;
}

QByteArray FaultInjector::garbageBytes(int count)
{
    // Noise below 0xC2 never opens a frame, so the answer behind it stays whole.
    std::uniform_int_distribution<int> byte(0, 0xC1);
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(byte(m_rng)));
    return out;
}

QByteArray FaultInjector::withBadCrc(const QByteArray &frame)
{
    QByteArray plain;
    if (frame.size() < JZKPacket::EmptyFrameSize || !JZKPacket::unstuff(frame, &plain))
        return frame;
    // plain: start marker, body, CRC high, CRC low, end marker.
    QByteArray body = plain.mid(1, plain.size() - 2);
    body[body.size() - 1] = char(quint8(body.at(body.size() - 1)) ^ 0x5A);
    return QByteArray(1, char(JZKPacket::StartMarker)) + JZKPacket::stuff(body)
         + QByteArray(1, char(JZKPacket::EndMarker));
}

QString FaultInjector::help()
{
    return QStringLiteral("delay MS, drop-every N, drop-rate F, seed N, stale-seq N|always|off, "
                          "split BYTES [GAP_MS], glue on|off, garbage N, bad-crc N|always|off, "
                          "refuse OP[:SUB] [ADDR], refuse off, close-after N, silent ADDR [on|off], clear");
}
