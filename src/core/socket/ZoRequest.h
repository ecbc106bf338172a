#pragma once

#include "core/json/Record.h"

#include <QList>

/// What the game sends to the game server's socket. `type` is the event's name.
namespace ZoRequest {

/// Ends every message that the game sends.
inline constexpr char EofMarker[] = "<EOF>";

struct SetPlayerInfo {
    QString type = QStringLiteral("set_player_info");
    QString server_id;
    QString facebook_id;
    QString name;
    qint64 balance = 0;
    qint64 level = 0;
    int avatar_id = 0;
    QString timestamp;
    RECORD(type, server_id, facebook_id, name, balance, level, avatar_id, timestamp)
};

/// Reports a computer-run seat; `server_id` is the reporter's own.
struct SetBotInfo {
    QString type = QStringLiteral("set_player_bot");
    QString server_id;
    QString name;
    qint64 balance = 0;
    qint64 level = 0;
    int avatar_id = 0;
    RECORD(type, server_id, name, balance, level, avatar_id)
};

struct JoinStaticRoom {
    QString type = QStringLiteral("join_static_room");
    QString player_id;
    QString room_name;
    RECORD(type, player_id, room_name)
};

struct JoinPrivateRoom {
    QString type = QStringLiteral("join_private_room");
    QString player_id;
    QString room_name;
    RECORD(type, player_id, room_name)
};

struct CreatePrivateRoom {
    QString type = QStringLiteral("create_private_room");
    QString room_pass;
    QList<int> chips;
    int room_index = 0;
    RECORD(type, room_pass, chips, room_index)
};

struct JoinTournament {
    QString type = QStringLiteral("join_tournment");
    QString tournment_name;
    RECORD(type, tournment_name)
};

struct KickFriend {
    QString type = QStringLiteral("kick_private_room");
    QString friend_token;
    RECORD(type, friend_token)
};

struct InviteFriend {
    QString type = QStringLiteral("invite_private_room");
    QString friend_id;
    RECORD(type, friend_id)
};

struct BaccaratBet {
    QString type = QStringLiteral("player_bet");
    qint64 chip_index = 0;
    QString bet_name;
    qint64 bet_value = 0;
    RECORD(type, chip_index, bet_name, bet_value)
};

struct BaccaratClearBet {
    QString type = QStringLiteral("player_clear");
    QString bet_name;
    RECORD(type, bet_name)
};

struct BaccaratClearAllBet {
    QString type = QStringLiteral("player_clear_all");
    RECORD(type)
};

/// A request that is nothing but its name, such as "table_info" or "leave_room".
struct DynamicRequest {
    QString type;
    RECORD(type)
};

} // namespace ZoRequest
