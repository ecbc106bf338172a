/*
 * Subscriptions are kept in one list per event type, shared by the whole program and not locked. A
 * broadcast walks a copy of the list, so changes made by a handler take effect from the next
 * message.
 */
#include "core/socket/ServerResponseHandler.h"

#include "platform/Log.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace {

struct Subscriber {
    QPointer<QObject> owner;
    // Holds the bytes of a member function pointer, or nothing for a plain function, which is why
    // plain functions are never matched as duplicates.
    QByteArray identity;
    ZoResponse::OnServerResponse handler;
};

QHash<QString, QList<Subscriber>> subscribers;

} // namespace

void ServerResponseHandler::SubscribeResponse(const QString& responseType, QObject* owner,
                                              ZoResponse::OnServerResponse handler)
{
    add(responseType, owner, {}, std::move(handler));
}

void ServerResponseHandler::add(const QString& type, QObject* owner, const QByteArray& identity,
                                ZoResponse::OnServerResponse handler)
{
    QList<Subscriber>& list = subscribers[type];
    list.removeIf([&](const Subscriber& other) {
        return !identity.isEmpty() && other.owner == owner && other.identity == identity;
    });
    list.append({owner, identity, std::move(handler)});
}

void ServerResponseHandler::DeserializeAndBroadcastResponse(const QString& rawJson, const QString& type)
{
    // A copy, so that a handler may change the subscriptions.
    const QList<Subscriber> list = subscribers.value(type);
    for (const Subscriber& subscriber : list) {
        try {
            // An earlier handler in this loop may have destroyed the owner. The QPointer in the
            // copy is then null, and the handler is not called.
            if (subscriber.owner)
                subscriber.handler(rawJson);
        } catch (...) {
            continue;
        }
    }
}

void ServerResponseHandler::ClearResponse()
{
    subscribers.clear();
}

void ServerResponseHandler::Removelistner(const QString& type)
{
    if (subscribers.remove(type))
        platformLog("Removed Listener :: " + type);
}
