/*
 * Picks a gesture for each card or chip event and runs it as a routine: record the trigger, play,
 * wait, record "0", relax. An unknown card type gives an empty gesture, which ends the routine
 * before anything is recorded.
 */
#include "table/stage/dealer/animationController.h"

#include "engine/Journal.h"
#include "platform/Log.h"
#include "table/stage/layout/TableLayout.h"

namespace {

constexpr double kCardPause = 0.5;
// The pause may be shorter than the gesture, since relax() queues the rest pose behind the steps
// that remain. Gathering chips takes 1.04 seconds, for example.
constexpr double kChipPause = 0.3;

Gesture cardGesture(int type)
{
    switch (type) {
    case animationController::FirstFourCards:
        return dealGesture({kFirstFourSlots.begin(), kFirstFourSlots.end()});
    case animationController::BankersThirdCard: return dealGesture({BankerThird});
    case animationController::PlayersThirdCard: return dealGesture({PlayerThird});
    case animationController::CollectCards: return sweepCardsGesture();
    default: return {};
    }
}

} // namespace

void animationController::setOneDealerActive(StageDealer& delear)
{
    dealerAnim = &delear;
    platformLog("delear set");
}

void animationController::CardAnimation(int type)
{
    startRoutine(perform("Card" + QString::number(type), cardGesture(type), kCardPause));
}

void animationController::WinLooseAnim(const QString& from, const QString& to)
{
    if (from == collectionPlace() || (from == trayPlace() && to == collectionPlace()))
        startRoutine(perform("6", gatherChipsGesture(), kChipPause));

    // Indexed by seat number less one, so seat 3 is paid with trigger "9".
    constexpr std::array kPayTriggers{"8", "10", "9", "7", "6"};
    for (SeatNumber seat = 1; seat <= kSeatCount; ++seat) {
        if (from == payoutPlace(seat))
            startRoutine(
                perform(kPayTriggers.at(seat - 1), payGesture(kStageLayout.payoutPoint(seat)), kChipPause));
    }
}

// The trigger and gesture are taken by value because the routine outlives the call that starts it.
// The dealer may be gone after the wait, so the pointer is tested again.
Routine animationController::perform(QString trigger, Gesture gesture, double pause)
{
    if (!dealerAnim || gesture.isEmpty())
        co_return;
    Journal::record(Journal::Gesture, trigger);
    dealerAnim->play(gesture);
    co_await seconds(pause);
    Journal::record(Journal::Gesture, "0");
    if (dealerAnim)
        dealerAnim->relax();
}
