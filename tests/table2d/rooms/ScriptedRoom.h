#pragma once

#include "multiplayer/RoomManager.h"
#include "support/GameTest.h"
#include "support/Rulebook.h"

class HandTotals;

enum class RoomKind { In3D, In2D };

/// The only bonus that a room can draw for the first level-up.
inline constexpr Chips kLevelTwoBonus = 2500;

/// One of the two rooms, whose server is the test. The local player has the token kMe and 10,000 chips.
class ScriptedRoom : public GameTest {
public:
    using Player = ZoResponse::ServerPlayer;

    static constexpr auto kMe = "7";
    static constexpr Chips kStart = 10000;

    explicit ScriptedRoom(RoomKind roomKind);

    /// The value that this room should have.
    template <class T>
    T byRoom(T in3D, T in2D) const
    {
        return kind == RoomKind::In3D ? in3D : in2D;
    }

    static Player player(const QString& token, Chips balance = kStart);
    static ZoResponse::TableInfo tableOf(const QStringList& tokens);

    /// Delivers one message and plays the frame that handles it.
    template <class Record>
    void send(const QString& type, const Record& record)
    {
        platform.fakeSockets.feed(type, record);
        frame();
    }
    void send(const QString& type) { send(type, ZoResponse::ZoServerBaseResponse{}); }

    /// Seats these players, starts a round and waits for the loading screen to go.
    void openTable(const QStringList& tokens = {kMe, "A", "B"});
    void startRound();
    void bet(const QString& token, const QString& line, Chips amount);
    void clear(const QString& token, const QString& line);
    void clearAll(const QString& token);
    void deal(const QStringList& cards);
    void roundBalance(const QString& token, Chips balance);
    void tableUpdate(const Player& changed);
    void join(const Player& joiner);
    void leave(const QString& token);
    /// Has the room report the player record, and returns the time stamp that the record carries.
    QString reportRecord();
    /// The server's echo of a time stamp.
    void echo(const QString& stamp) { send("timestamp", ZoResponse::TimeStamp{{}, stamp}); }

    /// Lets time pass in long frames, which is quicker than `run`.
    void wait(double seconds);
    void waitOutResult() { wait(60); }
    void pauseAndResume();

    /// Closes the socket, answers the dialog and returns the balance that was saved.
    Chips loseRoom();
    Chips savedBalance() const;
    bool isHome();

    RoomSeat& seat(SeatNumber number) const { return *manager->seat(number); }
    Chips balanceOf(SeatNumber number) const { return seat(number).ledger().balance(); }
    QStringList tokens() const;
    /// The two totals that the room shows.
    const HandTotals& totals() const;
    /// The cards that they may count: in 3D those that lie face up, in 2D those whose face shows.
    QStringList countableCards() const;
    /// The stake that is drawn on a spot.
    Chips pileOn(const QString& spot) const { return table->felt.piles().value(spot).stake; }
    QStringList sent(const QString& type = {}) { return platform.fakeSockets.takeSent(type); }

    const RoomKind kind;
    RoomTable* table = nullptr;
    RoomManager* manager = nullptr;

private:
    Component* presentation_ = nullptr;

    template <class Table, class Presentation, class Manager>
    void build();

    void TestBody() override {}
};

/// Runs each of its tests in both rooms.
class BothRooms : public testing::WithParamInterface<RoomKind>, public ScriptedRoom {
public:
    BothRooms() : ScriptedRoom(GetParam()) {}
};

#define RUN_IN_BOTH_ROOMS(Suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(RoomKind::In3D, RoomKind::In2D),                       \
                             [](const auto& info) { return info.param == RoomKind::In3D ? "3D" : "2D"; })
