// Drives the facade with the back end's answers from bytes, as the HTTP client hands them over:
// the answer envelope is unwrapped, the JSON inside read, and the map routed by its message id to
// the list models it fills.
//
// Input: answers separated by the byte 0x1e; each is its message id up to the first line end,
// then the answer's bytes as they came over the wire. They go in order into one facade, so lists
// and their updates meet each other's state.
#include "jzkconnect.h"
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<JZKConnect> facade;

    Rig()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zantor"));
        QCoreApplication::setApplicationName(QStringLiteral("JZKConnectApp"));
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dataDir);
        {
            // Nothing is sent: the answers come from the input, and port 1 has no listener.
            QSettings settings(dataDir + QStringLiteral("/appSettings.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("JZKServices/Address"), QStringLiteral("127.0.0.1"));
            settings.setValue(QStringLiteral("JZKServices/Port"), 1);
            settings.setValue(QStringLiteral("JZKServices/DeviceId"), -1);
            settings.setValue(QStringLiteral("UI/Lang"), QStringLiteral("en-us"));
        }
        facade = std::make_unique<JZKConnect>(nullptr);
        facade->setCurrAutomationId(1);
    }
};

Rig &rig()
{
    fuzz::setUp<QGuiApplication>();
    static Rig r;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    JZKConnect &facade = *rig().facade;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &record : input.split('\x1e')) {
        const int lineEnd = record.indexOf('\n');
        const QString msgId = QString::fromLatin1(lineEnd < 0 ? record : record.left(lineEnd));
        const QByteArray answer = lineEnd < 0 ? QByteArray() : record.mid(lineEnd + 1);
        facade.webClientDataReady(answer, msgId, QStringLiteral("1"));
        // What an answer sets going (a batch step) runs, and whatever it asked of the network is
        // dropped, so nothing piles up from one input to the next.
        QCoreApplication::sendPostedEvents();
        facade.webClientAbortAllRequests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
