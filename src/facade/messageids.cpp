/*
 * Translates between message ids and their wire texts, and lists the ids that need special
 * treatment. The texts are derived from the enum's own key names through Qt's meta-object data, so
 * renaming a key changes its text.
 */
#include "messageids.h"

#include <QHash>
#include <QMetaEnum>
#include <QVector>

namespace {

struct Texts
{
    QVector<QString> byId;
    QHash<QString, MessageIds::Id> byText;
};

// Built once, on the first call, and only read afterwards.
const Texts &texts()
{
    static const Texts table = [] {
        Texts t;
        const QMetaEnum meta = QMetaEnum::fromType<MessageIds::Id>();
        for (int i = 0; i < meta.keyCount(); ++i) {
            const int value = meta.value(i);
            // The value serves as an index into byId, so negative ids have no text.
            if (value < 0)
                continue;
            // Drops the four characters of "MSG_": MSG_AUTOMATION_STATE becomes
            // "automation_state".
            const QString text = QString::fromLatin1(meta.key(i)).mid(4).toLower();
            if (t.byId.size() <= value)
                t.byId.resize(value + 1);
            t.byId[value] = text;
            t.byText.insert(text, MessageIds::Id(value));
        }
        return t;
    }();
    return table;
}

} // namespace

QString MessageIds::toText(Id id)
{
    const Texts &t = texts();
    return id >= 0 && id < t.byId.size() ? t.byId.at(id) : QString();
}

// The match is exact, lower case included; an unknown text gives MSG_NONE.
MessageIds::Id MessageIds::fromText(const QString &text)
{
    return texts().byText.value(text, MSG_NONE);
}

const QVector<MessageIds::Id> &MessageIds::polled()
{
    static const QVector<Id> ids{MSG_AUTOMATION_STATE, MSG_AUTOMATION_MANEVEURS, MSG_AUTOMATION_ERROR,
                                 MSG_AUTOMATION_FWUPGR_GET_STATE};
    return ids;
}

const QVector<MessageIds::Id> &MessageIds::answeredOnLoss()
{
    static const QVector<Id> ids{MSG_AUTOMATION_BU_ADD_USER, MSG_AUTOMATION_BU_GET_USERS_INFO,
                                 MSG_AUTOMATION_BU_GET_ALL_USERS};
    return ids;
}

// The polled ids come first, then those answered on loss.
QStringList MessageIds::lossLeavesWait() const
{
    QStringList texts;
    for (const Id id : polled() + answeredOnLoss())
        texts << toText(id);
    return texts;
}
