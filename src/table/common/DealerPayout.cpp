/*
 * Plays one payee's losses and wins as a chain of timed steps on the felt. Lost chips gather at
 * the collection place until the dealer's gesture clears it; wins are laid at the payout place,
 * then carried by way of their spots to the seat and credited. The routines use the table and the
 * payee after every pause, so both must outlive them.
 */
#include "table/common/DealerPayout.h"

#include "core/feedback/GeneralFX.h"
#include "platform/Log.h"
#include "table/common/BettingTable.h"

namespace {

constexpr double kCollectSpeed = 4;

void chime(const Payee& payee)
{
    if (payee.isAudible())
        GeneralFX::instance->PlayClip("win_bet_sound");
}

} // namespace

Routine DealerPayout::LostChipsAnimation(const Payee* payee)
{
    // A copy, so that the loop does not depend on the settlement staying unchanged while a move
    // suspends it.
    const BetMap losses = payee->settlement().losingBets;
    for (const LineAmount& loss : losses) {
        const LineKey spot = lineKey(loss.line, payee->spotSeat());
        platformLog("lose animation called for player for line :" + spot);
        const ChipModel chip{table_.chips().GetChipObject(loss.amount)};
        // Cleared before the move, or the stake would show on its spot and in flight at once.
        table_.felt.clearPile(spot);
        co_await table_.felt.MoveObject(spot, collectionPlace(), chip, kCollectSpeed);
        table_.felt.SetLineBet(collectionPlace(), chip);
    }
}

Routine DealerPayout::LosinDealerPickAnimation(const Payee* payee)
{
    if (payee->settlement().losingBets.isEmpty())
        co_return;
    emit table_.felt.gestureRequested(trayPlace(), collectionPlace());
    co_await seconds(0.3);
    table_.playerLost = true;
    table_.felt.clearPile(collectionPlace());
    co_await seconds(1.3);
}

Routine DealerPayout::WonChipsAnimation(Payee* payee)
{
    if (payee->settlement().winningBets.isEmpty())
        co_return;
    co_await StacktoPos(payee);
    co_await seconds(0.2);
    co_await PostoPlayer(payee);
}

Routine DealerPayout::StacktoPos(const Payee* payee)
{
    const SeatNumber seat = payee->homeSeat();
    emit table_.felt.gestureRequested(payoutPlace(seat), trayPlace());
    co_await seconds(1.3);
    for (const auto& [line, amount] : payee->settlement().winningBets) {
        const LineKey spot = lineKey(line, payee->spotSeat());
        platformLog(QString("win animation called for player%1 for line :%2").arg(seat).arg(spot));
        if (rules_.marksWins)
            table_.felt.SetWinPanel(spot);
        // Where wins are marked, the payout place gets chip 0 whatever the amount; elsewhere the
        // chip is picked by the amount.
        table_.felt.SetLineBet(payoutPlace(seat),
                               {rules_.marksWins ? 0 : table_.chips().GetChipObject(amount)});
    }
}

Routine DealerPayout::PostoPlayer(Payee* payee)
{
    const SeatNumber seat = payee->homeSeat();
    // Wins are taken off a copy, so an empty copy means that the last one is about to leave. With
    // three wins the payout pile is cleared just before the third.
    for (BetMap wins = payee->settlement().winningBets; !wins.isEmpty();) {
        const LineAmount win = *wins.begin();
        wins.take(win.line);
        if (wins.isEmpty())
            table_.felt.clearPile(payoutPlace(seat));
        co_await carryHome(payee, win);
        payee->credit(win.line);
        if (rules_.chimesEachWin)
            chime(*payee);
    }
    // Tables that do not chime for each win do so once here, after the last credit.
    if (!rules_.chimesEachWin) {
        table_.playerLost = false;
        chime(*payee);
    }
    co_await seconds(rules_.lingerSeconds);
    table_.felt.clearPile(seatPlace(seat));
    platformLog("Win Animation is over..." + QString::number(seat));
    co_await seconds(0.2);
}

Routine DealerPayout::carryHome(const Payee* payee, LineAmount win)
{
    TableFelt& felt = table_.felt;
    const ChipModel stack{.tier = table_.chips().GetChipStack(win.amount), .isStack = true};
    const LineKey spot = lineKey(win.line, payee->spotSeat());
    const ChipPlace home = seatPlace(payee->homeSeat());

    // The stack travels in two legs and rests on the winning spot for half a second between them.
    // It is laid down only when a leg has ended, and picked up before the next begins.
    co_await felt.MoveObject(payoutPlace(payee->homeSeat()), spot, stack, rules_.speed);
    felt.SetLineBet(spot, stack);
    co_await seconds(0.5);
    felt.clearPile(spot);
    co_await felt.MoveObject(spot, home, stack, rules_.speed);
    felt.SetLineBet(home, stack);
}
