/*
 * Shuffles the full shoe for each round and copies cards out of it, so the deck list never
 * shrinks.
 */
#include "table/rules/Shoe.h"

#include "core/profile/SharedExtensions.h"
#include "engine/Random.h"
#include "table/rules/ThirdCardRule.h"

namespace {
constexpr int kDecks = 32;
}

Shoe::Shoe()
{
    // 32 decks of 52 make 1664 cards, which covers the highest window end, 1660.
    for (int deck = 0; deck < kDecks; ++deck)
        deck_.append(allCardCodes());
}

RoundCards Shoe::deal(const DrawWindows& windows)
{
    SharedExtensions::ShuffleMe(deck_);
    RoundCards drawn;
    for (const auto& [slot, from, to] : windows)
        drawn[slot] = deck_[Random::range(from, to)];
    return applyThirdCardRule(drawn);
}
