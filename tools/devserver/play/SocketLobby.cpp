/*
 * Runs the socket side of the server: it takes connections, keeps one Visitor for each, and routes
 * their messages by type. A connection passes from listener_ to server_ for its WebSocket
 * handshake, then to welcome(), whose callbacks feed handle() and, for requests made inside a
 * room, handleInRoom(). visitors_ and rooms_ are the shared state, tied together by each visitor's
 * room pointer. A game has to report its player before it may join or create a room. Private rooms
 * that have emptied are dropped after each message and each lost connection.
 */
#include "devserver/play/SocketLobby.h"

#include "devserver/Loopback.h"
#include "devserver/StoredText.h"
#include "devserver/play/Bots.h"
#include "engine/Random.h"

namespace {

using Kind = ServerRoom::Kind;

// One row for a room that is made at the start and stays for the life of the lobby, because only
// private rooms are ever forgotten.
struct PublicRoom {
    Kind kind;
    const char* name;
    Chips limit;
};

// The order matters: a row's position becomes the room's index, which a successful join sends
// back, so Vienna is 2 and tournment_1 is 8. The names are matched letter for letter by find(), so
// they have to stay spelled as the game sends them.
constexpr std::array<PublicRoom, 11> kPublicRooms{{{Kind::Static, "Lisbon", 10'000},
                                                   {Kind::Static, "Venice", 50'000},
                                                   {Kind::Static, "Vienna", 100'000},
                                                   {Kind::Static, "Havana", 1'000'000},
                                                   {Kind::Static, "Singapore", 5'000'000},
                                                   {Kind::Static, "Paris", 10'000'000},
                                                   {Kind::Static, "Macau", 100'000'000},
                                                   {Kind::Static, "Monaco", 1'000'000'000},
                                                   {Kind::Tournament, "tournment_1", 10'000},
                                                   {Kind::Tournament, "tournment_4", 10'000'000},
                                                   {Kind::Tournament, "tournment_6", 1'000'000'000}}};

// Applies to every private room, whatever chips its creator picks.
constexpr Chips kPrivateLimit = 1'000'000'000;

/// Joins and invitations put this before a private room's code.
constexpr QLatin1String kCodePrefix("room");

/// The game's own bound on a message, either way.
constexpr quint64 kLargestMessage = quint64{16} << 20;

/// A game says who it is every few seconds at home, in a lobby and at a 3D table, and at every round's end at
/// a 2D one: a connection that says nothing for far longer than a round holds a seat that nobody uses.
constexpr Listener::Limits kSocketLimits{
    .idle = std::chrono::minutes(2), .mostOpen = 256, .isIdleWhileSent = false, .unheardGoFirst = true};

constexpr char kUnknownPlayer[] = "The server does not know you yet. Please try again.";

/// A request that does not fit its record reads as an empty one, which every handler refuses.
template <typename Request>
Request read(const QString& text)
{
    return fromJson<Request>(text).value_or(Request());
}

// Turns "room123456" into "123456". A name without the prefix gives an empty code, which fits no
// room, because private rooms are created with a code that is not empty.
QString codeIn(const QString& roomName)
{
    return roomName.startsWith(kCodePrefix) ? roomName.mid(kCodePrefix.size()) : QString();
}

void refuse(const Visitor& visitor, const QString& type, const QString& reason)
{
    visitor.send(type, ZoResponse::SuccessMsgResponse{{}, false, reason});
}

/// Empty when the visitor may sit down.
QString reasonToRefuse(const Visitor& visitor, const ServerRoom* room)
{
    if (visitor.player.token.isEmpty())
        return kUnknownPlayer;
    // Has to come before the checks below, which read the room; find() gives null for an unknown
    // name.
    if (room == nullptr)
        return "There is no such room.";
    // Whoever already sits in the full room may join it again, since join() takes them out of
    // their seat first.
    if (room->isFull() && visitor.room != room)
        return "This room is full.";
    // Having exactly the limit is enough: 10'000 chips open tournment_1. Static and private rooms
    // ask for no balance.
    if (room->setup.kind == Kind::Tournament && visitor.player.balance < room->setup.limit)
        return "You do not have enough chips for this tournament.";
    return {};
}

} // namespace

SocketLobby::SocketLobby(Component* parent, quint16 port)
    : Component(parent), listener_(kSocketLimits, nullptr)
{
    // The four chips are fractions of the limit: 10'000 gives 100, 200, 500 and 1'000.
    for (const auto& [kind, name, limit] : kPublicRooms) {
        // The game warns a player who has less than four top chips, so the top one stays modest.
        const QList<Chips> chips{limit / 100, limit / 50, limit / 20, limit / 10};
        const int index = static_cast<int>(rooms_.size());
        rooms_.append(spawn<ServerRoom>(ServerRoom::Setup{kind, name, index, limit, chips}));
    }
    connect(&server_, &QWebSocketServer::newConnection, this,
            [this] { welcome(server_.nextPendingConnection()); });
    // Hands the plain TCP connections on for the handshake, after which server_ announces them as
    // WebSockets through the signal above. The loop empties the queue, so that none is left
    // waiting for a later signal.
    connect(&listener_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* connection = listener_.nextPendingConnection())
            server_.handleConnection(connection);
    });
    // Comes last, when the rooms exist and both signals are connected.
    listenOnLoopback(listener_, port);
}

// The sockets can still be alive when the members are destroyed. Without this, the destroyed
// signal of one of them would run a callback on a lobby that is already half gone.
SocketLobby::~SocketLobby()
{
    for (const Visitor& visitor : visitors_)
        visitor.socket->disconnect(this);
}

void SocketLobby::welcome(QWebSocket* socket)
{
    // A message may arrive in several frames, so the bound is set for the whole as well as for the
    // single frame.
    socket->setMaxAllowedIncomingMessageSize(kLargestMessage);
    socket->setMaxAllowedIncomingFrameSize(kLargestMessage);
    // The callbacks below keep this iterator for as long as the socket lives. That works because a
    // std::list leaves its iterators valid while other visitors come and go; a vector or QList
    // would not.
    const auto visitor = visitors_.insert(visitors_.end(), {.socket = socket});
    connect(socket, &QWebSocket::textMessageReceived, this, [this, visitor](const QString& text) {
        handle(*visitor,
               text.endsWith(ZoRequest::EofMarker) ? text.chopped(qstrlen(ZoRequest::EofMarker)) : text);
        // Waits until the request is done, because its handler may still be using the room that it
        // has just emptied.
        forgetEmptyPrivateRooms();
    });
    // On its deletion, which comes later, because a socket can close in the middle of a broadcast.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, visitor] {
        // Has to precede the erase, so that the room lets go of the visitor before its record is
        // freed. The room can be found empty only after that.
        leave(*visitor);
        visitors_.erase(visitor);
        forgetEmptyPrivateRooms();
    });
    // One that closed before it was welcomed, which its idle limit or a newcomer may have done, says so no
    // more.
    if (socket->state() != QAbstractSocket::ConnectedState)
        socket->deleteLater();
}

// Reads the text twice, first for its type alone and then as the record that the type calls for.
// The types named here work without a room; any other goes to the visitor's room, and is dropped
// without an answer when there is none.
void SocketLobby::handle(Visitor& visitor, const QString& text)
{
    using namespace ZoRequest;
    const QString type = read<DynamicRequest>(text).type;
    if (type == "set_player_info")
        setPlayerInfo(visitor, read<SetPlayerInfo>(text));
    else if (type == "static_lobby_info")
        listRooms(visitor);
    else if (type == "join_static_room")
        join(visitor, type, find(Kind::Static, read<JoinStaticRoom>(text).room_name));
    else if (type == "join_tournment")
        join(visitor, type, find(Kind::Tournament, read<JoinTournament>(text).tournment_name));
    else if (type == "join_private_room")
        join(visitor, type, find(Kind::Private, codeIn(read<JoinPrivateRoom>(text).room_name)));
    else if (type == "create_private_room")
        createPrivateRoom(visitor, read<CreatePrivateRoom>(text));
    else if (type == "Bot_Stats")
        visitor.send(type, Bots::statistics());
    else if (visitor.room != nullptr)
        handleInRoom(visitor, type, text);
}

// Needs visitor.room to be set, which handle() checks. Invitations and kicks from anyone but the
// room's admin are ignored silently, as are unknown types.
void SocketLobby::handleInRoom(Visitor& visitor, const QString& type, const QString& text)
{
    // "set_player_bot" needs no handling: the server keeps its bots' chips itself.
    using namespace ZoRequest;
    ServerRoom& room = *visitor.room;
    if (type == "table_info")
        room.showTable(visitor);
    else if (type == "player_bet")
        room.bet(visitor, read<BaccaratBet>(text).bet_name, read<BaccaratBet>(text).bet_value);
    else if (type == "player_clear")
        room.clear(visitor, read<BaccaratClearBet>(text).bet_name);
    else if (type == "player_clear_all")
        room.clearAll(visitor);
    else if (type == "leave_room" || type == "leave_room_terminate")
        leave(visitor, type == "leave_room_terminate");
    else if (type == "invite_private_room" && room.isAdmin(visitor))
        invite(visitor, read<InviteFriend>(text).friend_id);
    else if (type == "kick_private_room" && room.isAdmin(visitor))
        room.expel(read<KickFriend>(text).friend_token);
}

void SocketLobby::setPlayerInfo(Visitor& visitor, const ZoRequest::SetPlayerInfo& request)
{
    // Answered before the id is checked, so even a report without an id gets its timestamp back.
    if (!request.timestamp.isEmpty())
        visitor.send("timestamp", ZoResponse::TimeStamp{{}, request.timestamp});
    // The others in the room are sent what is kept of the player.
    const ZoRequest::SetPlayerInfo report = cutTexts(request);
    // Leaves the player as they were. A token that has once been set therefore never becomes empty
    // again, which is what the checks for an unknown player rely on.
    if (report.server_id.isEmpty())
        return;
    // The server id serves as token and id too. A negative balance counts as 0.
    visitor.player = {.server_id = report.server_id,
                      .token = report.server_id,
                      .balance = std::max<Chips>(report.balance, 0),
                      .fb_id = report.facebook_id,
                      .name = report.name,
                      .level = report.level,
                      .id = report.server_id,
                      .avatar_id = report.avatar_id};
    // The whole player record has just been replaced, so the room must take note of it at once.
    if (visitor.room != nullptr)
        visitor.room->adoptReport(visitor);
    // An id that is not a number is sent as token 0.
    visitor.send("valid_info", ZoResponse::ZoServerBaseResponse{.token = report.server_id.toLongLong()});
}

void SocketLobby::listRooms(const Visitor& visitor) const
{
    ZoResponse::LobbyInfo lobby;
    QList<ZoResponse::Room>& listed = lobby.rooms.emplace();
    for (const ServerRoom* room : rooms_) {
        if (room->setup.kind == Kind::Static)
            listed.append(room->summary());
    }
    visitor.send("static_lobby_info", lobby);
}

// Kind and name must both fit, so a private code can never lead to a public room. The first match
// wins, or null when there is none.
ServerRoom* SocketLobby::find(Kind kind, const QString& name) const
{
    const auto room = std::ranges::find_if(
        rooms_, [&](const ServerRoom* room) { return room->setup.kind == kind && room->setup.name == name; });
    return room == rooms_.end() ? nullptr : *room;
}

void SocketLobby::join(Visitor& visitor, const QString& type, ServerRoom* room)
{
    // Checked before the visitor leaves anything, so a refused join costs them no seat.
    if (const QString reason = reasonToRefuse(visitor, room); !reason.isEmpty())
        return refuse(visitor, type, reason);
    // Without the terminate flag, so a host who moves to another room does not close their own.
    leave(visitor);
    room->join(visitor);
    visitor.send(type, ZoResponse::SuccessMsgResponse{{}, true, {}, room->setup.index, room->setup.name});
}

void SocketLobby::createPrivateRoom(Visitor& visitor, const ZoRequest::CreatePrivateRoom& request)
{
    if (visitor.player.token.isEmpty())
        return refuse(visitor, request.type, kUnknownPlayer);
    // The size is tested first because the minimum of an empty list is undefined.
    if (request.chips.size() != 4 || std::ranges::min(request.chips) <= 0)
        return refuse(visitor, request.type, "A room needs four chip values.");

    // Closes the visitor's current room if they are its admin; otherwise they merely leave it.
    leave(visitor, true);
    // A player with a social id always gets the same code, so friends can reach "12345678" as
    // "room12345678". Others get a random number.
    const QString code = visitor.player.fb_id.isEmpty() ? unusedCode() : visitor.player.fb_id;
    // This can be the very room that leave() has just closed, so closeDown() may run twice on one
    // room. The closed room stays in rooms_ until the request ends.
    if (ServerRoom* older = find(Kind::Private, code))
        older->closeDown();
    const QList<Chips> chips(request.chips.begin(), request.chips.end());
    const ServerRoom::Setup setup{Kind::Private, code,  request.room_index,
                                  kPrivateLimit, chips, visitor.player.token};
    // The new room is passed on directly, because find() could still return the older one with the
    // same code.
    join(visitor, request.type, rooms_.emplace_back(spawn<ServerRoom>(setup)));
}

// Draws again until no private room has the number, social ids used as codes included.
QString SocketLobby::unusedCode() const
{
    for (;;) {
        QString code = QString::number(Random::range(100'000, 1'000'000));
        if (find(Kind::Private, code) == nullptr)
            return code;
    }
}

// The host must be in a room, which handleInRoom() guarantees. Each connection that reported the
// social id gets the invitation, so a friend with two games open gets it twice.
void SocketLobby::invite(const Visitor& host, const QString& friendId) const
{
    const ZoResponse::RoomInviteResponse invitation{
        {}, host.player.name, kCodePrefix + host.room->setup.name};
    for (const Visitor& visitor : visitors_) {
        // Without the test for an empty id, such a request would reach everyone who has no social
        // id.
        if (!friendId.isEmpty() && visitor.player.fb_id == friendId)
            visitor.send("invite_private_room", invitation);
    }
}

void SocketLobby::leave(Visitor& visitor, bool terminate)
{
    ServerRoom* room = visitor.room;
    if (room == nullptr)
        return;
    // Asked while the visitor still sits in the room, and kept with the room pointer for use after
    // they have left.
    const bool closes = terminate && room->isAdmin(visitor);
    room->leave(visitor);
    if (closes)
        room->closeDown();
}

// The one place where rooms are destroyed. Static and tournament rooms stay even when nobody is in
// them.
void SocketLobby::forgetEmptyPrivateRooms()
{
    rooms_.removeIf([](ServerRoom* room) {
        const bool isOver = room->setup.kind == Kind::Private && room->people() == 0;
        if (isOver)
            room->destroy();
        return isOver;
    });
}
