/*
 * Runs a deal as one chain of awaited routines: four cards laid face down, the four turned, the
 * totals, then any third cards. The hand, the cards and the totals are separate children that only
 * this class keeps in step. Moves that are started but not awaited run beside the chain, and
 * clear() stops them all together.
 */
#include "table2d/display/HandPullDeal.h"

#include "core/services/TextToSpeech.h"
#include "table/common/BettingTable.h"
#include "table2d/display/FlatLayout.h"

#include <span>

namespace {

constexpr auto kFirstFour = std::span(kDealOrder).first<4>();

/// A card rises slowly on to its edge, and then falls face up.
constexpr double kLiftSeconds = 0.6;
constexpr double kDropSeconds = 0.2;

QPointF centreOf(CardSlot slot)
{
    return FlatLayout::cardRect(slot).center();
}

/// Where the hand no longer covers the slot's card.
QPointF clearOf(CardSlot slot)
{
    // Six tenths of the height above the centre: for a card 100 high that is 60, or 10 beyond its
    // upper edge.
    return centreOf(slot) - QPointF(0, FlatLayout::cardRect(slot).height() * 0.6);
}

} // namespace

HandPullDeal::HandPullDeal(Component* parent, const BettingTable& table, const DealPace& pace)
    : Component(parent), pace_(pace), table_(table)
{
}

Routine HandPullDeal::play(RoundCards round)
{
    // Has to come before the new deal starts, since it stops every routine of this component.
    clear();
    co_await startRoutine(deal(round));
}

void HandPullDeal::clear()
{
    // Stopped first, so that no running step turns or counts a card after the reset.
    stopAllRoutines();
    hand.shown = false;
    hand.carriesCard = false;
    cards.clear();
    totals.reset("");
    totals.shown = false;
}

Routine HandPullDeal::deal(RoundCards round)
{
    for (const CardSlot slot : kFirstFour)
        co_await dealFaceDown(slot, round.at(slot));
    co_await turnFirstFour();

    totals.SetColorAndTotal(HandTotals::FourCards, round);
    // Started rather than awaited, so that the pace decides whether the pause below overlaps the
    // hand's way back.
    const RoutineHandle returning = startRoutine(hand.returnToShoe());
    if (pace_.waitsForHand)
        co_await returning;
    co_await seconds(pace_.afterTotals);

    // The player's third card goes before the banker's. Either may be missing, and its slot is
    // then passed over.
    for (const CardSlot slot : {PlayerThird, BankerThird}) {
        if (round.at(slot) != kNoCard)
            co_await dealThirdCard(slot, round);
    }
    hand.shown = false;
}

Routine HandPullDeal::dealFaceDown(CardSlot slot, CardCode card)
{
    co_await hand.pullCard(centreOf(slot));
    // The hand has just let go at this very point, so the laid card takes the place of the carried
    // one.
    cards.lay(slot, card);
    co_await seconds(pace_.afterMove);
    co_await hand.returnToShoe();
    co_await seconds(pace_.afterMove);
}

Routine HandPullDeal::turnFirstFour()
{
    // The pause after a turn is spent gliding to the next card. With kOffline2DPace the glides
    // take 0.5, 0.3, 0.3 and 0.3 seconds, and the last 0.3 is waited out after the loop.
    double pause = 0.5;
    for (const CardSlot slot : kFirstFour) {
        co_await hand.glide(centreOf(slot), pause);
        co_await lift(slot);
        co_await drop(slot);
        pause = pace_.afterTurn;
    }
    co_await seconds(pause);
}

Routine HandPullDeal::dealThirdCard(CardSlot slot, RoundCards round)
{
    const bool isPlayers = slot == PlayerThird;
    const QString call = isPlayers ? "Another card for the player" : "Another card for the banker";
    // The call is not awaited, so the card is pulled while it is spoken. A covered table stays
    // silent.
    if (!table_.isCovered())
        startRoutine(TextToSpeech::instance->TexttoSpeech(call));

    co_await hand.pullCard(centreOf(slot));
    cards.lay(slot, round.at(slot));
    co_await lift(slot);
    // Counted as soon as its face is seen, and never while it stands on its edge.
    const HandTotals::Stage stage = isPlayers ? HandTotals::PlayerDrew : HandTotals::BankerDrew;
    // Holds its own copy of the round, as it is called from a later frame.
    const auto count = [this, stage, round] { totals.SetColorAndTotal(stage, round); };
    Routine falling = drop(slot, count);
    co_await falling;

    if (pace_.byThirdCard > 0)
        co_await seconds(pace_.byThirdCard);
    startRoutine(hand.returnToShoe());
    const double pause = isPlayers ? 1 : 0.5;
    co_await seconds(pause);
}

Routine HandPullDeal::lift(CardSlot slot)
{
    // Speeds up as it rises: half way through, the turn is 0.125. It ends at exactly 0.5, where
    // showsFace() is still false.
    return tween(kLiftSeconds, [this, slot](double share) { cards.setTurn(slot, share * share / 2); });
}

Routine HandPullDeal::drop(CardSlot slot, std::function<void()> onFaceShown)
{
    // Takes as long as the fall, so the hand uncovers the card while it drops.
    startRoutine(hand.glide(clearOf(slot), kDropSeconds));
    // The callback is emptied as it is called, so it runs once. At share 0 the turn is 0.5 and the
    // face hidden; at 0.2 it is 0.6 and the face shows.
    return tween(kDropSeconds, [this, slot, onFaceShown = std::move(onFaceShown)](double share) mutable {
        cards.setTurn(slot, (1 + share) / 2);
        if (onFaceShown && cards.CardsHolder.at(slot).showsFace())
            std::exchange(onFaceShown, nullptr)();
    });
}
