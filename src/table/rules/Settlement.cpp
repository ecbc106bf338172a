/*
 * Turns the cards and one seat's stakes into returns, losses and a carried bonus. settle counts
 * the hands once and asks oddsOn about each spot, where odds of 0 mean that the spot did not win.
 * The bonus is the one spot whose odds also depend on the seat's other stakes.
 */
#include "table/rules/Settlement.h"

namespace {

/// Odds to one. A winning stake returns itself and this multiple of itself.
using Odds = int;
constexpr Odds kLoses = 0;

// Indexed by both totals added up, 0 to 18: sums of 1 to 3 and 15 to 17 pay 1 to 1, and 4 to 14
// lose.
constexpr std::array<Odds, 19> kQuickOddsBySum{50, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 25};
// Indexed by the winning margin, 0 to 9. A margin below 4 pays nothing unless the winner has a
// natural.
constexpr std::array<Odds, 10> kBonusOddsByMargin{0, 0, 0, 0, 1, 2, 4, 6, 10, 30};

Odds bonusOdds(const RoundResult& result, const BetMap& stakes)
{
    // The bonus needs a stake on the side that won, so backing only the other side loses it.
    if (result.isTie() || !stakes.has(result.playerWins() ? BetLine::Player : BetLine::Banker))
        return kLoses;
    const Hand& winner = result.playerWins() ? result.player : result.banker;
    // A natural pays 1 to 1 whatever the margin. Otherwise 7 against 1 has a margin of 6 and pays
    // 4 to 1.
    return winner.isNatural() ? 1 : kBonusOddsByMargin[result.margin()];
}

Odds oddsOn(BetLine line, const RoundResult& result, const BetMap& stakes)
{
    switch (line) {
    case BetLine::Player: return result.playerWins() ? 1 : kLoses;
    case BetLine::Banker: return result.bankerWins() ? 1 : kLoses;
    case BetLine::Tie: return result.isTie() ? 8 : kLoses;
    case BetLine::PlayerPair: return result.player.pair ? 11 : kLoses;
    case BetLine::BankerPair: return result.banker.pair ? 11 : kLoses;
    case BetLine::Quick: return kQuickOddsBySum[result.sum()];
    case BetLine::Bonus: return bonusOdds(result, stakes);
    }
    return kLoses;
}

bool isBonusCarried(const RoundResult& result, const BetMap& stakes)
{
    return result.isTie() || !(stakes.has(BetLine::Player) || stakes.has(BetLine::Banker));
}

bool looksLikeBonusWin(const RoundResult& result)
{
    return !result.isTie() && (result.hasNatural() || kBonusOddsByMargin[result.margin()] != kLoses);
}

} // namespace

Settlement settle(const RoundCards& cards, const BetMap& stakes)
{
    Settlement settlement;
    settlement.stakes = stakes;
    const RoundResult& result = settlement.result = countHands(cards);
    for (const BetLine line : kBetLines) {
        const Chips stake = stakes.stakeOn(line);
        // A stake of 100 on a tie returns 900 at 8 to 1. Spots without a stake come through here
        // with 0, which add ignores.
        if (const Odds odds = oddsOn(line, result, stakes); odds != kLoses)
            settlement.winningBets.add(line, saturatingMul(stake, odds + 1));
        else if (line == BetLine::Bonus && isBonusCarried(result, stakes))
            settlement.pushBet = stake;
        else
            settlement.losingBets.add(line, stake);
    }
    settlement.DragonBounswin =
        stakes.has(BetLine::Bonus) ? settlement.winningBets.has(BetLine::Bonus) : looksLikeBonusWin(result);
    settlement.quickbetwin = kQuickOddsBySum[result.sum()] != kLoses;
    return settlement;
}

std::vector<BetLine> litSpots(const Settlement& settlement)
{
    std::vector<BetLine> spots;
    for (const BetLine line : kBetLines) {
        // Asked with no stakes, so the bonus never lights up, while the other spots depend on the
        // cards alone.
        const bool wins = oddsOn(line, settlement.result, {}) != kLoses;
        if (wins && (line != BetLine::Quick || settlement.winningBets.has(line)))
            spots.push_back(line);
    }
    return spots;
}
