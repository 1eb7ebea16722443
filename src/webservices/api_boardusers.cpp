// The users (remote-control codes) stored on a board: "jzk_boardusers".

#include "api_features.h"

#include "jzkclass.h"
#include "jzkdevice.h"
#include "jzkdriver.h"
#include "jzkfeatures.h"
#include "refusallog.h"
#include "webanswer.h"
#include "webserver.h"

#include <QJsonArray>

#include <mutex>

static const char *TAG = "WebServer";

namespace {

using FeatureApi::BodyReader;
using FeatureApi::putKnown;

enum BoardUsersAction {
    UsersInfo = 0,
    UsersRemove = 2,
    UsersAdd = 3,
    UsersSearch = 6,
    UsersModify = 7,
    UsersReadFirst = 9,
    UsersReadNext = 10,
    UsersRemoveSelection = 100,
};

// What one request asks of the board, as the driver takes it.
struct UsersRequest
{
    int action = 0;
    quint16 position = 0;
    quint16 state = 0;
    quint8 type = 0;
    quint8 mode = 0;
    QString code;
    QList<quint16> positions; // removal of a selection
};

bool readRequest(const QJsonObject &json, UsersRequest *request)
{
    using namespace FeatureApi;
    BodyReader body(json);
    request->action = int(body.number(QStringLiteral("action_id"), ActionMin, ActionMax));
    request->position = quint16(body.number(QStringLiteral("position"), 0, WordMax));
    request->state = quint16(body.number(QStringLiteral("state"), 0, WordMax));
    request->type = quint8(body.number(QStringLiteral("type"), 0, ByteMax));
    request->mode = quint8(body.number(QStringLiteral("mode"), 0, ByteMax));
    request->code = body.text(QStringLiteral("code"));
    if (!body.valid())
        return false;
    // A code that is not the board's whole code in hexadecimal would be stored or looked for
    // as another one.
    const bool sendsCode = request->action == UsersAdd || request->action == UsersSearch
                           || request->action == UsersModify;
    if (sendsCode && !BoardUsers::isCodeText(request->code)) {
        RefusalLog::warning("[%s]: JZKSResp_DeviceBoardUsers: the code is not %i hexadecimal digits", TAG,
                            2 * BoardUsers::CodeBytes);
        return false;
    }
    if (request->action != UsersRemoveSelection)
        return true;
    for (const QJsonValue &element : json.value(QStringLiteral("positions")).toArray()) {
        qint64 position = 0;
        // A position that is no number must not become 0: that would remove another user.
        if (!integerValue(element, 0, WordMax, &position)) {
            RefusalLog::warning("[%s]: JZKSResp_DeviceBoardUsers: a position to remove is not a number in "
                                "0..65535", TAG);
            return false;
        }
        request->positions.append(quint16(position));
    }
    return true;
}

QJsonObject userJson(const BoardUserEntry &entry)
{
    QJsonObject object;
    putKnown(object, "position", entry.position());
    putKnown(object, "state", entry.state());
    putKnown(object, "type", entry.type());
    putKnown(object, "mode", entry.mode());
    if (!entry.code().isEmpty())
        object.insert(QStringLiteral("code"), QString::fromLatin1(entry.code().toHex()));
    return object;
}

} // namespace

QString WebServer::JZKSResp_DeviceBoardUsers(const ApiCall &call)
{
    const QSharedPointer<JZKDevice> device = deviceFromRequest(call.params);
    if (!device)
        return QString();
    UsersRequest request;
    if (!readRequest(call.body, &request))
        return QString();

    const int id = device->id();
    const quint8 mask = call.session.levelMask();
    // Every action is judged by its own kind: a selection's removals by the removal of one.
    if (!device->boardUsersAllowed(request.action, mask)) {
        if (!device->boardUsers())
            qCritical("[%s]: cannot get board users, NULL reference!", TAG);
        return FeatureApi::refusedAnswer();
    }
    const auto act = [&](int kind, quint16 position, quint16 state, quint8 type, quint8 mode,
                         const QString &code) {
        return m_driver->boardUsersAction(id, kind, position, state, type, mode, code, mask);
    };

    // Held until the answer is built: another request on this device would clear the part
    // between two pages, or between this request's answer and its reading.
    const std::lock_guard<std::mutex> featureLock(device->featureLock());
    int result = JZKDriver::JZKResultRefused;
    switch (request.action) {
    case UsersReadFirst:
        result = FeatureApi::readPages([&](bool first) {
            if (!first)
                qDebug("[%s]: JZKSResp_DeviceBoardUsers: asking next board users frame...", TAG);
            const int page = act(first ? UsersReadFirst : UsersReadNext, 0, 0, 0, 0, QString());
            if (page == JZKDriver::JZKResultEnd)
                qDebug("[%s]: JZKSResp_DeviceBoardUsers: no more users frame available.", TAG);
            return page;
        }, FeatureApi::MaxBoardUserPages);
        break;
    case UsersReadNext:
        // A next frame only belongs to a read that this handler runs itself.
        break;
    case UsersRemoveSelection:
        for (const quint16 position : qAsConst(request.positions)) {
            result = act(UsersRemove, position, 0, 0, 0, QString());
            if (result != JZKDriver::JZKResultDone)
                break;
        }
        break;
    default:
        result = act(request.action, request.position, request.state, request.type, request.mode,
                     request.code);
        break;
    }

    QJsonObject answer{{QStringLiteral("respcode"), resultText(result)}};
    const JZKClassPtr cls = device->jzkClass();
    const BoardUsers *part = cls ? cls->boardUsers() : nullptr;
    if (!part) {
        qCritical("[%s]: cannot get board users, NULL reference!", TAG);
        return jsonPayload(answer);
    }
    if (request.action == UsersInfo) {
        putKnown(answer, "boardusers_max", part->maxUsersNum());
        putKnown(answer, "boardusers_used", part->usedUsersNum());
        if (const JZKControlItem *item = part->controlItem()) {
            answer.insert(QStringLiteral("control_items"),
                          QJsonArray::fromVariantList(modeControlItems(
                              part->description(call.language), *item, call.language)));
        }
        return jsonPayload(answer);
    }
    QJsonArray users;
    for (const BoardUserEntry &entry : part->users())
        users.append(userJson(entry));
    if (!users.isEmpty())
        answer.insert(QStringLiteral("boardusers"), users);
    return jsonPayload(answer);
}
