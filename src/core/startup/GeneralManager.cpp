/*
 * Boots the game in one routine: the profile is loaded before the later steps read or change it, a
 * guest registration is started if the profile has no id, and the home scene follows after a wait.
 */
#include "core/startup/GeneralManager.h"

#include "core/RewardLink.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "engine/GameTime.h"
#include "engine/Scenes.h"

namespace {

/// Real seconds that the splash stays after the initialisation.
constexpr double loadingTime = 0;

} // namespace

GeneralManager::GeneralManager(Component* parent) : Component(parent)
{
    instance = this;
}

void GeneralManager::onQuit()
{
    TAV_GameVar::LogString(QStringLiteral("Game ending after %1 seconds").arg(GameTime::elapsed()));
}

Routine GeneralManager::InitializeGame()
{
    LocalPlayer::LoadLocalPlayer();
    RewardLink::get().GetRewardData();
    // SplashLoadingHome::Stop() compares this count with 1: a profile loaded with 0 becomes 1 here
    // and skips the call there.
    LocalPlayer::_logincount = saturatingAdd(LocalPlayer::_logincount, 1);
    CoreFaceBook::instance->InitFacebookSDK();

    TAV_GameVar::LogString("LocalPlayer.serverID" + LocalPlayer::_serverID);
    // Not awaited, so a slow registration does not hold up the home scene;
    // HomeSceneController::APIServerLoop() tries again while the id is empty.
    if (CoreSocket::CheckNetwork() && LocalPlayer::_serverID.isEmpty())
        startRoutine(CoreWebAPI::instance->RigsterUser());

    co_await seconds(3);
    co_await LoadSceneWithDely(loadingTime);
}

Routine GeneralManager::LoadSceneWithDely(double delay)
{
    co_await realSeconds(delay);
    co_await Scenes::loadInBackground("HomeScene");
}
