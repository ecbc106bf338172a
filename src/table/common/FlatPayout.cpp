/*
 * Animates a payee's losses and wins between the spots, the tray and the seat. Losses set off
 * together and are not waited for; wins fly from the tray to their spots, rest there for
 * lingerSeconds, then go on to the seat and are credited. The payee is used again after the
 * pauses, so it must stay valid until the routine ends.
 */
#include "table/common/FlatPayout.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/SharedExtensions.h"
#include "table/common/BettingTable.h"

namespace {
constexpr double kPauseBeforeOtherSeats = 0.4;
} // namespace

void FlatPayout::LostChipsAnimation(const Payee* payee)
{
    for (const LineAmount& loss : payee->settlement().losingBets) {
        const LineKey spot = lineKey(loss.line, payee->spotSeat());
        // The chip that leaves is the one that lay there.
        const ChipModel chip{table_.chips().GetChipObject(loss.amount)};
        table_.felt.clearPile(spot);
        table_.felt.PlaceChipAtLine(spot, trayPlace(), chip, rules_.loseAnimationSpeed);
    }
}

Routine FlatPayout::WonChipsAnimation(Payee* payee)
{
    if (payee->homeSeat() != kLocalSeat)
        co_await seconds(kPauseBeforeOtherSeats);
    StacktoPos(payee);
    co_await seconds(rules_.lingerSeconds);
    co_await PostoPlayer(payee);
}

void FlatPayout::StacktoPos(const Payee* payee)
{
    for (const auto& [line, amount] : payee->settlement().winningBets) {
        const LineKey spot = lineKey(line, payee->spotSeat());
        // The chip is drawn for the stake and not for the win: a stake of 100 that wins 800 flies
        // as the chip for 100, while the local player's label shows the 800.
        const ChipModel chip{table_.chips().GetChipObject(payee->settlement().stakes.stakeOn(line))};
        table_.felt.SetWinPanel(spot);
        table_.felt.PlaceChipAtLine(trayPlace(), spot, chip, rules_.winAnimationSpeed);
        if (payee->homeSeat() == kLocalSeat)
            emit table_.felt.profitShown("$" + SharedExtensions::ToKMB(amount), spot);
    }
}

Routine FlatPayout::PostoPlayer(Payee* payee)
{
    const BetMap wins = payee->settlement().winningBets;
    const ChipPlace home = seatPlace(payee->homeSeat());
    for (const LineAmount& win : wins) {
        const LineKey spot = lineKey(win.line, payee->spotSeat());
        const ChipModel chip{table_.chips().GetChipObject(payee->settlement().stakes.stakeOn(win.line))};
        table_.felt.clearPile(spot);
        // One by one, credit and chime wait for the chip to arrive. Otherwise all chips set off in
        // the same pass and are credited as they leave.
        if (rules_.oneByOne)
            co_await table_.felt.MoveObject(spot, home, chip, rules_.winAnimationSpeed);
        else
            table_.felt.PlaceChipAtLine(spot, home, chip, rules_.winAnimationSpeed);
        payee->credit(win.line);
        if (payee->isAudible())
            GeneralFX::instance->PlayClip(rules_.chime);
    }
}
