/*
 * Checks card codes, counts them into hands and words the result. A code's second character alone
 * gives its value, while its whole rank decides a pair.
 */
#include "table/rules/Cards.h"

namespace {

Hand countHand(const CardCode& first, const CardCode& second, const CardCode& third)
{
    // Only the last digit counts: 7 and 8 make 15, so 5, and a third card of 9 then makes 14, so
    // 4.
    const int twoCardTotal = (cardValue(first) + cardValue(second)) % 10;
    // Everything after the suit letter is compared, so "c0" and "h0" are a pair, but "c0" and
    // "h00" are not, though both are worth 0.
    return {.twoCardTotal = twoCardTotal,
            .total = (twoCardTotal + cardValue(third)) % 10,
            .pair = QStringView(first).mid(1) == QStringView(second).mid(1)};
}

QString verdict(const RoundResult& result)
{
    if (result.isTie())
        return "it is a tie hand.";
    const Hand& winner = result.playerWins() ? result.player : result.banker;
    const QString side = result.playerWins() ? "player" : "banker";
    // The final total is checked too, because cards from outside may add a third card to a
    // natural: 8 and a 5 end at 3, which is announced as a plain win.
    return side + (winner.isNatural() && winner.total >= 8 ? " natural win." : " wins.");
}

} // namespace

const QStringList& allCardCodes()
{
    static const QStringList codes = [] {
        const QStringList Suits{"c", "d", "h", "s"};
        const QStringList Cards{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "00", "000", "0000"};
        QStringList all;
        for (const QString& suit : Suits) {
            for (const QString& rank : Cards)
                all.append(suit + rank);
        }
        return all;
    }();
    return codes;
}

std::optional<RoundCards> toRoundCards(const QStringList& codes)
{
    if (codes.size() < std::ssize(kDealOrder))
        return std::nullopt;
    RoundCards cards;
    for (const CardSlot slot : kDealOrder) {
        // "00" has no suit letter and so is not among the 52 codes. It is accepted in the third
        // slots only.
        const bool stood = (slot == PlayerThird || slot == BankerThird) && codes[slot] == kNoCard;
        if (!stood && !allCardCodes().contains(codes[slot]))
            return std::nullopt;
        cards[slot] = codes[slot];
    }
    return cards;
}

int cardValue(const CardCode& card)
{
    // Ten to king have "0" in second place and count 0, as does "no card". An empty code or a
    // non-digit gives 0 as well.
    return card.size() > 1 ? qMax(card[1].digitValue(), 0) : 0;
}

RoundResult countHands(const RoundCards& cards)
{
    return {.player = countHand(cards[PlayerFirst], cards[PlayerSecond], cards[PlayerThird]),
            .banker = countHand(cards[BankerFirst], cards[BankerSecond], cards[BankerThird])};
}

QString resultSpeech(const RoundResult& result)
{
    return QString("player is %1 banker is %2 %3")
        .arg(result.player.total)
        .arg(result.banker.total)
        .arg(verdict(result));
}
