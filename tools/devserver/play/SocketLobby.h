#pragma once

#include "core/socket/ZoRequest.h"
#include "devserver/Listener.h"
#include "devserver/play/ServerRoom.h"
#include "devserver/play/Visitor.h"

#include <QWebSocketServer>

#include <list>

/// The socket's side of the server: it knows who is connected, and leads each request to its room.
class SocketLobby : public Component {
public:
    /// Throws when it cannot listen.
    SocketLobby(Component* parent, quint16 port);
    ~SocketLobby() override;

    quint16 port() const { return listener_.serverPort(); }

private:
    using Kind = ServerRoom::Kind;

    void welcome(QWebSocket* socket);
    void handle(Visitor& visitor, const QString& text);
    void handleInRoom(Visitor& visitor, const QString& type, const QString& text);

    static void setPlayerInfo(Visitor& visitor, const ZoRequest::SetPlayerInfo& report);
    void listRooms(const Visitor& visitor) const;
    static void join(Visitor& visitor, const QString& type, ServerRoom* room);
    void createPrivateRoom(Visitor& visitor, const ZoRequest::CreatePrivateRoom& request);
    QString unusedCode() const;
    void invite(const Visitor& host, const QString& friendId) const;
    static void leave(Visitor& visitor, bool terminate = false);
    void forgetEmptyPrivateRooms();
    ServerRoom* find(Kind kind, const QString& name) const;

    std::list<Visitor> visitors_;
    QList<ServerRoom*> rooms_;
    /// Takes the connections, handshakes included, and outlives the sockets that it gives the server.
    Listener listener_;
    QWebSocketServer server_{"zendral-devserver", QWebSocketServer::NonSecureMode};
};
