#pragma once

#include "jzkdriver.h"
#include "webtimings.h"

#include <QByteArray>
#include <QString>

#include <future>
#include <memory>

class SharedData;
class WebServer;
class WebServices;

// The back end on a data folder, started and stopped in the one order every host of it uses
// (the program's facade, backend-host, the fault tests): the services data read from the
// folder's "config.xml", "data.xml" and "mapping.xml", then the WebServer (users, sessions,
// devices and the board link's driver), then its WebServices listener on 127.0.0.1. Stopping
// closes the listener, deletes it (which ends its request threads) and then the server with
// its driver. Everything here runs on the main thread, which must keep serving events while
// the back end runs: the board's bytes arrive there.
class BackendRunner
{
public:
    enum class Start {
        Started,
        AlreadyRunning,
        // The services data of the folder could not be read: nothing was made.
        ConfigUnreadable,
        // The listener could not bind its port: the server made for it is gone again.
        PortUnavailable,
    };

    // tag: the name the log lines begin with.
    explicit BackendRunner(const char *tag);
    BackendRunner(const BackendRunner &) = delete;
    BackendRunner &operator=(const BackendRunner &) = delete;
    // Stops a running back end.
    ~BackendRunner();

    // The services data of dir (SharedData::instance()); false, with a warning, when it
    // cannot be read. initOnlyConfigXML: reread the configuration's properties only, as a
    // restart does. A read of the same folder begun by prepareConfiguration is waited for and
    // taken when the folder's files are still the ones it read; otherwise they are read again.
    bool loadConfiguration(const QString &dir, bool initOnlyConfigXML);
    // Begins the whole read of dir's services data into SharedData::instance() on a thread of
    // its own, so that the caller goes on meanwhile (the program's window loads while the
    // catalogue is read). Nothing else may touch that instance until the next
    // loadConfiguration, start or stop, which wait for the read to end.
    void prepareConfiguration(const QString &dir);
    // Waits for a read begun ahead to end, its result left unused: before the data it fills
    // may go (stop and the destructor wait too).
    void waitForPreparation();
    // The server on the folder last loaded and its listener on port (the configured web-service
    // port when negative).
    Start listen(const JZKLinkOptions &link = JZKLinkOptions(), const WebTimings &timings = WebTimings(),
                 int port = -1);
    // loadConfiguration, then listen.
    Start start(const QString &dir, bool initOnlyConfigXML, const JZKLinkOptions &link = JZKLinkOptions(),
                const WebTimings &timings = WebTimings(), int port = -1);
    // False when it was not running.
    bool stop();

    bool isRunning() const { return m_server || m_listener; }
    WebServer *server() const { return m_server.get(); }
    WebServices *listener() const { return m_listener.get(); }
    // The port of the last listen.
    int port() const { return m_port; }

private:
    struct Preparation
    {
        QString dir;
        SharedData *data = nullptr;
        // The read's result and the folder's files as it found them, or an empty text when
        // they changed while it read.
        std::future<std::pair<bool, QByteArray>> read;
    };
    // Waits for a read begun ahead; true when it read dir into the current instance and the
    // folder's files are still the ones it read, *loaded its result then.
    bool takePreparation(const QString &dir, bool *loaded);

    const char *m_tag;
    std::unique_ptr<Preparation> m_preparation;
    QString m_dir;
    int m_port = -1;
    std::unique_ptr<WebServer> m_server;
    std::unique_ptr<WebServices> m_listener;
};
