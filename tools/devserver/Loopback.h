#pragma once

#include <QHostAddress>

#include <stdexcept>

/// Listens on this machine only, because the protocol trusts its clients. Throws when the port is taken.
void listenOnLoopback(auto& server, quint16 port)
{
    if (!server.listen(QHostAddress::LocalHost, port)) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " +
                                 server.errorString().toStdString());
    }
}
