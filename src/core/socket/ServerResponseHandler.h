#pragma once

#include "core/socket/ZoResponse.h"

#include <QByteArray>

class QObject;

/// Hands each message of the game server to those who subscribed to its event, in the order in which
/// they subscribed. A subscription ends with its owner or with the scene. Main thread only.
class ServerResponseHandler {
public:
    ServerResponseHandler() = delete;

    /// Subscribes a member function; subscribing it again only moves it to the end of the order. It takes
    /// nothing, the message's text, or a record, and is then not called for a message that does not fit.
    template <typename Owner, typename Class, typename... Message>
    static void SubscribeResponse(const QString& responseType, Owner* owner,
                                  void (Class::*handler)(Message...))
    {
        const QByteArray identity(reinterpret_cast<const char*>(&handler), sizeof handler);
        add(responseType, owner, identity, [owner, handler](const QString& rawJson) {
            call<std::remove_cvref_t<Message>...>(std::bind_front(handler, owner), rawJson);
        });
    }

    /// Subscribes a function, which never counts as equal to another.
    static void SubscribeResponse(const QString& responseType, QObject* owner,
                                  ZoResponse::OnServerResponse handler);

    /// A handler that throws is passed over in silence.
    static void DeserializeAndBroadcastResponse(const QString& rawJson, const QString& type);

    static void ClearResponse();
    static void Removelistner(const QString& type);

private:
    static void add(const QString& type, QObject* owner, const QByteArray& identity,
                    ZoResponse::OnServerResponse handler);

    template <typename Message = void>
    static void call(const auto& handler, const QString& rawJson)
    {
        if constexpr (std::is_void_v<Message>)
            handler();
        else if constexpr (std::same_as<Message, QString>)
            handler(rawJson);
        else if (auto message = fromJson<Message>(rawJson))
            handler(std::move(*message));
    }
};
