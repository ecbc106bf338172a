/*
 * Offers the tournament tiers and joins one through the server. Display marks the tiers that the
 * balance does not reach, and a tap checks this again along with network, socket and registration
 * before it sends the join. JoinNo carries the tier from the tap to the reply, which sets the
 * reward flag and loads the room.
 */
#include "home/lobbies/HomeSceneTournment.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "home/lobbies/TournamentTier.h"
#include "home/screen/Gates.h"
#include "rewards/ladder/GameRewards.h"

namespace {

// Indexed by tier, so the order must follow kTournamentTiers: a join of tier 1 sets Tab2.
constexpr std::array kLadderFlags{&RewardData::Tab1, &RewardData::Tab2, &RewardData::Tab3};

// A balance equal to the amount is enough to open the tier.
bool isLocked(const TournamentTier& tier)
{
    return LocalPlayer::balance() < tier.amount;
}

} // namespace

void HomeSceneTournment::InatializeTournment()
{
    ServerResponseHandler::SubscribeResponse("join_tournment", this, &HomeSceneTournment::onJoinTournment);
}

void HomeSceneTournment::Display()
{
    SetTournmentlockSprite();
    show();
}

// Started by onStart, so it does not wait for the panel to be shown. It repeats every 3 s and
// sends the player's info each time.
Routine HomeSceneTournment::ConnectionLoop()
{
    for (;;) {
        CoreSocket::instance->connectUnlessConnecting();
        CoreSocket::SendPlayerInfo();
        co_await seconds(3);
    }
}

// The locks are worked out from the balance at this moment; a later change shows at the next
// Display.
void HomeSceneTournment::SetTournmentlockSprite()
{
    QList<TierCard> cards;
    for (const TournamentTier& tier : kTournamentTiers)
        cards.append({tier.title, "$" + SharedExtensions::ToKMB(tier.amount), isLocked(tier)});
    tiers.assign(cards);
}

void HomeSceneTournment::OnTourmentBtnClick(int tableno)
{
    if (!tiers.has(tableno))
        return;
    const TournamentTier& tier = kTournamentTiers.at(tableno);
    TAV_GameVar::LogEventToFirebase("Clicked_On_" + QString::number(tableno));
    playButtonClick();
    if (!passNetwork())
        return;
    if (isLocked(tier)) {
        GeneralFX::instance->ShowToast("Sorry you do not have enough balance to join this table", 1);
        return;
    }
    if (!passSocket() || !Gates::passRegistration())
        return;

    TAV_GameVar::joinedUpperLimit = tier.amount;
    TAV_GameVar::joinedRoomIndex = tableno;
    TAV_GameVar::PlayerBalance = LocalPlayer::balance();
    LoadingScreen.show();
    // Must be set before the reply comes, which names no tier itself.
    JoinNo = tableno;
    CoreSocket::Send(
        ZoRequest::JoinTournament{.tournment_name = "tournment_" + QString::number(tier.serverNumber)});
    watchLoading(30);
}

void HomeSceneTournment::onJoinTournment(const ZoResponse::SuccessMsgResponse& reply)
{
    if (!reply.success) {
        LoadingScreen.CloseLoading();
        // With the socket closed the loading screen still goes, but no refusal is shown.
        if (CoreSocket::instance->IsConnectionOpen())
            showRefusal(reply.msg);
        return;
    }
    // A hidden panel loads nothing, and its flag would make the next room count as a tournament.
    if (!isLive())
        return leaveRoomNotEntered();

    queuePlayerRecord();
    TAV_GameVar::isBackfromTournment = true;
    // The exchange uses up the tier, so a further success without a new tap sets no reward flag.
    if (const int tier = std::exchange(JoinNo, kNoTier); tier != kNoTier)
        GameRewards::RewardsTaskVariable.*kLadderFlags.at(tier) = true;
    loadRoom();
}
