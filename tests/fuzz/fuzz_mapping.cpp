// Parses bytes as mapping tables, loads them twice, looks every id up and checks the
// gate-state conditions against an I/O board.
#include "jzkclass.h"
#include "jzkmapping.h"
#include "fuzzsupport.h"

#include <QDomDocument>

namespace {

// An input that parses as XML is loaded twice into one JZKMapping, and a command map fetched
// between the loads is used after the second, which shows whether a reload leaves it usable. The
// Ids that the document itself names are then looked up and their maps walked, with gate-state
// maps tested against an I/O board set from the same bytes.
QList<int> ids(const QDomDocument &document, const char *tag)
{
    QList<int> found;
    const QDomNodeList nodes = document.elementsByTagName(QLatin1String(tag));
    // The limit of 64 keeps a document full of maps from making one input slow.
    for (int i = 0; i < nodes.size() && i < 64; ++i)
        found << nodes.at(i).toElement().attribute(QStringLiteral("Id")).toInt();
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(fuzz::quiet), true);
    (void)silenced;
    static QDomDocument ioDocument;
    static const bool parsed = ioDocument.setContent(QByteArray(
        "<JZKClass Id='80' Name='iobus1' Description='x'><IODevices Inputs='8' Outputs='8' AnalogInputs='1'/></JZKClass>"));
    (void)parsed;

    QDomDocument document;
    if (!document.setContent(QByteArray(reinterpret_cast<const char *>(data), int(size))))
        return 0;
    JZKMapping mapping;
    mapping.loadRoot(document.documentElement());
    // Without any CommandMap this looks up id 0, and kept may be null.
    const CommandMap *kept = mapping.commandMap(ids(document, "CommandMap").value(0));
    mapping.loadRoot(document.documentElement());
    if (kept)
        kept->outputs();

    JZKClass io(ioDocument.documentElement());
    // The XML text's own bytes serve as board state; inputs beyond its end read 0.
    io.setOutputBits(size > 0 ? data[0] : 0);
    for (quint8 i = 0; i < 8; ++i)
        io.setInputValue(i, quint16(size > i ? data[i] : 0));
    for (int id : ids(document, "CommandMap"))
        if (const CommandMap *map = mapping.commandMap(id))
            for (const CommandMapOutput *o : map->outputs())
                mappingSignalIndex(o->id() + o->value() + o->timing());
    for (int id : ids(document, "GateStateMap"))
        if (const GateStateMap *map = mapping.gateStateMap(id))
            map->holds(io), map->values();
    for (int id : ids(document, "RegisterMap"))
        if (const RegisterMap *map = mapping.registerMap(id))
            map->inputs(), map->outputs();
    return 0;
}
