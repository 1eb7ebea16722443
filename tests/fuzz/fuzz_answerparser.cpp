// Feeds board answers to the answer parser on a device of a shipped board type,
// then reads the stored values back through the device's JSON fragments.
//
// Input: byte 0 picks the board type (index into the sorted class keys); the
// rest is a sequence of answer commands, each one length byte followed by that
// many bytes (the last one cut at the end of the input), parsed in order into
// the same device, so paged lists and refusals meet each other's state.
#include "jzkdevice.h"
#include "shareddata.h"
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

struct Catalogue
{
    QTemporaryDir dir;
    SharedData data;
    std::unique_ptr<SharedData::Scope> scope;
    QList<SharedData::ClassKey> keys;

    Catalogue()
    {
        // The shipped services files, copied so that nothing here touches them.
        const QDir files(QStringLiteral(JZK_SOURCE_DIR "/files"));
        for (const char *name : {"config.xml", "data.xml", "mapping.xml"})
            QFile::copy(files.filePath(QLatin1String(name)), QDir(dir.path()).filePath(QLatin1String(name)));
        // A catalogue that did not load would leave every input unread.
        fuzz::check(fuzz::initializeServices(data, dir.path()));
        data.statusTimeout = 500;
        data.settingTimeout = 1000;
        scope.reset(new SharedData::Scope(&data));
        data.classKeys(keys);
        std::sort(keys.begin(), keys.end());
    }
};

Catalogue &catalogue()
{
    fuzz::setUp();
    static Catalogue c;
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qInstallMessageHandler(fuzz::quiet);
    Catalogue &cat = catalogue();
    if (size == 0 || cat.keys.isEmpty())
        return 0;
    const SharedData::ClassKey &key = cat.keys.at(data[0] % cat.keys.size());
    JZKDevice device(1, 0x0101, quint16(key.first * 256 + 1), key.first, QString(), QString(), key.second);

    size_t pos = 1;
    while (pos < size) {
        const size_t length = std::min<size_t>(data[pos], size - pos - 1);
        device.parseCommand(QByteArray(reinterpret_cast<const char *>(data + pos + 1), int(length)));
        pos += 1 + length;
    }

    QJsonObject out;
    for (int status = 0; status <= JZKDevice::StatusCount; ++status)
        device.appendStatusJSON(status, out);
    device.appendInOutStateJSON_JZKS(out);
    device.appendPropertiesJSON_JZKS(out, 0xFF);
    device.appendRegistersJSON(out, 1, 0x01);
    device.appendOpModesJSON_JZKS(out, 0xFF);
    device.firmwareVersionText();
    device.gateStateText(1);
    return 0;
}
