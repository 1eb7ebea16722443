#pragma once

// Helpers shared by the board-feature categories of /jzks.json (board users, timers, password,
// clock): reading the members of a request body, and reading a paged board list.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

namespace FeatureApi {

// Reads the numeric members of a request body. The client sends every number as a JSON
// string of decimal digits; a JSON number with an integral value is taken as that number.
// An absent member reads as 0. Any other value (text that is no decimal number, a fraction,
// a flag, an array...) or a number outside the member's range marks the body invalid: the
// request is then refused as a whole rather than sent to the board with a wrapped or made-up
// value.
class BodyReader
{
public:
    explicit BodyReader(const QJsonObject &body) : m_body(body) {}

    qint64 number(const QString &key, qint64 min, qint64 max);
    // A member that must be there (and pass as above).
    qint64 required(const QString &key, qint64 min, qint64 max);
    // A JSON string member; empty when absent or of another type.
    QString text(const QString &key) const;
    bool valid() const { return m_valid; }

private:
    const QJsonObject m_body; // implicitly shared: a cheap copy
    bool m_valid = true;
};

// The integer a JSON value holds (a decimal string or an integral number) when it lies in
// [min, max].
bool integerValue(const QJsonValue &value, qint64 min, qint64 max, qint64 *out);

// The answer to a request that the session's level may not make: the respcode alone. The
// feature part may hold what an earlier request at another level read from the board, so such
// an answer is built before the part is read.
QString refusedAnswer();

// Puts value under key as a decimal text when the board has reported it (not negative).
void putKnown(QJsonObject &object, const char *key, int value);

// Ranges of the members as the board takes them.
constexpr qint64 ByteMax = 0xFF;
constexpr qint64 WordMax = 0xFFFF;
constexpr qint64 ActionMin = -0x7FFFFFFFLL - 1;
constexpr qint64 ActionMax = 0x7FFFFFFF;

// A paged board list: page(true) asks for the first frame, page(false) for the next one, each
// returning its driver result. Frames are asked for while the result is 0; the board's end of
// the list (0xF0) makes the whole read 0, another result ends it with that result. A board
// that has not ended its list after maxPages frames ends the read with "no answer" (1).
int readPages(const std::function<int(bool first)> &page, int maxPages);

// Most frames of one paged read: board users have 16-bit positions, timers 8-bit ones.
constexpr int MaxBoardUserPages = 4096;
constexpr int MaxTimerPages = 256;

} // namespace FeatureApi
