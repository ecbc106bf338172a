/*
 * Turns requests for feedback into sounds and popups. Each popup goes through open, which spawns
 * it, adds it to the list for its kind, arranges for its row to go when it closes and plays a
 * clip; the caller then fills in its text and starts any timer. Starting a sound or music depends
 * on the player's settings in LocalPlayer, while stopping a clip does not. The constructor
 * publishes the instance that other classes call through and ties closeAll to the scene's leaving.
 */
#include "core/feedback/GeneralFX.h"

#include "core/feedback/Banner.h"
#include "core/feedback/ExitDialog.h"
#include "core/feedback/MoreGamesPop.h"
#include "core/feedback/RatingPop.h"
#include "core/feedback/Toast.h"
#include "core/json/ShownText.h"
#include "core/profile/LocalPlayer.h"
#include "engine/Journal.h"
#include "engine/Scenes.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {

// Shared by the plain and the Facebook dialogs. When it runs out the dialog closes without running
// either callback.
constexpr double kDialogSeconds = 7;

} // namespace

GeneralFX::GeneralFX(Component* parent) : Component(parent)
{
    instance = this;
    connect(&Scenes::director(), &SceneDirector::sceneLeaving, this, &GeneralFX::closeAll);
}

void GeneralFX::onStart()
{
    Platform::get().screen->keepAwake();
}

void GeneralFX::closeAll()
{
    // Walks a separate list of children rather than the rows, because each close removes a row. A
    // popup that has closed but is not yet deleted may turn up here, and its close does nothing.
    for (Popup* popup : findChildren<Popup*>())
        popup->close();
}

template <class T>
T& GeneralFX::open(Rows<PopupRow>& list, const QString& clip)
{
    T* popup = spawn<T>();
    list.append({popup});
    // The row is looked up at closing time because its index may have shifted: with three open,
    // closing the first moves the third from index 2 to 1. A popup emits closed only once, so its
    // row is still there to be found.
    connect(popup, &Popup::closed, this, [&list, popup] {
        const auto row =
            std::find_if(list.begin(), list.end(), [=](PopupRow open) { return open.popup == popup; });
        list.remove(static_cast<int>(row - list.begin()));
    });
    PlayClip(clip);
    return *popup;
}

void GeneralFX::PlayClip(const QString& clipName)
{
    // Logged even while sounds are off, unlike the journal entry, which is made only for a clip
    // that goes on to the audio.
    platformLog("sound: " + clipName);
    if (!LocalPlayer::_sounds)
        return;
    Journal::record(Journal::Clip, clipName.toLower());
    Platform::get().audio->play(clipName.toLower());
}

void GeneralFX::Playmusic(const QString& clipName)
{
    // With music off this starts nothing, and it stops nothing either.
    if (!LocalPlayer::_ismusicenabled)
        return;
    Journal::record(Journal::Clip, clipName.toLower());
    Platform::get().audio->loop(clipName.toLower());
}

void GeneralFX::StopClip(const QString& clipName)
{
    Platform::get().audio->stop(clipName.toLower());
}

void GeneralFX::ShowToast(const QString& message, double duration)
{
    platformLog("popup");
    open<Toast>(toasts).startToast(ShownText(message), duration);
}

ExitDialog& GeneralFX::openDialog(const QString& message, Callback onYesClicked, Callback onNoClicked)
{
    auto& dialog = open<ExitDialog>(dialogs);
    dialog.message = ShownText(message);
    dialog.SetCallbacks(std::move(onYesClicked), std::move(onNoClicked));
    return dialog;
}

ExitDialog& GeneralFX::ShowDialog(const QString& message, bool useEmptyDialog, Callback onYesClicked,
                                  Callback onNoClicked)
{
    ExitDialog& dialog = openDialog(message, std::move(onYesClicked), std::move(onNoClicked));
    dialog.look = useEmptyDialog ? ExitDialog::Empty : ExitDialog::Plain;
    dialog.closeAfter(kDialogSeconds);
    return dialog;
}

ExitDialog& GeneralFX::ShowFacebookDialog(const QString& message, Callback onYesClicked, Callback onNoClicked)
{
    ExitDialog& dialog = openDialog(message, std::move(onYesClicked), std::move(onNoClicked));
    dialog.look = ExitDialog::Facebook;
    dialog.closeAfter(kDialogSeconds);
    return dialog;
}

ExitDialog& GeneralFX::ShowNonDestroyDialog(const QString& message, Callback onYesClicked,
                                            Callback onNoClicked)
{
    // Starts no timer, unlike the two dialogs above.
    return openDialog(message, std::move(onYesClicked), std::move(onNoClicked));
}

void GeneralFX::ShowNoInternetPopUp()
{
    open<Banner>(banners).announce(Banner::NoInternet, "Please check your connection.", 6);
}

void GeneralFX::ShowLvlUnlockpop()
{
    open<Banner>(banners).announce(Banner::TableUnlock, "You have unlocked a new table.", 6);
}

void GeneralFX::ShowRewarCompletePop(const QString& RewarMsg)
{
    open<Banner>(banners).announce(Banner::RewardComplete, RewarMsg, 4.5);
}

void GeneralFX::ShowLvlUpPop(const QString& bonusValue)
{
    // Replaces the default popup clip, so a level-up makes one sound. A bonusValue of 500 reads
    // "$500 CHIPS".
    open<Banner>(banners, "level_up_sound").announce(Banner::LevelUp, "$" + bonusValue + " CHIPS", 4);
}

void GeneralFX::ShowRatingPopUp()
{
    open<RatingPop>(ratings);
}

void GeneralFX::showMoreGamespop()
{
    open<MoreGamesPop>(moreGames);
}
