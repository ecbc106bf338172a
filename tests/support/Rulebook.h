#pragma once

#include "engine/Chips.h"

#include <QMap>
#include <QStringList>

#include <random>
#include <span>

/// The rules of the table as they are written, worked out apart from the game's own code, so that a test
/// judges the game by them. Six cards are the player's three slots and then the banker's; a card is a suit
/// letter and a rank, "1" to "9", "0" for a ten and "00" to "0000" for the court cards, and a slot that
/// holds no card is "00" or empty.
namespace Rulebook {

using Cards = std::span<const QString>;
/// The stake on each spot, by the spot's name: playerp, bankerp, tiep, pairp, pairb, quick or bonus.
using Stakes = QMap<QString, Chips>;

/// What a card counts: an ace 1, a ten or a court card 0.
int valueOf(const QString& card);

/// The total of the hand whose three slots begin at the first.
int total(Cards cards, int first);

/// What counts of each hand.
struct Hands {
    int player = 0;
    int banker = 0;
    bool playerNatural = false;
    bool bankerNatural = false;
    bool playerPair = false;
    bool bankerPair = false;
};

Hands count(Cards cards);

/// Six cards as a dealer draws them, "00" where a hand stands.
QStringList deal(std::mt19937& random);

/// What the cards return to the stakes, each winning one with itself, and the bonus stake that they carry.
struct Outcome {
    Chips returned = 0;
    Chips carried = 0;
};

/// Player and banker pay 1 to 1, without commission, and lose on a tie, which pays 8 to 1; a pair 11 to 1;
/// the quick bet by the sum of the totals; the bonus by the margin of the side staked on, or it waits.
Outcome outcome(const Stakes& stakes, Cards cards);

} // namespace Rulebook

// Three rounds as a room's server deals them: the player wins 9 to 3 with a natural; the same for the
// banker; a tie at 7.
inline const QStringList kPlayerWins{"c4", "d5", "00", "h1", "s2", "00"};
inline const QStringList kBankerWins{"h1", "s2", "00", "c4", "d5", "00"};
inline const QStringList kTie{"c3", "d4", "00", "h2", "s5", "00"};
