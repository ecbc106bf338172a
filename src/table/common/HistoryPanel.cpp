/*
 * Records finished rounds and the session's running totals. Each round becomes one box, which is
 * appended unchanged to the full list and also put at the front of a strip of limited length. The
 * texts are rebuilt from the numbers after each change.
 */
#include "table/common/HistoryPanel.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "platform/Log.h"
#include "table/common/ResultCircle.h"

namespace {

HistoryBox boxFor(const Settlement& round)
{
    const auto& [player, banker] = round.result;
    HistoryBox box;
    box.playerTotal = player.total;
    box.bankerTotal = banker.total;
    // Each side passes its own total first: at 7 to 4 the player's circle comes from (7, 4) and
    // the banker's from (4, 7).
    box.playerCircle = circleOf(player.total, banker.total);
    box.bankerCircle = circleOf(banker.total, player.total);
    box.playerPair = player.pair;
    box.bankerPair = banker.pair;
    box.bonus = round.DragonBounswin;
    box.quick = round.quickbetwin;
    return box;
}

} // namespace

HistoryPanel::HistoryPanel(Component* parent) : Component(parent, Hidden)
{
    updateTotalWinBetText();
}

void HistoryPanel::ShowHistory(const Settlement& round)
{
    const HistoryBox box = boxFor(round);
    if (box.quick)
        platformLog("quick bet total :" + QString::number(round.result.sum()));
    boxes.append(box);
    advanceStrip(box);
    latestPlayerTotal = QString::number(box.playerTotal);
    latestBankerTotal = QString::number(box.bankerTotal);
}

// Takes a copy, because the marks may change for the strip alone. On a tie where only the player
// has a pair, the player's circle becomes "lose" and the banker's stays "tie".
void HistoryPanel::advanceStrip(HistoryBox box)
{
    platformLog("in rolllast");
    // The strip has a mark for a tied pair only when both sides have one.
    if (box.playerCircle == "tie" && box.playerPair != box.bankerPair)
        (box.playerPair ? box.playerCircle : box.bankerCircle) = "lose";
    strip.insert(0, {box});
    // The newest box is at 0, so the one at index stripLength() is the oldest.
    if (strip.count() > stripLength())
        strip.remove(stripLength());
}

void HistoryPanel::countStake(Chips amount)
{
    TotalSessionBets = saturatingAdd(TotalSessionBets, amount);
    updateTotalWinBetText();
}

void HistoryPanel::countWin(Chips amount)
{
    TotalSessionWins = saturatingAdd(TotalSessionWins, amount);
    updateTotalWinBetText();
}

void HistoryPanel::updateTotalWinBetText()
{
    TotalSessionBetstext = "$" + QString::number(TotalSessionBets);
    TotalSessionWinstext = "$" + QString::number(TotalSessionWins);
}

void HistoryPanel::Display()
{
    playButtonClick();
    show();
}

void HistoryPanel::Close()
{
    GeneralFX::instance->PlayClip("close_button_sound");
    hide();
}
