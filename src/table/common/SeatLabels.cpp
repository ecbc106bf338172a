/*
 * Formats a seat's occupant and its ledger's sums into the strings and flags that the plate
 * displays. Nothing is kept between calls, so both methods can be run again at any time and simply
 * overwrite the last values.
 */
#include "table/common/SeatLabels.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "table/common/BettingTable.h"
#include "table/rules/SeatLedger.h"

namespace {

QString money(Chips amount)
{
    return "$" + SharedExtensions::ToBT(amount);
}

QString winningsPrefix(RoundLabel style)
{
    switch (style) {
    case RoundLabel::Totals: return {};
    case RoundLabel::Winnings: return "+";
    default: return "Net Gain : +";
    }
}

} // namespace

QString shortenGuest(QString name)
{
    return name.replace("Guest", "G");
}

void SeatLabels::showOccupant(const Occupant& occupant, RoundLabel style)
{
    playerNameText = occupant.playerName;
    playerLevelText = (style == RoundLabel::Totals ? "Lv.   " : "") + QString::number(occupant.playerLevel);
    avatar = occupant.PlayerAvatarId;
    socialId = occupant.playerFBID;
    portrait = occupant.portrait;
    // A progress of 45 becomes 0.45, and anything over 100 stays at 1.
    progressImg = std::min(LocalPlayer::levelProgress() / 100.0, 1.0);
}

void SeatLabels::showChips(const SeatLedger& ledger, const BettingTable& table, RoundLabel style)
{
    const Chips bets = ledger.totalBets();
    const Chips wins = ledger.totalWins();
    const bool always = style == RoundLabel::Totals;
    // With stakes of 500 and winnings of 300 on a lost table, NetGainUntilCovered still reports a
    // loss; at 500 it turns to the gain.
    const bool loss = table.playerLost && (style != RoundLabel::NetGainUntilCovered || wins < bets);

    playerBalanceText = money(ledger.balance());
    playerTotalBetsText = money(bets);
    LoseBox = always || (table.ShowBetBox && bets > 0);
    // A loss shows the full stakes, not the stakes less the winnings.
    playerTotalWinsText = loss ? "Net Gain : -" + money(bets) : winningsPrefix(style) + money(wins);
    netGain = always || loss || (!table.ShowBetBox && wins > 0);
    isLoss = loss;
}
