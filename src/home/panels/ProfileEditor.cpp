#include "home/panels/ProfileEditor.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "home/screen/Gates.h"
#include "platform/Log.h"

namespace {

constexpr double kLoginSeconds = 5;
/// The longest name that the player can type. An account's own name is kept as the account gives it.
constexpr int kLongestName = 12;

bool isValidName(const QString& name)
{
    return !name.isEmpty() && name.size() <= kLongestName && SharedExtensions::isAlphaNumeric(name);
}

int cellOf(int avatar)
{
    if (avatar == LocalPlayer::kSocialPicture)
        return ProfileEditor::SocialCell;
    return avatar >= 0 && avatar < ProfileEditor::NoPictureCell ? avatar : ProfileEditor::NoPictureCell;
}

} // namespace

ProfileEditor::ProfileEditor(Component* parent) : Component(parent, Hidden)
{
    profile = ShownProfile::instance;
}

void ProfileEditor::onEditBoxDIsplay()
{
    ShownProfile::askPictureAgain();
    AvatarIndex = LocalPlayer::_avatarindex;
    show();
    onAvatarClick(cellOf(LocalPlayer::_avatarindex));
    platformLog("at editbox display end");
}

void ProfileEditor::onAvatarClick(int cell)
{
    playButtonClick();
    // A login that is still awaited must not overrule a later choice.
    stopAllRoutines();
    selectedCell = cell;

    if (cell != SocialCell) {
        AvatarIndex = cell == NoPictureCell ? LocalPlayer::kNoAvatar : cell;
    } else if (LocalPlayer::isLoggedIn()) {
        ShownProfile::askPictureAgain();
        AvatarIndex = LocalPlayer::kSocialPicture;
    } else {
        startRoutine(FacbookLoginInStats());
    }
}

void ProfileEditor::SaveEditChanges(const QString& name)
{
    if (!isValidName(name)) {
        GeneralFX::instance->ShowToast("Name must alphanumeric and between 1-12 characters and no spaces",
                                       1.5);
        return;
    }
    LocalPlayer::_name = name;
    // The player's choice stands over the account's name, should that come later.
    LocalPlayer::_nameDue = false;
    LocalPlayer::_avatarindex = AvatarIndex;
    hide();
    emit saved();
}

void ProfileEditor::HideEditBox()
{
    GeneralFX::instance->PlayClip("close_button_sound");
    hide();
}

Routine ProfileEditor::FacbookLoginInStats()
{
    Gates::passSocialLogin();
    co_await seconds(kLoginSeconds);
    if (LocalPlayer::isLoggedIn())
        onAvatarClick(SocialCell);
}
