#pragma once

#include "core/socket/ZoResponse.h"

#include <QWebSocket>

class ServerRoom;

/// One connected game.
struct Visitor {
    /// Far above what a game that reads its events ever leaves waiting: one that leaves more is not reading,
    /// and is dropped before what it leaves grows without end.
    static constexpr qint64 kMostUnsent = qint64{4} << 20;

    void send(const QString& type, const auto& record) const
    {
        socket->sendTextMessage(ZoResponse::eventText(type, record));
        if (socket->bytesToWrite() > kMostUnsent)
            socket->abort();
    }

    QWebSocket* socket = nullptr;
    /// As last reported. Its token is empty until the first report.
    ZoResponse::ServerPlayer player;
    ServerRoom* room = nullptr;
};
