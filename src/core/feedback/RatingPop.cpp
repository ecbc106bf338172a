/*
 * Answers the rating question: every button plays the click, and all but the icons then close the
 * popup, yes after a delay and the others at once.
 */
#include "core/feedback/RatingPop.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace {

constexpr double kSecondsAfterYes = 3;

void playClick()
{
    GeneralFX::instance->PlayClip("click_button_sound");
}

} // namespace

void RatingPop::onYesClick()
{
    playClick();
    closeAfter(kSecondsAfterYes);
    Platform::get().browser->open(Platform::get().config.storePage);
}

bool RatingPop::onBack()
{
    onNoClick();
    return true;
}

void RatingPop::onNoClick()
{
    playClick();
    close();
}

void RatingPop::onDontAskAgain()
{
    playClick();
    LocalPlayer::_willnotRate = true;
    LocalPlayer::SaveLocalPlayer();
    close();
}

void RatingPop::onEmojiClick(int EmojiIndex)
{
    playClick();
    // The index counts from 0, so a tap on index 2 lights three icons.
    litIcons = EmojiIndex + 1;
}
