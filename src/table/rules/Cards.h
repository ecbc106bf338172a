#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

/// A suit letter (c, d, h, s) and a rank: 1 to 9, then 0, 00, 000 and 0000 for ten to king.
using CardCode = QString;

/// The six cards of a round, indexed by CardSlot.
using RoundCards = std::array<CardCode, 6>;

enum CardSlot { PlayerFirst, PlayerSecond, PlayerThird, BankerFirst, BankerSecond, BankerThird };

/// What a third-card slot holds when that hand stood.
inline constexpr QStringView kNoCard = u"00";

/// The order in which cards reach the table.
inline constexpr std::array kDealOrder{PlayerFirst,  BankerFirst, PlayerSecond,
                                       BankerSecond, PlayerThird, BankerThird};

/// The 52 cards, suit by suit, ace first.
const QStringList& allCardCodes();

/// Reads cards that come from outside: nothing unless they make a whole round.
std::optional<RoundCards> toRoundCards(const QStringList& codes);

/// 0 to 9. "No card" is worth 0, so a hand can always be summed over its three slots.
int cardValue(const CardCode& card);

/// One side's cards, counted.
struct Hand {
    int twoCardTotal = 0;
    int total = 0;
    bool pair = false;

    bool isNatural() const { return twoCardTotal >= 8; }
};

/// Both hands of a round, counted.
struct RoundResult {
    Hand player;
    Hand banker;

    bool playerWins() const { return player.total > banker.total; }
    bool bankerWins() const { return banker.total > player.total; }
    bool isTie() const { return player.total == banker.total; }
    bool hasNatural() const { return player.isNatural() || banker.isNatural(); }
    int margin() const { return qAbs(player.total - banker.total); }
    int sum() const { return player.total + banker.total; }
};

RoundResult countHands(const RoundCards& cards);

/// What the dealer says, such as "player is 4 banker is 7 banker wins."
QString resultSpeech(const RoundResult& result);
