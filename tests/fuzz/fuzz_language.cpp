// Drives the language tables from bytes: a language file read, its table built, keys looked up.
#include "shareddata.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Each input is written as both language files of a folder whose catalogue names Id 0 as it-it and
// Id 1 as en-us, then texts are translated through the tables built from it. No translation is
// compared: a run only has to end without a crash or a hang.
const char Config[] = "<JZKServices><Properties/></JZKServices>";
const char Catalogue[] = "<JZKServices><Languages><Language Id=\"0\" Name=\"it-it\"/>"
                         "<Language Id=\"1\" Name=\"en-us\"/></Languages></JZKServices>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const bool setUp = [] {
        qInstallMessageHandler(fuzz::quiet);
        fuzz::writeFile(dir.filePath("data.xml"), Catalogue, sizeof(Catalogue) - 1);
        return true;
    }();
    Q_UNUSED(setUp);
    fuzz::writeFile(dir.filePath("config.xml"), Config, sizeof(Config) - 1);
    fuzz::writeFile(dir.filePath("lang_en-us.xml"), reinterpret_cast<const char *>(data), qint64(size));
    fuzz::writeFile(dir.filePath("lang_it-it.xml"), reinterpret_cast<const char *>(data), qint64(size));

    SharedData services;
    SharedData::Scope scope(&services);
    if (!fuzz::initializeServices(services, dir.path()))
        return 0;

    // a key named by the input's first bytes, and the usual ones
    const QString key = QString::fromUtf8(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 12)));
    // The third text puts up to 12 input bytes in braces; a character cut in half there becomes a
    // replacement character.
    for (const QString &text : {QStringLiteral("{Text101}"), QStringLiteral("{}"), "{" + key + "}"}) {
        services.translate(text, 0);
        services.translate(text, 1);
        // The catalogue has no language with Id 2, so this asks for an unknown one.
        services.translate(text, 2);
    }
    return 0;
}
