/*
 * Scores, deals and settles a round from card texts alone. To settle one, outcome has count work
 * out the totals, naturals and pairs, then turns each stake into odds, where -1 means lost.
 * Dealing uses the same card values but leaves the settling to outcome.
 */
#include "support/Rulebook.h"

#include <array>

int Rulebook::valueOf(const QString& card)
{
    // The length check comes first, so an empty slot is never indexed.
    return card.size() == 2 && card[1] >= '1' && card[1] <= '9' ? card[1].digitValue() : 0;
}

int Rulebook::total(Cards cards, int first)
{
    return (valueOf(cards[first]) + valueOf(cards[first + 1]) + valueOf(cards[first + 2])) % 10;
}

Rulebook::Hands Rulebook::count(Cards cards)
{
    // Only the first two cards make a natural; reaching 8 with a third does not.
    const auto twoCards = [&](int first) { return (valueOf(cards[first]) + valueOf(cards[first + 1])) % 10; };
    // Pairs compare ranks without the suit, so a ten and a court card are no pair though both
    // count 0.
    return {.player = total(cards, 0),
            .banker = total(cards, 3),
            .playerNatural = twoCards(0) >= 8,
            .bankerNatural = twoCards(3) >= 8,
            .playerPair = cards[0].mid(1) == cards[1].mid(1),
            .bankerPair = cards[3].mid(1) == cards[4].mid(1)};
}

QStringList Rulebook::deal(std::mt19937& random)
{
    static const QStringList ranks{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "00", "000", "0000"};
    std::uniform_int_distribution<int> rank(0, int(ranks.size()) - 1);
    std::uniform_int_distribution<int> suit(0, 3);
    QStringList cards;
    for (int slot = 0; slot < 6; ++slot)
        cards << QString("cdhs"[suit(random)]) + ranks[rank(random)];
    const int player = (valueOf(cards[0]) + valueOf(cards[1])) % 10;
    const int banker = (valueOf(cards[3]) + valueOf(cards[4])) % 10;
    if (player >= 8 || banker >= 8) {
        cards[2] = cards[5] = "00";
    } else if (player >= 6) {
        cards[2] = "00";
        if (banker > 5)
            cards[5] = "00";
    } else {
        // Indexed by the player's third card, the highest total on which the banker still draws:
        // against an 8 it draws on 2 and stands on 3.
        static const std::array<int, 10> drawsUpTo{3, 3, 4, 4, 5, 5, 6, 6, 2, 3};
        if (banker > drawsUpTo[valueOf(cards[2])])
            cards[5] = "00";
    }
    return cards;
}

Rulebook::Outcome Rulebook::outcome(const Stakes& stakes, Cards cards)
{
    const Hands hands = count(cards);
    const bool tie = hands.player == hands.banker;
    const bool playerWins = hands.player > hands.banker;
    const int sum = hands.player + hands.banker;
    const int margin = std::abs(hands.player - hands.banker);
    const auto quickOdds = [sum] {
        return sum == 0 ? 50 : sum == 18 ? 25 : QList<int>{1, 2, 3, 15, 16, 17}.contains(sum) ? 1 : -1;
    };
    const auto bonusOdds = [&] {
        if (!stakes.contains(playerWins ? "playerp" : "bankerp"))
            return -1;
        // A natural pays 1 whatever its margin; otherwise 9 to 3 is a margin of 6 and pays 4.
        if (playerWins ? hands.playerNatural : hands.bankerNatural)
            return 1;
        static const std::array<int, 10> byMargin{-1, -1, -1, -1, 1, 2, 4, 6, 10, 30};
        return byMargin[margin];
    };
    Outcome outcome;
    for (const auto& [spot, stake] : stakes.asKeyValueRange()) {
        // A bonus with no side staked, or on a tie, is neither won nor lost.
        if (spot == "bonus" && (tie || !(stakes.contains("playerp") || stakes.contains("bankerp")))) {
            outcome.carried += stake;
            continue;
        }
        const int odds = spot == "playerp"   ? (!tie && playerWins ? 1 : -1)
                         : spot == "bankerp" ? (!tie && !playerWins ? 1 : -1)
                         : spot == "tiep"    ? (tie ? 8 : -1)
                         : spot == "pairp"   ? (hands.playerPair ? 11 : -1)
                         : spot == "pairb"   ? (hands.bankerPair ? 11 : -1)
                         : spot == "quick"   ? quickOdds()
                                             : bonusOdds();
        // The stake comes back with its winnings: 100 on a tie returns 100 * 9 = 900.
        if (odds >= 0)
            outcome.returned += stake * (odds + 1);
    }
    return outcome;
}
