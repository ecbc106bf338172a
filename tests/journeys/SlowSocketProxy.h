#pragma once

#include <QThread>

#include <memory>

class DevServerProcess;
class QObject;

/// Stands between the games and a development server's socket as a slow network does: it passes every byte
/// on at once, except that the server's first answer on a connection, its handshake, comes late.
class SlowSocketProxy {
public:
    explicit SlowSocketProxy(const DevServerProcess& server);
    ~SlowSocketProxy();

    int port() const { return port_; }

    /// For the connections that are made from now on.
    void delayHandshakes(double seconds);

    /// Cuts every connection, as a network that fails for a moment.
    void cutAll();

    /// The connections that the games have made so far, and those of them that are still up.
    int made();
    int open();

private:
    class Relay;

    /// Runs on the proxy's own thread, which answers the connections; the journey's thread waits for it.
    template <typename Work>
    auto onRelay(Work work);

    std::unique_ptr<QThread> thread_;
    Relay* relay_ = nullptr;
    int port_ = 0;
};
