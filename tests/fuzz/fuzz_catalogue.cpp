// Parses bytes as a catalogue document and builds from it every kind of catalogue object,
// then copies the board types and runs their access tests, descriptors and board answers.
#include "jzkclass.h"
#include "jzkcontrolitem.h"
#include "jzkfeatures.h"
#include "jzkitem.h"
#include "jzkregister.h"
#include "jzkstateitem.h"
#include "shareddata.h"
#include "fuzzsupport.h"

#include <QDomDocument>
#include <memory>

namespace {

// Takes at most the first 64 elements of a tag, at whatever depth they stand, so an input with
// 1000 of them still builds only 64 objects per tag.
QList<QDomElement> elements(const QDomDocument &document, const char *tag)
{
    QList<QDomElement> found;
    const QDomNodeList nodes = document.elementsByTagName(QLatin1String(tag));
    for (int i = 0; i < nodes.size() && i < 64; ++i)
        found << nodes.at(i).toElement();
    return found;
}

// Results are dropped on purpose: a fault shows as a crash or a sanitizer report, not as a wrong
// value. The class is const, yet its registers are changed through the group's pointers.
void exercise(const JZKClass &c, const QByteArray &answer)
{
    // One low bit, one higher bit, then all eight bits set.
    for (int mask : {0x01, 0x08, 0xFF}) {
        const quint8 m = quint8(mask);
        c.hasCommands(m);
        c.anyOpModeAllowed(m);
        c.anyRegisterReadable(m);
        c.hasBoardUsersAccess(m);
        c.hasTimersAccess(m);
        c.hasPasswordAccess(m);
        c.hasFwUpgradeAccess(m);
        c.safetyInputsAccess(m);
        c.commandInputsAccess(m);
        c.boardUsersAccess(100, m);
        c.clockAccess(1, m);
        for (quint8 id : c.allowedCommandIds()) {
            c.commandAllowed(id, m);
            c.commandMapTo(id);
            c.genericCommandMapTo(id, m);
        }
    }
    // Indexes 0 to 11 are asked for whatever the class declares, so lookups of absent inputs and
    // outputs are run too.
    for (quint8 i = 0; i < 12; ++i) {
        c.getInputValue(i);
        c.getOutputValue(i);
    }
    for (int g = 0; g < c.registerGroupCount(); ++g) {
        const JZKRegisterGroup *group = c.registerGroupAt(g);
        for (int r = 0; r < group->count(); ++r) {
            JZKRegister *reg = group->at(r);
            reg->setParams(answer);
            reg->setValue(reg->value() + 1);
            reg->toJson(1, reg->canWrite(1));
            c.findRegisterById(reg->id());
            c.findRegisterByName(reg->name());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(fuzz::quiet), true);
    (void)silenced;
    static SharedData services;
    // Declared after services, whose address it takes, so that it is destroyed first at exit.
    static SharedData::Scope scope(&services);

    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QDomDocument document;
    if (!document.setContent(bytes))
        return 0;
    // The document's own tail doubles as the board answer; one shorter than 12 bytes is used
    // whole, so "<a/>" gives a 4-byte answer.
    const QByteArray answer = bytes.right(12);

    for (const QDomElement &e : elements(document, "ControlItem")) {
        JZKControlItem item(e);
        item.setParams(answer);
        item.itemsJson(0);
        std::unique_ptr<JZKControlItem> copy(item.clone());
        copy->setValue(item.min());
    }
    for (const char *tag : {"GateCommand", "GateOpMode", "Language"})
        for (const QDomElement &e : elements(document, tag))
            std::unique_ptr<JZKItem>(JZKItem(e).clone());
    for (const char *tag : {"GateState", "GateError"})
        for (const QDomElement &e : elements(document, tag))
            JZKStateItem(e).errorLevel();
    for (const QDomElement &e : elements(document, "JZKClass")) {
        std::unique_ptr<JZKClass> original(new JZKClass(e));
        std::unique_ptr<JZKClass> copy(original->clone());
        // The original goes before the copy is used, so a clone still pointing into it would read
        // freed memory here.
        original.reset();
        exercise(*copy, answer);
        // Null when the class has no such feature. The list stays the copy's own; only its clone
        // is deleted here, after the entry was added, so entries shared by both would be freed
        // twice.
        if (BoardUsers *users = copy->boardUsers()) {
            users->addUser(BoardUserEntry(1, 2, 3, 170, answer));
            std::unique_ptr<BoardUsers>(users->clone())->clear();
        }
        if (TimersFeature *timers = copy->timers())
            std::unique_ptr<TimersFeature>(timers->clone())->clear();
    }
    return 0;
}
