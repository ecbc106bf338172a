/*
 * Takes the dealer through three passes, for lost chips, their pick-up and won chips, with one
 * DealerPayout serving both payees. Each pass finishes with the local seat before it turns to the
 * bot.
 */
#include "table/offline/OfflineScene3DPlayer.h"

#include "core/profile/TAV_GameVar.h"
#include "table/offline/OfflineBotSimulation.h"

OfflineScene3DPlayer::OfflineScene3DPlayer(Component* parent, BettingTable& table, OfflineBotSimulation& bot)
    : OfflineSeat(parent, table, kOfflineSeat), bot_(bot), payout_(table, kOfflinePayout)
{
    occupant.playerName = shortenGuest(occupant.playerName);
}

Routine OfflineScene3DPlayer::LostChipsAnimation()
{
    // Adds one for the round however many spots lost, and nothing if none did.
    if (!settlement().losingBets.isEmpty())
        ++TAV_GameVar::Lastwin;
    co_await payout_.LostChipsAnimation(this);
    co_await payout_.LostChipsAnimation(&bot_);
}

Routine OfflineScene3DPlayer::LosinDealerPickAnimation()
{
    co_await payout_.LosinDealerPickAnimation(this);
    co_await payout_.LosinDealerPickAnimation(&bot_);
}

Routine OfflineScene3DPlayer::WonChipsAnimation()
{
    co_await payout_.WonChipsAnimation(this);
    bot_.collectWinnings();
    co_await payout_.WonChipsAnimation(&bot_);
}
