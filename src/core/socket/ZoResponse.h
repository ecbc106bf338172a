#pragma once

#include "core/json/Record.h"

#include <QList>
#include <QStringList>

/// What the game server's socket sends to the game. docs/protocol.md says which event carries which record.
namespace ZoResponse {

/// A handler that is given the JSON text of one message.
using OnServerResponse = std::function<void(const QString& rawJson)>;

/// The base of the lower-case family of events.
struct ZoServerBaseResponse {
    QString type;
    qint64 token = 0;
    qint64 id = 0;
    RECORD(type, token, id)
};

/// The base of the upper-case family, whose messages are still routed by a lower-case "type".
struct ZoServerResponse {
    QString TYPE;
    QString TOKEN;
    RECORD(TYPE, TOKEN)
};

/// Somebody at a table. Seats are matched by `token`.
struct ServerPlayer {
    QString server_id;
    QString token;
    qint64 balance = 0;
    QString fb_id;
    ShownText name;
    qint64 level = 0;
    QString id;
    int avatar_id = 0;
    RECORD(server_id, token, balance, fb_id, name, level, id, avatar_id)
};

struct Room {
    ShownText name;
    qint64 min_bet = 0;
    qint64 max_bet = 0;
    qint64 max_players = 0;
    qint64 active_players = 0;
    RECORD(name, min_bet, max_bet, max_players, active_players)
};

/// The answer to a request to join or create a room.
struct SuccessMsgResponse : ZoServerBaseResponse {
    bool success = false;
    ShownText msg;
    int room_index = 0;
    ShownText room_name;
    DERIVED_RECORD(ZoServerBaseResponse, success, msg, room_index, room_name)
};

struct LobbyInfo : ZoServerBaseResponse {
    std::optional<QList<Room>> rooms;
    DERIVED_RECORD(ZoServerBaseResponse, rooms)
};

struct RoomInviteResponse : ZoServerBaseResponse {
    ShownText friend_name;
    ShownText room_name;
    ShownText room_pass;
    DERIVED_RECORD(ZoServerBaseResponse, friend_name, room_name, room_pass)
};

struct TableInfo : ZoServerBaseResponse {
    ShownText name;
    qint64 min_bet = 0;
    qint64 max_bet = 0;
    QList<qint64> chips;
    qint64 max_players = 0;
    qint64 active_players = 0;
    /// The deck's design, as decimal text.
    QString card;
    bool can_bet = false;
    bool is_private = false;
    qint64 round_time = 0;
    QList<ServerPlayer> players;
    /// One entry in each for every stake on the table: whose token, which spot, how much.
    QStringList bets_t;
    QStringList bets_l;
    QList<qint64> bets_v;
    DERIVED_RECORD(ZoServerBaseResponse, name, min_bet, max_bet, chips, max_players, active_players, card,
                   can_bet, is_private, round_time, players, bets_t, bets_l, bets_v)
};

struct PlayerJoined : ZoServerBaseResponse {
    ServerPlayer player;
    DERIVED_RECORD(ZoServerBaseResponse, player)
};

struct PlayerLeft : ZoServerBaseResponse {
    /// The token of whoever left.
    QString player;
    DERIVED_RECORD(ZoServerBaseResponse, player)
};

struct TimeStamp : ZoServerBaseResponse {
    QString timestamp;
    DERIVED_RECORD(ZoServerBaseResponse, timestamp)
};

struct RoundBalance : ZoServerBaseResponse {
    QString TOKEN;
    qint64 BALANCE = 0;
    DERIVED_RECORD(ZoServerBaseResponse, TOKEN, BALANCE)
};

struct BaccaratBet : ZoServerResponse {
    ServerPlayer player;
    QString bet_name;
    qint64 bet_value = 0;
    DERIVED_RECORD(ZoServerResponse, player, bet_name, bet_value)
};

struct BaccaratClearBet : ZoServerResponse {
    ServerPlayer player;
    QString bet_name;
    DERIVED_RECORD(ZoServerResponse, player, bet_name)
};

struct BaccaratClearAllBet : ZoServerResponse {};

struct ClockUpdate : ZoServerResponse {
    /// Seconds left to bet, and the length of the whole betting time.
    int TIME = 0;
    int TOTAL = 0;
    DERIVED_RECORD(ZoServerResponse, TIME, TOTAL)
};

struct RoundFinishedMark : ZoServerResponse {
    QStringList CARDS;
    DERIVED_RECORD(ZoServerResponse, CARDS)
};

// The rest of the server's protocol, which no screen listens to.

struct PlayerSuccessMsgResponse : ZoServerBaseResponse {
    ServerPlayer player;
    bool success = false;
    QString msg;
    DERIVED_RECORD(ZoServerBaseResponse, player, success, msg)
};

struct PlayerConnected : ZoServerResponse {};

struct LobbyRoomsFullInfo : ZoServerResponse {
    QStringList ROOMS_NAME;
    QList<qint64> ROOMS_MIN_BET, ROOMS_MAX_BET, ROOMS_MAX_PLAYERS;
    DERIVED_RECORD(ZoServerResponse, ROOMS_NAME, ROOMS_MIN_BET, ROOMS_MAX_BET, ROOMS_MAX_PLAYERS)
};

struct LobbyRoomsActivePlayers : ZoServerResponse {
    QList<qint64> ACTIVE_PLAYERS;
    DERIVED_RECORD(ZoServerResponse, ACTIVE_PLAYERS)
};

struct JoinRoomSuccess : ZoServerResponse {
    qint64 MAX_BET = 0;
    QList<qint64> CHIPS_ARR;
    DERIVED_RECORD(ZoServerResponse, MAX_BET, CHIPS_ARR)
};

struct PlayerUpdated : ZoServerResponse {
    QString NAME, FBID;
    qint64 LEVEL = 0, MONEY = 0;
    DERIVED_RECORD(ZoServerResponse, NAME, FBID, LEVEL, MONEY)
};

struct JoinRoomInfo : ZoServerResponse {
    int COUNT = 0, DECK = 0;
    QList<qint64> BETS, CHIPS, MONEIES, LEVELS, BETS_V;
    QStringList NAMES, FBIDS, TOKENS, BETS_T, BETS_L;
    DERIVED_RECORD(ZoServerResponse, COUNT, DECK, BETS, CHIPS, MONEIES, LEVELS, BETS_V, NAMES, FBIDS, TOKENS,
                   BETS_T, BETS_L)
};

struct Echo : ZoServerResponse {
    float MSG = 0;
    DERIVED_RECORD(ZoServerResponse, MSG)
};

struct RoomJoinSuccess : ZoServerResponse {
    QString MAX_BET, ROUND_ID, DICE;
    QList<qint64> CHIPS_ARR;
    DERIVED_RECORD(ZoServerResponse, MAX_BET, ROUND_ID, DICE, CHIPS_ARR)
};

/// Gives a record of the upper-case family the key by which it is routed.
template <typename Response>
struct Routed : Response {
    QString type;
    DERIVED_RECORD(Response, type)
};

/// A record as a server sends it under an event's name.
template <typename Response>
QString eventText(const QString& type, Response record)
{
    if constexpr (std::derived_from<Response, ZoServerResponse>) {
        record.TYPE = type;
        return toJson(Routed<Response>{std::move(record), type});
    } else {
        record.type = type;
        return toJson(record);
    }
}

} // namespace ZoResponse
