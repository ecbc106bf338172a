/*
 * Builds a 2D or 3D room on fake platform services and plays the server's side of the
 * conversation. Helpers such as bet, clear and deal send what the server would send, so they stand
 * for echoes and not for taps; tests tap by calling the table itself. Some message names differ
 * between the rooms, and byRoom picks the one that fits. What the room did is read back through
 * its messages, its stored balance, its seats and the cards on show.
 */
#include "table2d/rooms/ScriptedRoom.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "multiplayer/TAV_MultiplayerScene3DManager.h"
#include "multiplayer/TAV_MultiplayerScene3DUIHandler.h"
#include "rewards/ladder/GameRewards.h"
#include "support/RoomRecords.h"
#include "table2d/display/MultiplayerSceneUIHandler.h"
#include "table2d/room/MultiplayerSceneManager.h"

template <class Table, class Presentation, class Manager>
void ScriptedRoom::build()
{
    // The order matters: the presentation is built on the table, and the manager on both. The
    // presentation is kept by a base pointer and cast back by kind later.
    table = &spawn<Table>();
    auto& presentation = spawn<Presentation>(*table);
    presentation_ = &presentation;
    manager = &spawn<Manager>(*table, presentation);
}

ScriptedRoom::ScriptedRoom(RoomKind roomKind) : kind(roomKind)
{
    LocalPlayer::_serverID = kMe;
    LocalPlayer::setBalance(kStart);
    TAV_GameVar::joinedUpperLimit = 5000;
    // Leaving a room leads to this scene, and isHome looks for it by name.
    engine.scenes().add<Component>("HomeScene");
    spawn<GameRewards>();
    CoreSocket::instance->CreateAndConnectSocket();
    if (kind == RoomKind::In3D)
        build<TAV_MultiplayerScene3DTable, TAV_MultiplayerScene3DUIHandler, TAV_MultiplayerScene3DManager>();
    else
        build<MultiplayerSceneTable, MultiplayerSceneUIHandler, MultiplayerSceneManager>();
    frame();
}

ScriptedRoom::Player ScriptedRoom::player(const QString& token, Chips balance)
{
    return roomPlayer(token, balance);
}

ZoResponse::TableInfo ScriptedRoom::tableOf(const QStringList& tokens)
{
    QList<Player> players;
    for (const QString& token : tokens)
        players << player(token);
    return roomTable(players);
}

void ScriptedRoom::openTable(const QStringList& tokens)
{
    send("table_info", tableOf(tokens));
    startRound();
    wait(2);
    // Throws away what the room sent while it opened, so a test sees just the messages it causes
    // itself.
    sent();
}

void ScriptedRoom::startRound()
{
    send(byRoom("round_started", "ROUND_STARTED"));
}

void ScriptedRoom::bet(const QString& token, const QString& line, Chips amount)
{
    send(byRoom("player_bet", "BACCARAT_BET"), ZoResponse::BaccaratBet{{}, player(token), line, amount});
}

void ScriptedRoom::clear(const QString& token, const QString& line)
{
    send(byRoom("player_clear", "BACCARAT_CLEAR"), ZoResponse::BaccaratClearBet{{}, player(token), line});
}

void ScriptedRoom::clearAll(const QString& token)
{
    send(byRoom("player_clear_all", "BACCARAT_CLEAR_ALL"), ZoResponse::BaccaratClearAllBet{{{}, token}});
}

void ScriptedRoom::deal(const QStringList& cards)
{
    send("DICE_ROLLED", ZoResponse::RoundFinishedMark{{}, cards});
}

void ScriptedRoom::roundBalance(const QString& token, Chips balance)
{
    send("ROUND_BALANCE", ZoResponse::RoundBalance{{}, token, balance});
}

void ScriptedRoom::tableUpdate(const Player& changed)
{
    ZoResponse::TableInfo info;
    info.players = {changed};
    send("table_update", info);
}

void ScriptedRoom::join(const Player& joiner)
{
    send("player_joined", ZoResponse::PlayerJoined{{}, joiner});
}

void ScriptedRoom::leave(const QString& token)
{
    send(byRoom("player_left", "PLAYER_LEFT"), ZoResponse::PlayerLeft{{}, token});
}

QString ScriptedRoom::reportRecord()
{
    sent();
    manager->reportPlayerInfo();
    const QStringList records = sent("set_player_info");
    EXPECT_EQ(records.size(), 1);
    // A failed expectation does not end the function, so an empty list must be caught here before
    // its last entry is read.
    return records.isEmpty() ? QString()
                             : fromJson<ZoRequest::SetPlayerInfo>(records.last()).value().timestamp;
}

void ScriptedRoom::wait(double seconds)
{
    constexpr double kLongFrame = 0.25;
    // Time is rounded to whole frames of a quarter second: 3.25 gives 13 frames, and anything
    // below 0.125 gives none.
    for (qint64 left = qRound64(seconds / kLongFrame); left > 0; --left)
        engine.runFrame(kLongFrame);
}

void ScriptedRoom::pauseAndResume()
{
    engine.pause();
    engine.resume();
}

Chips ScriptedRoom::loseRoom()
{
    platform.fakeSockets.drop();
    run(1.1);
    answer("yes");
    EXPECT_TRUE(isHome());
    return savedBalance();
}

Chips ScriptedRoom::savedBalance() const
{
    // Text that is not a number comes out as 0, the same as a stored balance of nothing.
    return platform.fakeSettings.savedText("_balance").toLongLong();
}

bool ScriptedRoom::isHome()
{
    return runUntil([this] { return engine.scenes().name() == "HomeScene"; }, 0.2);
}

QStringList ScriptedRoom::tokens() const
{
    QStringList seated;
    for (SeatNumber number = 1; number <= kSeatCount; ++number) {
        // Each call also checks that a seat is active exactly when someone sits in it.
        EXPECT_EQ(seat(number).isActive(), seat(number).isOccupied()) << "seat " << number;
        seated << seat(number).playerToken();
    }
    return seated;
}

const HandTotals& ScriptedRoom::totals() const
{
    // The casts hold because the constructor chose the presentation by the same kind, which must
    // therefore not change afterwards.
    if (kind == RoomKind::In3D)
        return static_cast<TablePresentation*>(presentation_)->totals;
    return static_cast<FlatRoundDisplay*>(presentation_)->deal->totals;
}

QStringList ScriptedRoom::countableCards() const
{
    if (kind == RoomKind::In3D)
        return static_cast<TablePresentation*>(presentation_)->faceUpCards();
    // Read from the turn that is drawn: half way through it, a card stands on its edge.
    QStringList shown;
    // A card that is not past half its turn keeps its place as an empty string, so the banker's
    // cards still start at index 3.
    for (const FlatCard& card : static_cast<FlatRoundDisplay*>(presentation_)->deal->cards.CardsHolder.all())
        shown.append(card.turn > 0.5 ? card.face : QString());
    return shown;
}
