/*
 * Keeps the ready flags of the three prizes up to date from their deadlines, and words the
 * refusals for the wheel and the mystery gift.
 */
#include "home/screen/PrizeButtons.h"

#include "core/feedback/GeneralFX.h"
#include "rewards/prizes/TimedPrize.h"

void PrizeButtons::UpdateBounsTime()
{
    // The deadline is asked for anew on each call, and the flag is set before the text that
    // depends on it.
    const Deadline bonus = TimedPrize::bonus(bounsHoursOffset);
    bonusReady = bonus.isDue();
    bounstext = bonusReady ? QString(" ") : bonus.countdown();
}

void PrizeButtons::CheckSpinWheelTimeAndSet()
{
    wheelReady = TimedPrize::wheel().isDue();
}

void PrizeButtons::CheckAndSetMysteryGift()
{
    mysteryReady = TimedPrize::mystery().isDue();
}

void PrizeButtons::SpinNotAvailabletoast()
{
    GeneralFX::instance->ShowToast("Daily Spin wheel will be available tomorrow.", 2);
}

void PrizeButtons::MysteryNotAvailabletoast()
{
    GeneralFX::instance->ShowToast("Mystery gift is not available right now,try again later.", 2);
}
