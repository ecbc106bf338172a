#pragma once

#include "engine/Chips.h"

#include <algorithm>

/// An occupant's balance as the server states it, in a seat, a round balance or an update. The server
/// keeps the books, but nobody holds fewer than no chips: a figure below 0 is 0, as the profile stores it.
/// Sums on a figure from here saturate, so no seat shows a figure that has wrapped round.
class ServerBalance {
public:
    constexpr explicit ServerBalance(Chips figure) : chips_(std::max<Chips>(figure, 0)) {}

    constexpr Chips chips() const { return chips_; }

private:
    Chips chips_;
};
