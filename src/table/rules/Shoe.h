#pragma once

#include "table/rules/Cards.h"

/// The shoe positions [from, to) out of which one slot's card is drawn.
struct DrawWindow {
    CardSlot slot;
    int from;
    int to;
};

/// In the order of drawing.
using DrawWindows = std::array<DrawWindow, 6>;

// The last window spans the others, so the banker's third card can be one that was already drawn.
inline constexpr DrawWindows kDrawWindows3D{{{PlayerSecond, 0, 270},
                                             {BankerSecond, 270, 554},
                                             {BankerFirst, 555, 832},
                                             {PlayerThird, 833, 1109},
                                             {PlayerFirst, 1109, 1386},
                                             {BankerThird, 0, 1660}}};

inline constexpr DrawWindows kDrawWindows2D{{{PlayerFirst, 0, 20},
                                             {PlayerSecond, 20, 45},
                                             {PlayerThird, 45, 75},
                                             {BankerFirst, 75, 95},
                                             {BankerSecond, 95, 120},
                                             {BankerThird, 120, 150}}};

/// Thirty-two decks that are shuffled before every round and never used up.
class Shoe {
public:
    Shoe();

    /// Shuffles, draws six cards and applies the third-card rule.
    RoundCards deal(const DrawWindows& windows);

    const QStringList& Deck() const { return deck_; }

private:
    QStringList deck_;
};
