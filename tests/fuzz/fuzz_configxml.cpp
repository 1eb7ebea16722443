// Drives the services configuration from bytes: the property pass, the fill and write-back of
// initialize, and both writers editing the document that was read.
#include "passworddigest.h"
#include "shareddata.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Each input becomes config.xml beside a fixed data.xml, and a fresh SharedData reads the folder.
// If that succeeds, a fixed chain of edits goes through the writers and the file is read once
// more. The folder stays for the whole run, while config.xml is rewritten for every input, so the
// edits of one do not reach the next.
const char Catalogue[] =
    "<JZKServices><Properties><Property Name=\"JZKDriverPort\" Value=\"COM3\" Baudrate=\"9600\"/>"
    "</Properties><Languages><Language Id=\"1\" Name=\"en-us\"/></Languages></JZKServices>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    // Runs once, before the first input is read. The size leaves out the array's closing zero
    // byte, which is not part of the XML.
    static const bool setUp = [] {
        qInstallMessageHandler(fuzz::quiet);
        PasswordDigest::setIterations(1);
        fuzz::writeFile(dir.filePath("data.xml"), Catalogue, sizeof(Catalogue) - 1);
        return true;
    }();
    Q_UNUSED(setUp);
    fuzz::writeFile(dir.filePath("config.xml"), reinterpret_cast<const char *>(data), qint64(size));

    SharedData services;
    SharedData::Scope scope(&services);
    if (!fuzz::initializeServices(services, dir.path()))
        return 0;

    ConfigUser user;
    user.userName = "fuzz";
    user.password = "pw";
    user.language = 1;
    ConfigDevice device;
    device.id = 7;
    device.hasClass = true;
    device.classId = 2;
    device.physicalAddr = 0x0205;
    device.logicAddr = 0x0205;
    // Each entry is added before it is changed and deleted, so the later calls have something to
    // find even when the input holds no user or device.
    services.updateConfigFile(SharedData::AddUser, &user, nullptr);
    services.updateConfigFile(SharedData::ChangeUser, &user, nullptr);
    services.updateConfigFile(SharedData::AddDevice, nullptr, &device);
    services.updateConfigFile(SharedData::ChangeDevice, nullptr, &device);
    services.setConfigProperties("Property", "JZKDriverType", {{"Value", "net"}});
    services.updateConfigFile(SharedData::DeleteDevice, nullptr, &device);
    services.updateConfigFile(SharedData::DeleteAllDevices, nullptr, nullptr);
    services.updateConfigFile(SharedData::DeleteUser, &user, nullptr);
    services.initialize(true); // reads what the writers produced
    return 0;
}
