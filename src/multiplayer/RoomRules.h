#pragma once

// The words, event names and waits in which the 3D and the 2D room differ.

/// The events that the server spells differently for each room.
struct RoomEvents {
    const char* roundStarted;
    const char* playerLeft;
    const char* bet;
    const char* clear;
    const char* clearAll;
};

/// One way of losing the room.
struct LossNotice {
    /// "{0}" stands for the chips that are owed.
    const char* text;
    /// What OK tells the server, if anything. A room that has lost the player's connection may still
    /// hold the seat, and a socket that is closed drops the request.
    const char* request = nullptr;
};

inline constexpr auto kLeaveRoom = "leave_room";
inline constexpr auto kLeaveRoomTerminate = "leave_room_terminate";

struct RoomRules {
    RoomEvents events;

    double tableInfoDelay;
    /// How long the network may be away before the room counts as lost.
    double networkGraceSeconds;
    double roundToastSeconds;

    LossNotice tableNotLoaded;
    LossNotice socketClosed;
    LossNotice networkLost;
    LossNotice removed;
    LossNotice roomClosed;
    const char* slowConnection;
    /// A connection too slow to play on loses the room through no choice of the player's.
    LossNotice tooSlow;
    const char* storeRequest;

    /// Rounds are not announced while the loading screen covers the table.
    bool quietUnderCover;
    /// A profile without a server id reports under a made-up one, rather than under none.
    bool reportsTemporaryId;
};

inline constexpr auto kConnectionLost = "Connection lost.\n ${0} bets will be credited back. Go to lobby.";
inline constexpr auto kRoomClosed = "Room closed,your bet of ${0} will be credited back to you.";

inline constexpr RoomRules kRoom3DRules{
    .events = {"round_started", "player_left", "player_bet", "player_clear", "player_clear_all"},
    .tableInfoDelay = 1,
    .networkGraceSeconds = 5,
    .roundToastSeconds = 2,
    .tableNotLoaded =
        {"Connection lost unable to load table.\n ${0} bets will be credited back. Go to lobby.", kLeaveRoom},
    .socketClosed = {"Connection lost with server.\n ${0} bets will be credited back. Go to lobby.",
                     kLeaveRoom},
    .networkLost = {"Internet Connection lost.\n ${0} bets will be credited back. Go to lobby.", kLeaveRoom},
    .removed = {kConnectionLost},
    .roomClosed = {kRoomClosed, kLeaveRoom},
    .slowConnection = "Slow Connection. Switch to faster connection to enjoy the game",
    .tooSlow =
        {"You don't have enough internet speed to play the game.\n ${0} bets will be credited back. Go to "
         "lobby.",
         kLeaveRoomTerminate},
    .storeRequest = kLeaveRoom,
    .quietUnderCover = false,
    .reportsTemporaryId = false,
};

inline constexpr RoomRules kRoom2DRules{
    .events = {"ROUND_STARTED", "PLAYER_LEFT", "BACCARAT_BET", "BACCARAT_CLEAR", "BACCARAT_CLEAR_ALL"},
    .tableInfoDelay = 0.3,
    .networkGraceSeconds = 7,
    .roundToastSeconds = 3,
    .tableNotLoaded = {kConnectionLost, kLeaveRoomTerminate},
    .socketClosed = {kConnectionLost, kLeaveRoomTerminate},
    .networkLost = {kConnectionLost, kLeaveRoomTerminate},
    .removed = {kConnectionLost, kLeaveRoomTerminate},
    .roomClosed = {kRoomClosed},
    .slowConnection = "Slow Connection.Switch to faster connection to enjoy the game",
    .tooSlow =
        {"You don't have enough internet speed to play game.\n ${0} bets will be credited back. Go to lobby.",
         kLeaveRoomTerminate},
    .storeRequest = kLeaveRoomTerminate,
    .quietUnderCover = true,
    .reportsTemporaryId = true,
};
