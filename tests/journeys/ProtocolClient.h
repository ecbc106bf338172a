/*
 * Lets a test talk to a development server over a web socket, one JSON message at a time. The
 * constructor connects, waits for the socket to open and reports the player, so the first exchange
 * is over before a test begins. Waiting for an event reads messages in order and notes their names
 * until the wanted one comes, and catching up hands those names over and starts a new list.
 */
#pragma once

#include "core/socket/ZoRequest.h"
#include "core/socket/ZoResponse.h"
#include "engine/Chips.h"
#include "journeys/Processes.h"
#include "platform/desktop/DesktopWebSockets.h"

/// Somebody who speaks the socket's protocol without a game around it.
class ProtocolClient {
public:
    ProtocolClient(const DevServerProcess& server, const QString& id, const QString& socialId = {})
        : record{.server_id = id, .facebook_id = socialId, .name = "P" + id, .balance = 8'000, .level = 1},
          socket_(DesktopWebSockets().connect(QString("ws://127.0.0.1:%1").arg(server.socketPort())))
    {
        socket_->waitUntilOpen();
        catchUp();
    }

    void send(const auto& request) { socket_->send(toJson(request).toUtf8() + ZoRequest::EofMarker); }
    void bet(const QString& spot, Chips amount)
    {
        send(ZoRequest::BaccaratBet{.bet_name = spot, .bet_value = amount});
    }

    /// Skips to the next event of that name.
    template <typename Response = ZoResponse::ZoServerBaseResponse>
    Response next(const QString& type)
    {
        for (;;) {
            // A message that does not match is dropped except for its name, so wait for events in
            // the order in which they arrive.
            const QString text = socket_->receive().value();
            heard_ << fromJson<ZoRequest::DynamicRequest>(text).value().type;
            if (heard_.last() == type)
                return fromJson<Response>(text).value();
        }
    }

    ZoResponse::SuccessMsgResponse ask(const auto& request)
    {
        send(request);
        // Relies on the server naming its reply after the request.
        return next<ZoResponse::SuccessMsgResponse>(request.type);
    }

    ZoResponse::TableInfo table()
    {
        send(ZoRequest::DynamicRequest{"table_info"});
        return next<ZoResponse::TableInfo>("table_info");
    }

    /// Reports the player, and returns the names of all events since the last call.
    QStringList catchUp()
    {
        send(record);
        next("valid_info");
        // The names returned end with valid_info itself.
        return std::exchange(heard_, {});
    }

    // Sent again by every catchUp(), so a change made here reaches the server with the next one.
    ZoRequest::SetPlayerInfo record;

private:
    std::shared_ptr<WebSocket> socket_;
    QStringList heard_;
};
