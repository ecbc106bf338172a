#pragma once

#include "engine/Chips.h"
#include "table/rules/BetLine.h"

#include <vector>

/// An amount on a spot: a stake, or what a stake returns.
struct LineAmount {
    BetLine line = BetLine::Player;
    Chips amount = 0;

    bool operator==(const LineAmount&) const = default;
};

/// One seat's stakes, in the order in which the spots were first staked. Every entry is above 0.
class BetMap {
public:
    BetMap() = default;
    BetMap(std::initializer_list<LineAmount> stakes);

    /// An amount of 0 or less is ignored.
    void add(BetLine line, Chips amount);
    /// Removes the spot's stake and returns it.
    Chips take(BetLine line);
    void clear() { stakes_.clear(); }

    Chips stakeOn(BetLine line) const;
    bool has(BetLine line) const { return stakeOn(line) > 0; }
    Chips total() const;
    bool isEmpty() const { return stakes_.empty(); }

    auto begin() const { return stakes_.begin(); }
    auto end() const { return stakes_.end(); }

    bool operator==(const BetMap&) const = default;

private:
    std::vector<LineAmount> stakes_;
};
