#pragma once

#include <QThread>

#include <memory>

class DevServerProcess;

/// Stands between the games and a development server's socket as a slow network does: what the server says
/// on a connection is held back until a while after the connection was made, and its answer to the
/// handshake with it. After that, every byte passes at once.
class SlowSocketProxy {
public:
    explicit SlowSocketProxy(const DevServerProcess& server);
    ~SlowSocketProxy();

    int port() const { return port_; }

    /// For the connections that are made from now on.
    void delayHandshakes(double seconds);

    /// Cuts every connection, as a network that fails for a moment.
    void cutAll();

    /// Lets nothing more through on the connections made so far, and closes none of them, as a network
    /// that drops without a word.
    void silenceAll();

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
