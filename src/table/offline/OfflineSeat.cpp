/*
 * Fills the seat from the local profile, whose balance opens the ledger.
 */
#include "table/offline/OfflineSeat.h"

#include "core/profile/LocalPlayer.h"

OfflineSeat::OfflineSeat(Component* parent, BettingTable& table, const SeatRules& rules)
    : TableSeat(parent, table, kLocalSeat, rules), ledger_(LocalPlayer::balance())
{
    // From here the visit reads what it owes from the ledger, until it is vacated or closed.
    visit_.sit();
    occupant.playerName = LocalPlayer::_name;
    occupant.playerLevel = LocalPlayer::level();
    occupant.PlayerAvatarId = LocalPlayer::_avatarindex;
    if (LocalPlayer::isLoggedIn())
        occupant.playerFBID = LocalPlayer::_facebookID;
}
