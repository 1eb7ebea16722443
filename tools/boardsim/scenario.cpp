/*
 * Turns a JSON scenario, or the short text of one --board option, into the configuration values
 * the simulator starts from, and refuses the input at the first thing it cannot read. fromJson
 * walks down from the whole scenario to the boards and on to their users, timers and special days,
 * giving each level a Reader of its own. The Readers share the caller's error text, so a level
 * stops as soon as a deeper one has failed. fromJson and boardFromText write their result only
 * when everything has passed.
 */
#include "scenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace ScenarioReader {

namespace {

// Reads the members of one JSON object, refusing members nobody reads (a misspelt key would
// otherwise be ignored silently) and values of the wrong kind.
class Reader
{
public:
    Reader(const QJsonObject &o, const QString &where, QString *error)
        : m_o(o), m_where(where), m_error(error) {}

    bool ok() const { return m_ok; }
    bool has(const QString &key) const { return m_o.contains(key); }
    // The reads go through here, because this is what marks a member as known. has does not mark
    // it, so a member that is only tested for still counts as unknown in finish.
    QJsonValue value(const QString &key) { m_seen.insert(key); return m_o.value(key); }

    // A missing member is no failure and leaves *out alone, so the value already there stands;
    // text and boolean do the same. JSON numbers are doubles: 2.0 passes as 2, while 3.5 differs
    // from its whole part 3 and is refused.
    void integer(const QString &key, int *out, int min, int max)
    {
        if (!has(key))
            return;
        const QJsonValue v = value(key);
        const double d = v.toDouble(-1e300);
        if (!v.isDouble() || d != double(qint64(d)) || d < min || d > max)
            fail(QStringLiteral("\"%1\" must be a whole number %2..%3").arg(key).arg(min).arg(max));
        else
            *out = int(d);
    }
    void text(const QString &key, QString *out)
    {
        if (!has(key))
            return;
        const QJsonValue v = value(key);
        if (!v.isString())
            fail(QStringLiteral("\"%1\" must be a text").arg(key));
        else
            *out = v.toString();
    }
    void boolean(const QString &key, bool *out)
    {
        if (!has(key))
            return;
        const QJsonValue v = value(key);
        if (!v.isBool())
            fail(QStringLiteral("\"%1\" must be true or false").arg(key));
        else
            *out = v.toBool();
    }
    // Unlike the typed readers above, this fails on a missing member, so callers ask has first.
    // After a failure the result is an empty object, and only ok tells it from a real empty one;
    // array works likewise.
    QJsonObject object(const QString &key)
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            fail(QStringLiteral("\"%1\" must be an object").arg(key));
        return v.toObject();
    }
    QJsonArray array(const QString &key)
    {
        const QJsonValue v = value(key);
        if (!v.isArray())
            fail(QStringLiteral("\"%1\" must be an array").arg(key));
        return v.toArray();
    }
    // Only the first failure writes the message, so a later one, often its consequence, cannot
    // cover the cause.
    void fail(const QString &message)
    {
        if (m_ok)
            *m_error = m_where + QStringLiteral(": ") + message;
        m_ok = false;
    }
    // Has to come after all reads of the object, since members not read by then are reported as
    // unknown. After an earlier failure the loop changes nothing, because fail keeps the first
    // message.
    bool finish()
    {
        for (const QString &key : m_o.keys()) {
            if (!m_seen.contains(key))
                fail(QStringLiteral("unknown member \"%1\"").arg(key));
        }
        return m_ok;
    }
    QString where() const { return m_where; }

private:
    QJsonObject m_o;
    QString m_where;
    QString *m_error;
    QSet<QString> m_seen;
    bool m_ok = true;
};

// Takes H:M in decimal, with or without leading zeros: 7:05 and 07:05 are the same, 24:00 is
// refused. The outputs may be written even when it returns false, so callers must drop them then.
bool parseTime(const QString &text, int *hour, int *minute)
{
    const QStringList p = text.split(QLatin1Char(':'));
    bool h = false, m = false;
    if (p.size() != 2)
        return false;
    *hour = p[0].toInt(&h);
    *minute = p[1].toInt(&m);
    return h && m && *hour >= 0 && *hour <= 23 && *minute >= 0 && *minute <= 59;
}

// True when the member is missing, with *out as it was, and true when it was read, with the old
// content replaced. A caller that has to know the difference asks has. On failure *out may hold
// the numbers before the bad one.
bool numbers(Reader &r, const QString &key, int max, QVector<int> *out)
{
    if (!r.has(key))
        return true;
    const QJsonArray a = r.array(key);
    out->clear();
    for (const QJsonValue &v : a) {
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 0 || d > max || d != double(qint64(d))) {
            r.fail(QStringLiteral("\"%1\" holds numbers 0..%2").arg(key).arg(max));
            return false;
        }
        out->append(int(d));
    }
    return r.ok();
}

// Adds the users to b one by one, so after a failure b holds part of the list and has to be thrown
// away, as fromJson does. readTimers and readSpecialDays work the same way.
bool readUsers(const QJsonObject &o, const QString &where, BoardConfig *b, QString *error)
{
    Reader r(o, where, error);
    r.integer(QStringLiteral("capacity"), &b->userCapacity, 0, 65535);
    const QJsonArray list = r.has(QStringLiteral("list")) ? r.array(QStringLiteral("list")) : QJsonArray();
    // The loop does not start once r has failed, which keeps r's message from being overwritten by
    // that of an entry's Reader.
    for (int i = 0; r.ok() && i < list.size(); ++i) {
        Reader u(list[i].toObject(), QStringLiteral("%1.list[%2]").arg(where).arg(i), error);
        UserConfig user;
        QString code;
        u.integer(QStringLiteral("position"), &user.position, 0, 65534);
        u.integer(QStringLiteral("type"), &user.type, 0, 255);
        u.integer(QStringLiteral("mode"), &user.mode, 0, 255);
        u.integer(QStringLiteral("state"), &user.state, 0, 65535);
        u.text(QStringLiteral("code"), &code);
        // An entry without a code fails here: parseHexBytes accepts the empty text, and the
        // emptiness test then refuses it.
        if (u.ok() && (!parseHexBytes(code, &user.code) || user.code.isEmpty() || user.code.size() > 9))
            u.fail(QStringLiteral("\"code\" must be 1 to 9 bytes in hexadecimal"));
        if (!u.finish())
            return false;
        b->users.append(user);
    }
    return r.finish();
}

bool readTimers(const QJsonObject &o, const QString &where, BoardConfig *b, QString *error)
{
    Reader r(o, where, error);
    r.integer(QStringLiteral("capacity"), &b->timerCapacity, 0, 255);
    const QJsonArray list = r.has(QStringLiteral("list")) ? r.array(QStringLiteral("list")) : QJsonArray();
    for (int i = 0; r.ok() && i < list.size(); ++i) {
        Reader t(list[i].toObject(), QStringLiteral("%1.list[%2]").arg(where).arg(i), error);
        TimerConfig timer;
        QString start = QStringLiteral("00:00"), end = QStringLiteral("00:00");
        t.integer(QStringLiteral("position"), &timer.position, 0, 254);
        t.integer(QStringLiteral("state"), &timer.state, 0, 255);
        t.integer(QStringLiteral("mode"), &timer.mode, 0, 255);
        t.integer(QStringLiteral("weekdays"), &timer.weekdays, 0, 255);
        t.text(QStringLiteral("start"), &start);
        t.text(QStringLiteral("end"), &end);
        if (t.ok() && (!parseTime(start, &timer.startHour, &timer.startMinute)
                       || !parseTime(end, &timer.endHour, &timer.endMinute)))
            t.fail(QStringLiteral("\"start\" and \"end\" are times HH:MM"));
        if (!t.finish())
            return false;
        b->timers.append(timer);
    }
    return r.finish();
}

bool readSpecialDays(const QJsonObject &o, const QString &where, BoardConfig *b, QString *error)
{
    Reader r(o, where, error);
    r.integer(QStringLiteral("capacity"), &b->specialDayCapacity, 0, 255);
    const QJsonArray list = r.has(QStringLiteral("list")) ? r.array(QStringLiteral("list")) : QJsonArray();
    for (int i = 0; r.ok() && i < list.size(); ++i) {
        Reader t(list[i].toObject(), QStringLiteral("%1.list[%2]").arg(where).arg(i), error);
        SpecialDayConfig day;
        QString date, start = QStringLiteral("00:00"), end = QStringLiteral("00:00");
        t.integer(QStringLiteral("position"), &day.position, 0, 254);
        t.integer(QStringLiteral("mode"), &day.mode, 0, 255);
        t.text(QStringLiteral("date"), &date);
        t.text(QStringLiteral("start"), &start);
        t.text(QStringLiteral("end"), &end);
        // A missing date gives an invalid QDate, so the date is in effect required, while the
        // times fall back to 00:00.
        const QDate d = QDate::fromString(date, Qt::ISODate);
        if (t.ok() && (!d.isValid() || d.year() < 2000 || d.year() > 2099))
            t.fail(QStringLiteral("\"date\" is a date YYYY-MM-DD of 2000..2099"));
        if (t.ok() && (!parseTime(start, &day.startHour, &day.startMinute)
                       || !parseTime(end, &day.endHour, &day.endMinute)))
            t.fail(QStringLiteral("\"start\" and \"end\" are times HH:MM"));
        if (!t.finish())
            return false;
        // The year is kept as an offset from 2000, which the range check above holds to 0..99:
        // 2024-12-25 becomes 24, 12, 25.
        day.year = d.year() - 2000;
        day.month = d.month();
        day.day = d.day();
        b->specialDays.append(day);
    }
    return r.finish();
}

bool readBoard(const QJsonObject &o, const QString &where, BoardConfig *b, QString *error)
{
    Reader r(o, where, error);
    int logic = -1;
    r.integer(QStringLiteral("class"), &b->classId, 0, 255);
    r.text(QStringLiteral("model"), &b->model);
    r.integer(QStringLiteral("logicAddr"), &logic, 0, 255);
    // A logic address left out shows as -1 and a model left out as an empty text. The class is
    // asked for with has, since its value alone does not show whether it was given.
    if (r.ok() && (!r.has(QStringLiteral("class")) || b->model.isEmpty() || logic < 0))
        r.fail(QStringLiteral("\"class\", \"model\" and \"logicAddr\" are required"));
    // The class is the high byte, the logic address the low one: class 80 and logic 1 give 80 *
    // 256 + 1 = 20481, or 0x5001. After a failed check the value means nothing, but the board is
    // then dropped.
    b->address = quint16(b->classId * 256 + logic);
    b->model = b->model.toLower();
    r.text(QStringLiteral("name"), &b->name);
    r.text(QStringLiteral("firmware"), &b->firmware);
    r.integer(QStringLiteral("serial"), &b->serial, 0, 65535);
    r.integer(QStringLiteral("boardCode"), &b->boardCode, 0, 255);
    if (r.has(QStringLiteral("gate"))) {
        // The member may be a name or a number, so none of the typed readers fits; reading it
        // through value still marks it as known. toInt(-1) gives -1 for a fraction, so 16.5 ends
        // in the failure below.
        const QJsonValue g = r.value(QStringLiteral("gate"));
        static const QMap<QString, int> names = {{QStringLiteral("closed"), 17},
                                                 {QStringLiteral("open"), 16},
                                                 {QStringLiteral("partial"), 18},
                                                 {QStringLiteral("stop"), 19}};
        if (g.isString() && names.contains(g.toString()))
            b->gateState = names.value(g.toString());
        else if (g.isDouble() && g.toInt(-1) >= 0 && g.toInt(-1) <= 255)
            b->gateState = g.toInt();
        else
            r.fail(QStringLiteral("\"gate\" is closed, open, partial, stop or a state id"));
    }
    r.integer(QStringLiteral("error"), &b->error, 0, 255);
    r.integer(QStringLiteral("mode"), &b->opMode, 0, 255);
    QVector<int> counters;
    // numbers also succeeds when the member is missing; without the second test the counters
    // already in b would be cleared then.
    if (numbers(r, QStringLiteral("counters"), 2147483647, &counters) && r.has(QStringLiteral("counters"))) {
        if (counters.size() > 7)
            r.fail(QStringLiteral("\"counters\" holds at most 7 numbers"));
        b->counters.clear();
        for (int c : counters)
            b->counters.append(quint32(c));
    }
    numbers(r, QStringLiteral("inputs"), 65535, &b->inputs);
    numbers(r, QStringLiteral("outputs"), 1, &b->outputs);
    if (r.has(QStringLiteral("registers"))) {
        const QJsonObject regs = r.object(QStringLiteral("registers"));
        for (auto it = regs.begin(); r.ok() && it != regs.end(); ++it) {
            const double d = it.value().toDouble(-1e300);
            if (!it.value().isDouble() || d != double(qint64(d)) || d < -2147483648.0 || d > 2147483647.0)
                r.fail(QStringLiteral("register \"%1\" needs a whole number").arg(it.key()));
            else
                b->registers.insert(it.key(), int(d));
        }
    }
    // The tests of r.ok() from here on keep the first message: each nested Reader starts without a
    // failure and would write over the text r has left. When a nested part fails, its message is
    // already in place, so returning false is enough.
    if (r.ok() && r.has(QStringLiteral("users"))
            && !readUsers(r.object(QStringLiteral("users")), where + QStringLiteral(".users"), b, error))
        return false;
    if (r.ok() && r.has(QStringLiteral("timers"))
            && !readTimers(r.object(QStringLiteral("timers")), where + QStringLiteral(".timers"), b, error))
        return false;
    if (r.ok() && r.has(QStringLiteral("specialDays"))
            && !readSpecialDays(r.object(QStringLiteral("specialDays")),
                                where + QStringLiteral(".specialDays"), b, error))
        return false;
    if (r.ok() && r.has(QStringLiteral("password"))) {
        Reader p(r.object(QStringLiteral("password")), where + QStringLiteral(".password"), error);
        p.integer(QStringLiteral("value"), &b->password, 0, 65535);
        p.boolean(QStringLiteral("enabled"), &b->passwordEnabled);
        if (!p.finish())
            return false;
    }
    if (r.ok() && r.has(QStringLiteral("clock"))) {
        QString clock;
        r.text(QStringLiteral("clock"), &clock);
        b->clock = QDateTime::fromString(clock, Qt::ISODate);
        if (r.ok() && !b->clock.isValid())
            r.fail(QStringLiteral("\"clock\" is a date and time YYYY-MM-DDTHH:MM:SS"));
    }
    if (r.ok() && r.has(QStringLiteral("transmitter"))) {
        Reader t(r.object(QStringLiteral("transmitter")), where + QStringLiteral(".transmitter"), error);
        QString code;
        t.text(QStringLiteral("code"), &code);
        t.integer(QStringLiteral("type"), &b->transmitter.type, 0, 255);
        t.integer(QStringLiteral("afterMs"), &b->transmitter.afterMs, 0, 3600000);
        if (t.ok() && (!parseHexBytes(code, &b->transmitter.code) || b->transmitter.code.isEmpty()
                       || b->transmitter.code.size() > 9))
            t.fail(QStringLiteral("\"code\" must be 1 to 9 bytes in hexadecimal"));
        if (!t.finish())
            return false;
    }
    r.integer(QStringLiteral("firmwareStore"), &b->firmwareStore, 256, 0x1000000);
    return r.finish();
}

} // namespace

// Builds everything in a local Scenario and copies it out at the end, so a failure leaves
// *scenario as it was. Faults are only collected as texts here; their syntax is judged when they
// are applied.
bool fromJson(const QByteArray &json, Scenario *scenario, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // The parse error decides the message, because a document that failed to parse is no object
    // either and would otherwise get the less useful text.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = parseError.error != QJsonParseError::NoError
                     ? QStringLiteral("not JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString())
                     : QStringLiteral("the scenario must be a JSON object");
        return false;
    }
    Scenario s;
    Reader r(doc.object(), QStringLiteral("scenario"), error);
    if (r.has(QStringLiteral("timings"))) {
        Reader t(r.object(QStringLiteral("timings")), QStringLiteral("timings"), error);
        Timings &x = s.timings;
        t.integer(QStringLiteral("openMs"), &x.openMs, 1, 600000);
        t.integer(QStringLiteral("closeMs"), &x.closeMs, 1, 600000);
        t.integer(QStringLiteral("rebootMs"), &x.rebootMs, 0, 600000);
        t.integer(QStringLiteral("acquireMs"), &x.acquireMs, 1, 600000);
        t.integer(QStringLiteral("outputUnitMs"), &x.outputUnitMs, 1, 60000);
        t.integer(QStringLiteral("partialPercent"), &x.partialPercent, 1, 99);
        t.integer(QStringLiteral("usersPerPage"), &x.usersPerPage, 1, 16);
        t.integer(QStringLiteral("timersPerPage"), &x.timersPerPage, 1, 16);
        if (!t.finish())
            return false;
    }
    if (r.ok() && r.has(QStringLiteral("faults"))) {
        for (const QJsonValue &v : r.array(QStringLiteral("faults"))) {
            if (!v.isString()) {
                r.fail(QStringLiteral("\"faults\" holds texts"));
                break;
            }
            s.faults.append(v.toString());
        }
    }
    // A scenario without boards is accepted, since main may add some from --board and checks for
    // an empty list afterwards.
    const QJsonArray boards = r.has(QStringLiteral("boards")) ? r.array(QStringLiteral("boards")) : QJsonArray();
    QSet<quint16> addresses;
    for (int i = 0; r.ok() && i < boards.size(); ++i) {
        const QString where = QStringLiteral("boards[%1]").arg(i);
        if (!boards[i].isObject()) {
            r.fail(where + QStringLiteral(" must be an object"));
            break;
        }
        BoardConfig b;
        if (!readBoard(boards[i].toObject(), where, &b, error))
            return false;
        // Compared by full address, so two boards can share a logic address when their classes
        // differ: 80:1 is 20481, 81:1 is 20737.
        if (addresses.contains(b.address)) {
            *error = QStringLiteral("%1: address %2 is taken by another board").arg(where, addressText(b.address));
            return false;
        }
        addresses.insert(b.address);
        s.boards.append(b);
    }
    if (!r.finish())
        return false;
    *scenario = s;
    return true;
}

// Parses CLASS:MODEL:LOGIC followed by KEY=VALUE pairs: 80:pelix:1,serial=7 gives class 80, model
// pelix, address 20481 and serial 7. The text is split at commas first, so a value cannot contain
// one.
bool boardFromText(const QString &text, BoardConfig *board, QString *error)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const QStringList head = parts[0].split(QLatin1Char(':'));
    bool okClass = false, okLogic = false;
    BoardConfig b;
    if (head.size() == 3) {
        b.classId = head[0].toInt(&okClass);
        b.model = head[1].trimmed().toLower();
        const int logic = head[2].toInt(&okLogic);
        okLogic = okLogic && logic >= 0 && logic <= 255;
        b.address = quint16(b.classId * 256 + logic);
    }
    if (!okClass || !okLogic || b.classId < 0 || b.classId > 255 || b.model.isEmpty()) {
        *error = QStringLiteral("board \"%1\": expected CLASS:MODEL:LOGIC, e.g. 80:pelix:1").arg(text);
        return false;
    }
    for (int i = 1; i < parts.size(); ++i) {
        const QString key = parts[i].section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = parts[i].section(QLatin1Char('='), 1).trimmed();
        bool ok = true;
        if (key == QLatin1String("name"))
            b.name = value;
        else if (key == QLatin1String("firmware"))
            b.firmware = value;
        else if (key == QLatin1String("serial"))
            b.serial = value.toInt(&ok);
        else if (key == QLatin1String("gate"))
            b.gateState = value.toInt(&ok);
        else if (key == QLatin1String("error"))
            b.error = value.toInt(&ok);
        else if (key == QLatin1String("mode"))
            b.opMode = value.toInt(&ok);
        else if (key == QLatin1String("users"))
            b.userCapacity = value.toInt(&ok);
        else
            ok = false;
        // An empty value is refused for every key, which also catches an entry with no = in it.
        if (!ok || value.isEmpty()) {
            *error = QStringLiteral("board \"%1\": cannot read \"%2\" (keys: name, firmware, serial, "
                                    "gate, error, mode, users)").arg(text, parts[i]);
            return false;
        }
    }
    *board = b;
    return true;
}

// Two notations for one address: 80:1 and 0x5001 both give 20481. The parts of the colon form are
// decimal only. In the plain form base 0 lets the prefix choose, so a leading 0 means octal: 010
// is 8.
bool parseAddress(const QString &text, quint16 *address)
{
    bool ok = false;
    if (text.contains(QLatin1Char(':'))) {
        bool okLogic = false;
        const int cls = text.section(QLatin1Char(':'), 0, 0).toInt(&ok);
        const int logic = text.section(QLatin1Char(':'), 1).toInt(&okLogic);
        if (!ok || !okLogic || cls < 0 || cls > 255 || logic < 0 || logic > 255)
            return false;
        *address = quint16(cls * 256 + logic);
        return true;
    }
    const int value = text.toInt(&ok, 0);
    if (!ok || value < 0 || value > 0xFFFF)
        return false;
    *address = quint16(value);
    return true;
}

// Four digits, padded with zeros: 20481 gives 0x5001 and 5 gives 0x0005. parseAddress reads the
// text back.
QString addressText(quint16 address)
{
    return QStringLiteral("0x%1").arg(address, 4, 16, QLatin1Char('0'));
}

// Spaces are ignored: A1 b2 gives two bytes. An empty text succeeds with no bytes, so callers that
// need some test for that themselves.
bool parseHexBytes(const QString &text, QByteArray *bytes)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    if (t.size() % 2)
        return false;
    // QByteArray::fromHex skips characters that are not hexadecimal, so a mistyped letter would be
    // lost without this test.
    for (QChar c : t) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    *bytes = QByteArray::fromHex(t.toLatin1());
    return true;
}

} // namespace ScenarioReader
