/*
 * Runs one seat through a round: stakes are booked, the cards settle them, and the winnings are
 * credited spot by spot. The ledger changes first, and the felt, history and profile follow from
 * it. The settlement made by CalculateResultForCards() feeds the level, the announcement and the
 * payout, so that step has to come before them. Most side effects beyond the felt are limited to
 * the local seat, and writes of the balance to the profile to a visit that keeps it.
 */
#include "table/common/TableSeat.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/CoreAdmob.h"
#include "core/services/TextToSpeech.h"
#include "platform/Log.h"
#include "table/common/BettingTable.h"
#include "table/common/PlayerRecords.h"

TableSeat::TableSeat(Component* parent, BettingTable& table, SeatNumber index, const SeatRules& rules)
    : Component(parent), table_(table), index_(index), rules_(rules)
{
    // Only the local seat registers with the table and as the holder of the player's chips.
    if (isLocalPlayer()) {
        table.setLocalSeat(this);
        LocalPlayer::holdChipsAt(this);
    }
}

TableSeat::~TableSeat()
{
    LocalPlayer::releaseChips(this);
}

void TableSeat::ON_BACCARAT_BET(Chips amount, BetLine line)
{
    // The ledger decides whether the stake stands; if it refuses, no chip flies and no counter
    // moves.
    if (!ledger().stake(line, amount))
        return;
    countStake(amount);
    // The flight carries the amount, so the pile's label grows only when the chip lands.
    table_.felt.PlaceChipAtLine(seatPlace(index_), lineKey(line, index_),
                                {table_.chips().GetChipObject(amount)}, rules_.betSpeed, amount);
}

void TableSeat::ON_BACCARAT_CLEAR(BetLine line)
{
    const Chips amount = ledger().takeBack(line);
    // An empty spot gives nothing back, so clearing all spots can call this for every line.
    if (amount <= 0)
        return;
    countStake(-amount);
    // Stakes that a server restored were never part of the table's total.
    if (isLocalPlayer())
        table_.TotalBets = std::max<Chips>(table_.TotalBets - amount, 0);
    table_.felt.returnPile(lineKey(line, index_), seatPlace(index_), rules_.takeBackSpeed);
}

void TableSeat::ON_BACCARAT_CLEAR_ALL()
{
    for (const BetLine line : kBetLines)
        ON_BACCARAT_CLEAR(line);
    if (isLocalPlayer())
        table_.clearingall = false;
}

// Takes a signed change: a stake of 500 that is taken back arrives as -500 and cancels out in the
// visit's total.
void TableSeat::countStake(Chips change)
{
    if (isLocalPlayer() && rules_.countsVisit)
        table_.history.countStake(change);
    publishBalance();
}

void TableSeat::ON_ROUND_STARTED()
{
    ledger().startRound();
    settlement_ = {};
    // Drawn after the ledger has started the round, so that only stakes still open there are on
    // the felt.
    redrawStakes();
    // A bonus stake of 200 that was carried over is already off the balance, but the table's total
    // has yet to include it.
    if (isLocalPlayer())
        table_.TotalBets = saturatingAdd(table_.TotalBets, ledger().totalBets());
}

void TableSeat::redrawStakes()
{
    for (const BetLine line : kBetLines)
        table_.felt.clearPile(lineKey(line, index_));
    for (const auto& [line, amount] : ledger().openStakes())
        table_.felt.SetLineBet(lineKey(line, index_), {table_.chips().GetChipObject(amount)}, amount);
}

void TableSeat::CalculateResultForCards(const RoundCards& cards)
{
    cards_ = cards;
    settlement_ = ledger().decide(cards);
    if (!isLocalPlayer())
        return;
    table_.SetBetHistory(settlement_.stakes);
    // Booked as the cards decide them, so a player who leaves before the next round keeps them in the
    // counters, and the ledger decides each stake only once.
    if (visit_.keepsProfile() && settlement_.stakes.total() > 0) {
        PlayerRecords::countStakes(settlement_.stakes.total(), table_.keepsStatistics());
        // The winnings too, which the payout then only shows.
        PlayerRecords::countWinnings(settlement_.winningBets.total(), table_.keepsStatistics());
        // Stored at once, so that even a game that is killed now ends the round as the cards fall.
        LocalPlayer::storeWithRewards();
    }
}

void TableSeat::UpdateLevelProgress()
{
    if (!isLocalPlayer())
        return;
    PlayerRecords::advanceLevel(settlement_.stakes, table_.chips(), rules_.levelPace, [this](Chips bonus) {
        // The bonus goes through the ledger, because publishBalance() copies the ledger's balance
        // over the profile's.
        ledger().addBonus(bonus);
        publishBalance();
    });
}

// Needs the settlement and cards of CalculateResultForCards(). Every seat lights its spots, but
// speech, history and saving are for the local one.
void TableSeat::announceResult()
{
    lightSpots();
    if (!isLocalPlayer())
        return;
    platformLog(QStringList(cards_.begin(), cards_.end()).join(' '));
    if (isAudible()) {
        table_.startRoutine(TextToSpeech::instance->TexttoSpeech(resultSpeech(settlement_.result)));
        if (settlement_.bonusLacksSide())
            GeneralFX::instance->ShowToast("To win bonus bet you must bet on either player or banker.", 3);
    }
    table_.history.ShowHistory(settlement_);
    if (rules_.savesResult) {
        CoreAdmob::instance->offerInterstitial();
        LocalPlayer::SaveLocalPlayer();
    }
}

void TableSeat::lightSpots()
{
    if (rules_.resultGlow == ResultGlow::None)
        return;
    for (const BetLine line : litSpots(settlement_))
        table_.felt.SetWinPanel(lineKey(line, index_));
    // WithWonBonus glows for a bonus that pays. Otherwise the glow marks a tie that pushes a
    // stake: a pushBet of 200 lights the spot on a tie, and a pushBet of 0 does not.
    const bool bonusGlows = rules_.resultGlow == ResultGlow::WithWonBonus
                                ? settlement_.winningBets.has(BetLine::Bonus)
                                : settlement_.pushBet > 0 && settlement_.result.isTie();
    if (bonusGlows)
        table_.felt.SetWinPanel(lineKey(BetLine::Bonus, index_));
}

void TableSeat::credit(BetLine line)
{
    const Chips amount = ledger().pay(line);
    // The history counts what the ledger paid out, not what the settlement promised.
    if (isLocalPlayer() && rules_.countsVisit)
        table_.history.countWin(amount);
    publishBalance();
}

void TableSeat::payBeforeLeaving()
{
    part(VisitAccount::Parting::Leave);
    if (visit_.keepsProfile())
        LocalPlayer::storeWithRewards();
}

void TableSeat::creditWinnings()
{
    // Spots that the payout has already credited are visited again, so it is the ledger that keeps
    // a win from being paid twice.
    for (const LineAmount& win : settlement_.winningBets)
        credit(win.line);
}

void TableSeat::payDecided()
{
    if (visit_.keepsProfile())
        creditWinnings();
}

void TableSeat::part(VisitAccount::Parting how)
{
    // Paid first, while the visit can still keep the profile and before the ledger is handed over
    // for parting.
    payDecided();
    visit_.part(how, ledger());
}

Chips TableSeat::balanceToStore()
{
    return visit_.toStore(ledger(), LocalPlayer::balance());
}

bool TableSeat::receive(Chips amount)
{
    // False tells the caller that the seat did not take the chips.
    if (!visit_.keepsProfile())
        return false;
    ledger().addBonus(amount);
    publishBalance();
    return true;
}

bool TableSeat::isAudible() const
{
    return isLocalPlayer() && !(rules_.quietUnderCover && table_.isCovered());
}

// Does nothing unless the visit keeps the profile, so callers need not check first.
void TableSeat::publishBalance()
{
    if (visit_.keepsProfile())
        LocalPlayer::setBalance(ledger().balance());
}

void TableSeat::onFrame(double)
{
    // Labels are refreshed every frame, so code that changes the occupant or ledger need not
    // notify them.
    labels.showOccupant(occupant, rules_.roundLabel);
    labels.showChips(ledger(), table_, rules_.roundLabel);
}
