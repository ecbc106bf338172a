#pragma once

#include "core/socket/ZoResponse.h"

#include <QWebSocket>

class ServerRoom;

/// One connected game.
struct Visitor {
    void send(const QString& type, const auto& record) const
    {
        socket->sendTextMessage(ZoResponse::eventText(type, record));
    }

    QWebSocket* socket = nullptr;
    /// As last reported. Its token is empty until the first report.
    ZoResponse::ServerPlayer player;
    ServerRoom* room = nullptr;
};
