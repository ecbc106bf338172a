/*
 * Opens the wheel, plans a whole spin in advance and pays for its landing before the first step
 * turns. Display fixes the prize list, Spin sums the planned steps to find the segment, and turn
 * plays them one after another. Allow and canCancel gate the two buttons, and a spin or a cancel
 * clears both. The total in degrees_ carries over, so a spin starts where the last one stopped.
 */
#include "rewards/prizes/SpinWheelAnimation.h"

#include "core/HomeLink.h"
#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "engine/Random.h"
#include "rewards/ChipTexts.h"
#include "rewards/prizes/TimedPrize.h"
#include "rewards/prizes/WheelSteps.h"

#include <numeric>

namespace {

constexpr int kFewestPasses = 15;
constexpr int kMostPasses = 24;
constexpr double kClosingSeconds = 0.3;
constexpr std::array kClipOfRound{"spinwheelfast", "spinwheelmid", "spinwheelmid", "spinwheelslow"};

} // namespace

SpinWheelAnimation::SpinWheelAnimation(Component* parent) : Component(parent, Hidden)
{
    instance = this;
}

void SpinWheelAnimation::Display()
{
    // Spin awaits the closing as well, so calls are ignored until the panel has hidden.
    if (spin_.isRunning())
        return;
    // A cancelled wheel may still be closing; without this its routine would hide the panel that
    // opens here.
    stopAllRoutines();

    // Kept while the panel is open, so that the labels and the prize come from one list even if
    // the level changes.
    values_ = GetSpinWheelBounsArray();
    QStringList labels;
    for (const int value : values_)
        labels.append(QString::number(value));
    SpinWheelText = labels;

    Allow = TimedPrize::wheel().isDue();
    canCancel = true;
    prizeText = QString();
    closing = 0;
    show();
}

void SpinWheelAnimation::OnSpinButtonClicked()
{
    if (Allow)
        spin_ = startRoutine(Spin());
}

void SpinWheelAnimation::CancelSpinWheel()
{
    if (!canCancel)
        return;
    Allow = false;
    canCancel = false;
    playButtonClick();
    startRoutine(HideSpiningWheelPanel());
}

const LevelPrizeTable::WheelList& SpinWheelAnimation::GetSpinWheelBounsArray()
{
    return LevelPrizeTable::wheelList(LocalPlayer::storedLevel());
}

Routine SpinWheelAnimation::Spin()
{
    Allow = false;
    canCancel = false;
    const std::vector<WheelStep> steps = planWheelSpin(Random::range(kFewestPasses, kMostPasses + 1));
    // A landing of 1,260 degrees is 180 past the last full turn, so segment 6 pays.
    const int landing = std::accumulate(steps.begin(), steps.end(), degrees_,
                                        [](int sum, const WheelStep& step) { return sum + step.degrees; });
    // The draw decides where the wheel stops, and the spin shows it coming, so the prize is paid and stored
    // before the wheel turns: no quit or back key during the spin can leave the wheel due after that.
    const Chips prize = pay(wheelSegmentAt(landing));
    for (const WheelStep& step : steps)
        co_await turn(step);

    announce(prize);
    co_await seconds(1);
    co_await HideSpiningWheelPanel();
}

Routine SpinWheelAnimation::turn(WheelStep step)
{
    GeneralFX::instance->PlayClip(kClipOfRound[step.round - 1]);
    TAV_GameVar::LogString(QString("angle%1 Round%2").arg(step.degrees).arg(step.round));

    // Starts from the whole-degree total, which moves on after the tween, so rounding in angle
    // cannot add up and drift from the planned landing.
    const std::function<void(double)> glide = [this, from = degrees_, step](double share) {
        angle = from + share * step.degrees;
    };
    co_await tween(step.seconds, glide);
    degrees_ += step.degrees;
}

Chips SpinWheelAnimation::pay(int segment)
{
    const Chips prize = values_[segment];
    TAV_GameVar::LogString("Slot No: " + QString::number(segment));
    LocalPlayer::_spinwheeltime = TimedPrize::stampNow();
    LocalPlayer::payAndStore(prize);
    return prize;
}

void SpinWheelAnimation::announce(Chips prize)
{
    prizeText = prizeLabel(prize);
    GeneralFX::instance->ShowToast("You Won " + prizeLabel(prize), 2);
    HomeLink::get().updateUI();
}

Routine SpinWheelAnimation::HideSpiningWheelPanel()
{
    const std::function<void(double)> leave = [this](double share) { closing = share; };
    co_await tween(kClosingSeconds, leave);
    hide();
}
