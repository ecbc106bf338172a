#pragma once

#include "engine/Chips.h"

#include <array>

/// One of the tournament tables.
struct TournamentTier {
    const char* title;
    /// Both the balance that it takes to sit down and the table's limit.
    Chips amount;
    /// What the server calls it, after "tournment_".
    int serverNumber;
};

inline constexpr std::array kTournamentTiers{
    TournamentTier{"Bronze Cup", 10'000, 1},
    TournamentTier{"Silver Cup", 10'000'000, 4},
    TournamentTier{"Gold Cup", 1'000'000'000, 6},
};
