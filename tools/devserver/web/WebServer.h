#pragma once

#include <QThread>

#include <memory>

/// Answers HTTP requests on a thread of its own, so that making speech never holds up a table's clock.
class WebServer {
public:
    /// Returns once it listens, and throws when it cannot.
    WebServer(const QString& dataFolder, quint16 port);

    quint16 port() const { return port_; }

private:
    /// Deleting a thread made by QThread::create ends it and waits for it.
    std::unique_ptr<QThread> thread_;
    quint16 port_ = 0;
};
