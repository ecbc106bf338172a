/*
 * Routes the server's messages to the room's seats, finding each seat by the player token that it
 * holds. A full table record fills all the seats, a joiner takes a free one, and later events
 * change only a seat whose token they name; an unknown token is ignored. The local player's echoed
 * bets also go on to the table, which is waiting for them. Removal of the local player and bonuses
 * that the server has not counted are passed on as signals.
 */
#include "multiplayer/seat/RoomSeats.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/ServerResponseHandler.h"
#include "multiplayer/RoomRules.h"
#include "multiplayer/RoomTable.h"
#include "multiplayer/seat/SeatingPlan.h"
#include "platform/Log.h"
#include "table/common/BettingTable.h"

RoomSeats::RoomSeats(Component* parent, RoomTable& table, const RoomEvents& events)
    : Component(parent), table_(table), events_(events)
{
}

void RoomSeats::onStart()
{
    // The first and last names are the same in both rooms; the four between them come from the
    // room's RoomEvents.
    ServerResponseHandler::SubscribeResponse("table_update", this, &RoomSeats::table_update);
    ServerResponseHandler::SubscribeResponse(events_.playerLeft, this, &RoomSeats::ON_PLAYER_LEFT);
    ServerResponseHandler::SubscribeResponse(events_.bet, this, &RoomSeats::ON_BACCARAT_BET);
    ServerResponseHandler::SubscribeResponse(events_.clear, this, &RoomSeats::ON_BACCARAT_CLEAR);
    ServerResponseHandler::SubscribeResponse(events_.clearAll, this, &RoomSeats::ON_BACCARAT_CLEAR_ALL);
    ServerResponseHandler::SubscribeResponse("ROUND_BALANCE", this, &RoomSeats::onBalaceUpdate);
}

RoomSeat* RoomSeats::holding(const QString& token) const
{
    // A vacant seat has an empty token, so without the isEmpty test an empty token would find the
    // first vacant seat.
    const auto seat = std::find_if(begin(), end(), [&](RoomSeat* s) { return s->playerToken() == token; });
    return token.isEmpty() || seat == end() ? nullptr : *seat;
}

void RoomSeats::seatAll(const ZoResponse::TableInfo& info)
{
    const auto players = SeatingPlan::arrange(info.players, LocalPlayer::_serverID);
    for (int slot = 0; slot < kSeatCount; ++slot) {
        RoomSeat* seat = roomPlayers[slot];
        // Seating comes before staking, because a new token replaces the seat's ledger and would
        // discard stakes set earlier. A record without a token vacates the seat, which is then
        // skipped.
        seat->SetBlockInfo(players[slot]);
        if (seat->isOccupied())
            seat->SetBlockBets(SeatingPlan::stakesOf(seat->playerToken(), info));
    }
    // Once true it stays true, even after the local player's seat has been vacated.
    hasSeatedLocalPlayer_ = hasSeatedLocalPlayer_ || local().holdsLocalPlayer();
}

bool RoomSeats::seatJoiner(const ZoResponse::ServerPlayer& player)
{
    // The first seat is the local player's alone.
    const auto free = std::find_if(begin() + 1, end(), [](RoomSeat* seat) { return !seat->isOccupied(); });
    // A player who already has a seat is turned away too, so that no token is held by two seats
    // and holding stays unambiguous.
    if (free == end() || player.token.isEmpty() || holding(player.token))
        return false;
    platformLog("PLAYER RESPONSE TOKEN" + player.token);
    (*free)->SetBlockInfo(player);
    return true;
}

void RoomSeats::table_update(const ZoResponse::TableInfo& info)
{
    platformLog("info updated");
    if (QString::number(info.token) == LocalPlayer::_serverID)
        return;
    // Brings only the level and balance of seated players up to date; nobody is seated or removed
    // here.
    for (const auto& player : info.players) {
        if (RoomSeat* seat = holding(player.token))
            seat->UpdatePlayerInfo(player);
    }
}

void RoomSeats::ON_PLAYER_LEFT(const ZoResponse::PlayerLeft& message)
{
    platformLog("player left called :" + toJson(message));
    RoomSeat* seat = holding(message.player);
    if (!seat)
        return;
    if (message.player == LocalPlayer::_serverID) {
        // The account is closed while the seat still holds its ledger, so what is owed is settled
        // before vacate replaces that ledger with an empty one.
        local().closeAccount();
        emit localPlayerRemoved();
    }
    // Emitted before vacate, which clears the occupant and with it the id that is passed here.
    emit playerLeft(seat->occupant.playerFBID);
    seat->vacate();
}

void RoomSeats::ON_BACCARAT_BET(const ZoResponse::BaccaratBet& echo)
{
    RoomSeat* seat = holding(echo.player.token);
    const auto line = betLineNamed(echo.bet_name);
    if (!seat || !line)
        return;
    const Chips stakedBefore = seat->ledger().totalBets();
    seat->ON_BACCARAT_BET(echo.bet_value, *line);
    // An echo that leaves the seat's total unchanged has staked nothing, so the table is not told
    // and its request can still be written off as late.
    if (seat->holdsLocalPlayer() && seat->ledger().totalBets() != stakedBefore)
        table_.betEchoed(*line, echo.bet_value);
}

void RoomSeats::ON_BACCARAT_CLEAR(const ZoResponse::BaccaratClearBet& echo)
{
    RoomSeat* seat = holding(echo.player.token);
    if (const auto line = betLineNamed(echo.bet_name); seat && line)
        seat->ON_BACCARAT_CLEAR(*line);
}

void RoomSeats::ON_BACCARAT_CLEAR_ALL(const ZoResponse::BaccaratClearAllBet& echo)
{
    if (RoomSeat* seat = holding(echo.TOKEN))
        seat->ON_BACCARAT_CLEAR_ALL();
    // Anybody's echo ends the wait for ours, which the server may have refused in silence.
    table_.clearingall = false;
}

void RoomSeats::onBalaceUpdate(const ZoResponse::RoundBalance& message)
{
    TAV_GameVar::LogString("balance update json::" + toJson(message));
    RoomSeat* seat = holding(message.TOKEN);
    if (!seat)
        return;
    seat->receiveRoundBalance(ServerBalance(message.BALANCE));
    const RoomLedger& ledger = seat->ledger();
    TAV_GameVar::LogString(QString("Balace Updated for player %1 :::response%2::playerBalance :%3")
                               .arg(seat->spotSeat())
                               .arg(message.BALANCE)
                               .arg(ledger.balance()));
    // During a payout the figure is only held, so nothing can be concluded from it yet. Otherwise,
    // with 1500 here including an unreported bonus of 500, a server figure of 1000 leaves the
    // bonus unconfirmed and emits the signal, while 1500 confirms it and does not.
    if (ledger.hasUnconfirmedBonus() && !ledger.isBeingPaid())
        emit bonusUnknownToServer();
}
