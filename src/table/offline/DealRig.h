#pragma once

#include "table/rules/Shoe.h"

/// The dealer of the offline 3D table. The more rounds the player has lost, the likelier it is to
/// deal the previous round again, if that round suited the spot that the player tapped last.
class DealRig {
public:
    /// Reads the count of lost rounds and the last tapped spot from the cross-scene state.
    RoundCards deal();

private:
    bool keepsPreviousDeal();
    int GenrateTieVariation();
    void CustomRollForRig() { CARDS = shoe_.deal(kDrawWindows3D); }

    Shoe shoe_;
    /// The previous round. Before the first deal its empty slots count 0, which suits no spot.
    RoundCards CARDS;
    int tieVariation = 6;
};
