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

const Texts &texts()
{
    static const Texts table = [] {
        Texts t;
        const QMetaEnum meta = QMetaEnum::fromType<MessageIds::Id>();
        for (int i = 0; i < meta.keyCount(); ++i) {
            const int value = meta.value(i);
            if (value < 0)
                continue;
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

MessageIds::Id MessageIds::fromText(const QString &text)
{
    return texts().byText.value(text, MSG_NONE);
}
