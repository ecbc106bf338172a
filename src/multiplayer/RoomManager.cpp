/*
 * Conducts the rounds of a multiplayer room between the server's messages, the table and the
 * seats. The table's information seats the players, a round start opens betting, and a dice roll
 * closes it, has the seats decide the round and starts the show of the result. The cards stay in
 * unbooked_ until closeRound pays out, saves and reports. Both a new round and a new roll pass
 * through cutResultShort first, so a result whose show is interrupted is still booked, and booked
 * only once.
 */
#include "multiplayer/RoomManager.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/TextToSpeech.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "platform/Log.h"
#include "rewards/ladder/GameRewards.h"

// exit_ is given seats_, and watchdogs_ is given both, so the order in which these members are
// declared has to agree with this list.
RoomManager::RoomManager(Component* parent, RoomTable& roomTable, RoomClock& roomClock,
                         const RoomRules& rules)
    : Component(parent), table(&roomTable), clock(&roomClock), seats_(this, roomTable, rules.events),
      exit_(this, seats_, rules), watchdogs_(this, roomTable, seats_, roomClock, exit_, rules), rules_(rules)
{
    privateRoom = spawn<PrivateRoom>(seats_);
    connect(&seats_, &RoomSeats::playerLeft, privateRoom, &PrivateRoom::RemovePlayerfromInviteList);
    connect(&seats_, &RoomSeats::bonusUnknownToServer, this, &RoomManager::reportPlayerInfo);
    connect(&seats_, &RoomSeats::localPlayerRemoved, &watchdogs_, &RoomWatchdogs::PlayerRemovedformserver);
}

void RoomManager::onStart()
{
    VisitTally::countVisit();
    ServerResponseHandler::SubscribeResponse("table_info", this, &RoomManager::OnTableInfo);
    ServerResponseHandler::SubscribeResponse("DICE_ROLLED", this, &RoomManager::ON_DICE_ROLL);
    ServerResponseHandler::SubscribeResponse("player_joined", this, &RoomManager::OnPlayerJoin);
    ServerResponseHandler::SubscribeResponse(rules_.events.roundStarted, this,
                                             &RoomManager::ON_ROUND_STARTED);
}

void RoomManager::goBack()
{
    exit_.askToLeave();
}

void RoomManager::GotoStore()
{
    exit_.leaveForStore();
}

// Each check that fails ends the method but keeps what was done before it. A message with three
// chips, for example, still updates the private room but seats nobody.
void RoomManager::OnTableInfo(const ZoResponse::TableInfo& info)
{
    platformLog("table_info in mp:" + toJson(info));
    if (info.players.isEmpty())
        return;
    privateRoom->SetPrivateRoom(info.is_private, info.name);

    if (info.chips.size() < 4)
        return;
    table->SetValidChips({{info.chips[0], info.chips[1], info.chips[2], info.chips[3]}});

    bool isNumber = false;
    const int deck = info.card.toInt(&isNumber);
    if (!isNumber)
        return;
    TAV_GameVar::colorindex = deck;
    platformLog("deck no" + info.card);

    seats_.seatAll(info);
    onSeated(info);
    startRoutine(checkifAnimationOn());
}

// Finds out shortly after seating whether the player came in between betting times: the ring holds
// no time and betting is closed. The next round start clears the flag again.
Routine RoomManager::checkifAnimationOn()
{
    co_await seconds(1.2);
    // A round that began in the meantime has yet to wind the clock.
    if (clock->clocka == 0 && !table->canPlaceBets)
        WaitForroundToast = true;
}

void RoomManager::OnPlayerJoin(const ZoResponse::PlayerJoined& message)
{
    platformLog("ONPLAYERJOIN is called");
    platformLog("Player joined:" + toJson(message));
    // Only a joiner who was given a seat counts as present, while the list is refreshed in either
    // case.
    if (seats_.seatJoiner(message.player))
        privateRoom->addPresent(message.player.fb_id);
    privateRoom->refreshList();
}

void RoomManager::ON_ROUND_STARTED(const QString& rawJson)
{
    platformLog("rawjson on round started" + rawJson);
    // The previous round has to be booked before the seats start a new one.
    cutResultShort();
    if (!isQuiet()) {
        GeneralFX::instance->ShowToast("Round Started, Place bets on the table!", rules_.roundToastSeconds);
        startRoutine(TextToSpeech::instance->TexttoSpeech("Place  your  bets  please"));
    }
    table->uncover();
    table->canPlaceBets = true;
    table->startRound();
    for (RoomSeat* seat : seats_)
        seat->startRound();
    WaitForroundToast = false;
    tally_.countRound();
    onRoundStarted();
}

void RoomManager::ON_DICE_ROLL(const ZoResponse::RoundFinishedMark& message)
{
    // Betting closes before the cards are looked at, so it ends even when they cannot be read.
    table->canPlaceBets = false;
    platformLog("dice roll cards " + message.CARDS.join(' '));
    const auto cards = toRoundCards(message.CARDS);
    // A repeat of the cards that still await booking is dropped, so it neither decides the round
    // twice nor restarts the show.
    if (!cards || cards == unbooked_)
        return;
    // Books a different round that is still open, before unbooked_ is overwritten.
    cutResultShort();
    unbooked_ = cards;
    for (RoomSeat* seat : seats_)
        seat->decideRound(*cards);
    VisitTally::countHighestBet();
    // The show runs on its own component, so that stopping it leaves this object's other routines
    // alone, such as the check after seating.
    show_.startRoutine(OnStartCalculcRoutine(*cards));
}

void RoomManager::cutResultShort()
{
    // The show stops first, so that none of its later steps run for a round that is already
    // booked.
    show_.stopAllRoutines();
    closeRound();
}

void RoomManager::openResult()
{
    if (!isQuiet())
        GeneralFX::instance->ShowToast("Round Closed!", rules_.roundToastSeconds);
    seats_.local().advanceLevel();
}

void RoomManager::revealResult()
{
    for (RoomSeat* seat : seats_)
        seat->revealResult();
}

void RoomManager::closeRound()
{
    // The mark is emptied as it is tested, so a second call for the same round returns here and
    // pays nothing.
    if (!std::exchange(unbooked_, std::nullopt))
        return;
    // The payouts come first, because the win rate, the saved profile and the report should all
    // include this round.
    for (RoomSeat* seat : seats_)
        seat->completePayout();
    GameRewards::playerStats.updateWinRate();
    LocalPlayer::SaveLocalPlayer();
    reportPlayerInfo();
    SendBotDataToServer();
}

// Also runs when the seats signal a bonus that the server does not know of, so it must not rely on
// a round having just ended.
void RoomManager::reportPlayerInfo()
{
    platformLog("set player info");
    CoreSocket::SendPlayerInfo({.timestamp = watchdogs_.stampToSend(),
                                .temporaryId = rules_.reportsTemporaryId,
                                .whileClosed = true});
    seats_.local().ledger().noteBalanceReported();
}

void RoomManager::SendBotDataToServer()
{
    for (RoomSeat* seat : seats_) {
        if (seat->isBot())
            seat->sendBotData();
    }
}
