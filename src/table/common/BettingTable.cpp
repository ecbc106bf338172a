/*
 * Turns taps on spots and chips into bets, clears and rebets for the local seat. A tap on a spot
 * is judged first by the state of the table (betting closed, a clear-all pending, undo mode) and
 * then, for a stake, by balance, limit and opposite side. What passes goes out through the request
 * methods, which a subclass may redirect. The local seat must be set before any of their defaults
 * runs, and before the opposite side is checked.
 */
#include "table/common/BettingTable.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/TAV_GameVar.h"
#include "platform/Log.h"
#include "table/common/TableSeat.h"

namespace {

constexpr auto kOverLimit = "You cannot bet more than max bet limit.";
constexpr auto kBothSides = "You cannot bet on both player and banker.";
constexpr auto kRoundClosed = "Round Closed";

void toast(const QString& text, double seconds)
{
    GeneralFX::instance->ShowToast(text, seconds);
}

void showLowBalanceDialog()
{
    GeneralFX::instance->ShowNonDestroyDialog("Your balance is low,you can collect more chips from \n"
                                              "daily spin,mystery gift, bonus and store or watch video",
                                              [] {});
}

} // namespace

BettingTable::BettingTable(Component* parent, const RackRules& rules) : Component(parent), rules_(rules) {}

void BettingTable::onStart()
{
    TableLimit = SharedExtensions::ToKMB(TAV_GameVar::joinedUpperLimit);
}

void BettingTable::SetValidChips(const TableChips& chips)
{
    // The chips come first, so that choosing the lowest one already refers to the new values.
    rack.setChips(chips);
    OnButtonClicked("chipLow");
}

void BettingTable::RestTable()
{
    felt.reset();
    TotalBets = 0;
    clearingall = playerLost = false;
    ShowBetBox = true;
    selectPreviousChip();
}

void BettingTable::ButtonClickSound()
{
    if (!isCovered())
        playButtonClick();
}

void BettingTable::flashRedBox()
{
    // The flag also marks the routine as running. Without this test an earlier routine would
    // switch the frame off in the middle of a later one.
    if (!OtherPlayerRedBox)
        startRoutine(showRedBox());
}

Routine BettingTable::showRedBox()
{
    OtherPlayerRedBox = true;
    co_await seconds(1);
    OtherPlayerRedBox = false;
}

void BettingTable::OnLineClicked(const QString& lineBtn)
{
    const auto line = betLineNamed(lineBtn);
    if (!line)
        return;
    platformLog("line clicked : " + lineBtn);
    platformLog(QString("chip click") + (canPlaceBets ? "True" : "False"));
    onSpotTapped(*line);
    if (!canPlaceBets) {
        toast("Bet Closed! Wait for the new round.", 2);
    } else if (clearingall) {
        toast("Wait till all bets are cleared", 2);
    } else if (rack.UndoSet) {
        ButtonClickSound();
        requestClear(*line);
    } else if (rack.selectedChipValue() > 0) {
        stakeChip(*line, rack.selectedChipValue());
    }
}

// The first test that fails gives the only message. Here just OneSide::Always refuses the second
// side, whereas rebetLine refuses it under every setting but Never.
void BettingTable::stakeChip(BetLine line, Chips chip)
{
    if (LocalPlayer::balance() < chip) {
        showLowBalanceDialog();
    } else if (passesLimit(chip)) {
        toast(kOverLimit, 2);
    } else if (rules_.oneSideOnly == OneSide::Always && CheckBetPlayeOrBanker(line)) {
        toast(kBothSides, 2);
    } else {
        ButtonClickSound();
        bet(line, chip);
        ShowBetBox = true;
        remindOfLowBalance();
    }
}

void BettingTable::bet(BetLine line, Chips amount)
{
    // Counted before the request goes out, so the next tap is judged with this bet included even
    // if the request takes a detour through a server.
    TotalBets = saturatingAdd(TotalBets, amount);
    requestBet(line, amount);
}

void BettingTable::OnButtonClicked(const QString& btnName)
{
    ButtonClickSound();
    if (btnName == "clear") {
        enterUndoMode();
    } else if (btnName == "clearall") {
        clearAll();
    } else if (btnName == "rebet") {
        rebet();
        selectPreviousChip();
    } else {
        rack.select(btnName);
    }
}

// Chooses the chip that is already chosen. The index stays as it was, but ChipRack::select ends
// undo mode on the way.
void BettingTable::selectPreviousChip()
{
    OnButtonClicked(rack.PreviousSelectedChip());
}

void BettingTable::enterUndoMode()
{
    if (rules_.undoHintSeconds > 0)
        toast("Click on Bet to clear", rules_.undoHintSeconds);
    rack.UndoSet = true;
}

void BettingTable::clearAll()
{
    if (!canPlaceBets)
        return toast(kRoundClosed, 1);
    if (TotalBets <= 0)
        return toast("There are no bets on table", 1);
    platformLog("clear all called");
    // Raised before the request, because a seat that acts at once carries out the clear within
    // that call.
    clearingall = true;
    requestClearAll();
    selectPreviousChip();
}

void BettingTable::rebet()
{
    if (!canPlaceBets)
        return toast(kRoundClosed, 1);
    // Only RefuseAll weighs the whole history against the balance; otherwise rebetLine weighs each
    // line alone and a rebet may go through in part. With a balance of 350 and lines of 300 and
    // 400, RefuseAll places nothing, while the other settings leave out just the 400 for want of
    // balance.
    if (rules_.shortRebet == ShortRebet::RefuseAll && LocalPlayer::balance() < betHistory.total())
        return toast("You dont have enough balance to rebet.", 1);
    if (passesLimit(betHistory.total())) {
        toast(kOverLimit, 1);
        if (!rules_.limitForgetsRebet)
            return;
        // With the history emptied, the loop below places nothing and only the low-balance
        // reminder still runs.
        betHistory.clear();
    }
    // The history is emptied before the first line is placed, so lines refused in the loop are
    // dropped as well, and another rebet has nothing to place until SetBetHistory is called again.
    for (const auto& [line, amount] : std::exchange(betHistory, {}))
        rebetLine(line, amount);
    remindOfLowBalance();
}

void BettingTable::rebetLine(BetLine line, Chips amount)
{
    if (amount > LocalPlayer::balance()) {
        if (rules_.shortRebet == ShortRebet::SkipAndSay)
            toast(kOverLimit, 2);
    } else if (rules_.oneSideOnly != OneSide::Never && CheckBetPlayeOrBanker(line)) {
        toast(kBothSides, 2);
    } else {
        platformLog(QString("rebet : %1 at %2").arg(lineKey(line, kLocalSeat)).arg(amount));
        bet(line, amount);
        platformLog("Rebet all called");
    }
}

bool BettingTable::passesLimit(Chips amount) const
{
    // A bet may reach the limit exactly: with 900 staked and a limit of 1000, another 100 passes
    // and 200 does not. The saturating sum keeps a huge amount from wrapping round to a small one.
    return saturatingAdd(TotalBets, amount) > TAV_GameVar::joinedUpperLimit;
}

bool BettingTable::CheckBetPlayeOrBanker(BetLine line) const
{
    // Only Player and Banker exclude each other. With an open stake on Banker, Player is caught,
    // while more on Banker or a bet on any other line is not.
    const BetMap& stakes = localSeat_->ledger().openStakes();
    return (line == BetLine::Player && stakes.has(BetLine::Banker)) ||
           (line == BetLine::Banker && stakes.has(BetLine::Player));
}

void BettingTable::remindOfLowBalance()
{
    // The flag is spent only when the balance really is short, because && evaluates the exchange
    // last. With a top chip of 500 the dialog appears below 2000, and once at most for this table
    // object.
    if (LocalPlayer::balance() < saturatingMul(chips().top(), 4) && std::exchange(showlowcoinpop, false))
        showLowBalanceDialog();
}

void BettingTable::requestBet(BetLine line, Chips amount)
{
    localSeat_->ON_BACCARAT_BET(amount, line);
}

void BettingTable::requestClear(BetLine line)
{
    localSeat_->ON_BACCARAT_CLEAR(line);
}

void BettingTable::requestClearAll()
{
    localSeat_->ON_BACCARAT_CLEAR_ALL();
}
