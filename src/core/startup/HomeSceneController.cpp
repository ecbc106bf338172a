#include "core/startup/HomeSceneController.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/AccountLookup.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "core/startup/SplashLoadingHome.h"
#include "core/web/CoreWebAPI.h"
#include "platform/Log.h"

namespace {

constexpr char kServerDown[] = "Sorry we were unable to connect to game server.\n"
                               "Please try restarting the app or you can play in offline mode now.";
constexpr char kNoNetwork[] = "Sorry we were unable to connect to game server.\n"
                              "Please check your internet connectivity ,you can play in offline mode now.";

bool isConnected()
{
    return CoreSocket::instance->IsConnectionOpen();
}

/// The home screen's record carries no time stamp.
void sendPlayerInfo()
{
    platformLog("set player info");
    CoreSocket::SendPlayerInfo({.timestamp = QString()});
}

bool isSplashUp()
{
    return SplashLoadingHome::instance && SplashLoadingHome::instance->isActive();
}

} // namespace

HomeSceneController::HomeSceneController(Component* parent) : Component(parent)
{
    instance = this;
}

void HomeSceneController::onStart()
{
    ServerResponseHandler::SubscribeResponse("valid_info", this, &HomeSceneController::GetSEtInfoStatus);
    startRoutine(APIServerLoop());
    startRoutine(Send_Player_Info());
    startRoutine(CheckSplashStatus());
    startRoutine(CheckPlayerInfoSEt());
    startRoutine(ReconnectServer());
    startRoutine(LookUpAtEachConnection());
}

void HomeSceneController::GetSEtInfoStatus()
{
    acknowledged_ = true;
    TAV_GameVar::PlayerInfoSet = true;
    if (isSplashUp())
        SplashLoadingHome::instance->CloseLoading();
    TAV_GameVar::LogString("set player info set: True");
}

Routine HomeSceneController::APIServerLoop()
{
    // Leaving an account empties the id again, so this goes on for as long as the home screen.
    for (;;) {
        if (LocalPlayer::_serverID.isEmpty() && isConnected())
            startRoutine(CoreWebAPI::instance->RigsterUser());
        co_await realSeconds(3);
    }
}

void HomeSceneController::reconnect()
{
    reconnecting_ = true;
    CoreSocket::instance->connectUnlessConnecting();
}

Routine HomeSceneController::LookUpAtEachConnection()
{
    // What a login still waits for, a lookup that has not been answered or the account's name, is asked
    // again at each start of the home screen and each connection; a lookup still under way then may
    // never be answered.
    reconnecting_ = true;
    for (;;) {
        if (reconnecting_ && isConnected()) {
            reconnecting_ = false;
            AccountLookup::askIfDue(*this, true);
            if (CoreFaceBook::instance)
                CoreFaceBook::instance->askNameIfDue();
        }
        co_await seconds(1);
    }
}

Routine HomeSceneController::Send_Player_Info()
{
    for (;;) {
        if (CoreSocket::CheckNetwork()) {
            if (!isConnected()) {
                platformLog("In Connect socket");
                instance->reconnect();
                co_await seconds(1);
            }
            if (isConnected())
                sendPlayerInfo();
        }
        co_await seconds(3);
    }
}

Routine HomeSceneController::CheckSplashStatus() const
{
    co_await seconds(6);
    // A splash that was acknowledged a moment ago is still up, on its way out.
    if (acknowledged_ || !isSplashUp())
        co_return;
    SplashLoadingHome::instance->CloseLoading();
    // The welcome is answered first; the notice then says how things stand by then.
    HomeLink::get().afterWelcome([self = QPointer(this)] {
        if (self && !self->acknowledged_)
            GeneralFX::instance->ShowNonDestroyDialog(CoreSocket::CheckNetwork() ? kServerDown : kNoNetwork,
                                                      [] {});
    });
}

Routine HomeSceneController::CheckPlayerInfoSEt()
{
    for (;;) {
        if (!isConnected())
            TAV_GameVar::PlayerInfoSet = false;
        co_await seconds(2);
    }
}

Routine HomeSceneController::ReconnectServer()
{
    while (CoreSocket::CheckNetwork()) {
        if (!isConnected()) {
            instance->reconnect();
            co_await realSeconds(2);
            sendPlayerInfo();
        }
        co_await realSeconds(3);
    }
}
