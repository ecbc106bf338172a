/*
 * Deals a fresh round from the shoe or hands out the stored one again. CARDS holds the last deal
 * between calls, so a repeat is simply a deal that leaves it alone.
 */
#include "table/offline/DealRig.h"

#include "core/profile/TAV_GameVar.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "table/rules/BetLine.h"

namespace {
constexpr int kSteersFrom = 8;
constexpr int kGoodTotal = 7;
} // namespace

RoundCards DealRig::deal()
{
    if (!keepsPreviousDeal())
        CustomRollForRig();
    platformLog("VALUE OF PLAYER SUM in on dice roll : " +
                QString::number(countHands(CARDS).player.twoCardTotal));
    return CARDS;
}

bool DealRig::keepsPreviousDeal()
{
    // After 3 lost rounds a draw of 5 or more passes; from 8 on, every draw does.
    if (TAV_GameVar::Lastwin + Random::range(0, 15) < kSteersFrom)
        return false;
    platformLog("IN GAME RIG");
    // Reset even if the old round turns out not to suit, so the count starts over either way.
    TAV_GameVar::Lastwin = 0;

    const auto [player, banker] = countHands(CARDS);
    const auto chosen = betLineNamed(TAV_GameVar::playerChoosen);
    if (chosen == BetLine::Player)
        return player.twoCardTotal >= kGoodTotal;
    if (chosen == BetLine::Banker)
        return banker.twoCardTotal >= kGoodTotal;
    // A tie repeats only if its total also equals the newly drawn one.
    if (chosen == BetLine::Tie)
        return GenrateTieVariation() == player.twoCardTotal && player.twoCardTotal == banker.twoCardTotal;
    return false;
}

int DealRig::GenrateTieVariation()
{
    // Redraws until the value differs from the last, so no total is asked for twice running.
    for (const int previous = tieVariation; tieVariation == previous;)
        tieVariation = Random::range(6, 10);
    return tieVariation;
}
