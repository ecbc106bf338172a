#pragma once

#include "core/socket/ZoResponse.h"

/// A player as a room's server names one: at level 1, with the token as its every id and as its name.
inline ZoResponse::ServerPlayer roomPlayer(const QString& token, Chips balance)
{
    return {.server_id = token,
            .token = token,
            .balance = balance,
            .fb_id = "fb" + token,
            .name = token,
            .level = 1};
}

/// The table that a room's server describes to the player it seats, with these players at it.
inline ZoResponse::TableInfo roomTable(const QList<ZoResponse::ServerPlayer>& players)
{
    ZoResponse::TableInfo info;
    info.chips = {100, 500, 1000, 2000};
    info.card = "2";
    info.players = players;
    return info;
}
