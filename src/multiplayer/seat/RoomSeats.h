#pragma once

#include "core/socket/ZoResponse.h"
#include "multiplayer/RoomTable.h"
#include "multiplayer/seat/RoomSeat.h"

struct RoomEvents;

/// A room's five seats. It hands each message about a player to the seat that holds the token.
class RoomSeats : public Component {
    Q_OBJECT

public:
    RoomSeats(Component* parent, RoomTable& table, const RoomEvents& events);

    /// Makes the seats. The room does so when it is made.
    template <class Seat>
    void furnish()
    {
        for (SeatNumber number = 1; number <= kSeatCount; ++number)
            roomPlayers << spawn<Seat>(table_, number);
    }

    auto begin() const { return roomPlayers.cbegin(); }
    auto end() const { return roomPlayers.cend(); }
    RoomSeat& local() const { return *roomPlayers.front(); }
    /// These two give null when there is no such seat.
    RoomSeat* numbered(SeatNumber number) const { return roomPlayers.value(number - 1); }
    RoomSeat* holding(const QString& token) const;

    /// Lays the whole table out anew.
    void seatAll(const ZoResponse::TableInfo& info);
    /// Whether the server's table has had the local player in it during this visit.
    bool hasSeatedLocalPlayer() const { return hasSeatedLocalPlayer_; }
    /// False when the room is full or the player is here already.
    bool seatJoiner(const ZoResponse::ServerPlayer& player);

signals:
    void localPlayerRemoved();
    void playerLeft(const QString& socialId);
    /// The server's round balance lacked a level-up bonus.
    void bonusUnknownToServer();

private:
    void onStart() override;

    void table_update(const ZoResponse::TableInfo& info);
    void ON_PLAYER_LEFT(const ZoResponse::PlayerLeft& message);
    void ON_BACCARAT_BET(const ZoResponse::BaccaratBet& echo);
    void ON_BACCARAT_CLEAR(const ZoResponse::BaccaratClearBet& echo);
    void ON_BACCARAT_CLEAR_ALL(const ZoResponse::BaccaratClearAllBet& echo);
    void onBalaceUpdate(const ZoResponse::RoundBalance& message);

    RoomTable& table_;
    const RoomEvents& events_;
    QList<RoomSeat*> roomPlayers;
    bool hasSeatedLocalPlayer_ = false;
};
