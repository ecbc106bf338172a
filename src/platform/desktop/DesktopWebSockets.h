#pragma once

#include "platform/WebSocket.h"

/// Connections made with Qt WebSockets, each on a thread of its own.
class DesktopWebSockets : public WebSockets {
public:
    std::shared_ptr<WebSocket> connect(const QString& url) override;
};
