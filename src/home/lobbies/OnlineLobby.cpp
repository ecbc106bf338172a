/*
 * Holds the steps that the online lobbies share: the checks before a join, the wait for its reply,
 * the refusal and the load of the room. A lobby calls the checks first, then sends its join, shows
 * the loading screen and calls watchLoading.
 */
#include "home/lobbies/OnlineLobby.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "home/lobbies/TableScenes.h"

void OnlineLobby::Hide()
{
    playButtonClick();
    hide();
}

bool OnlineLobby::passNetwork()
{
    if (CoreSocket::CheckNetwork())
        return true;
    GeneralFX::instance->ShowDialog("You're not connected to internert.", false, [] {});
    return false;
}

// Returns false even if the player then agrees to reconnect, so the join has to be tapped again.
bool OnlineLobby::passSocket()
{
    if (CoreSocket::instance->IsConnectionOpen())
        return true;
    GeneralFX::instance->ShowDialog("You're disconnected, Reconnect?", true,
                                    [] { CoreSocket::instance->connectUnlessConnecting(); });
    return false;
}

void OnlineLobby::queuePlayerRecord()
{
    CoreSocket::Send(CoreSocket::playerInfo());
}

// While one refusal is open, further ones are dropped. Its callback sends the player's record to
// the server again.
void OnlineLobby::showRefusal(const QString& message)
{
    if (!refusal_.isOpen())
        refusal_.hold(GeneralFX::instance->ShowDialog(message, true, queuePlayerRecord));
}

void OnlineLobby::reportTimeOut()
{
    GeneralFX::instance->ShowToast("Sorry could not load game,please try again.", 2);
}

void OnlineLobby::leaveRoomNotEntered()
{
    CoreSocket::Send(ZoRequest::DynamicRequest{"leave_room"});
}

void OnlineLobby::watchLoading(double patienceSeconds)
{
    // The wait of a join that was refused must not close the loading screen of the next one.
    timeOut_.stop();
    timeOut_ = startRoutine(CheckLoadingScreen(patienceSeconds));
}

// Closes the loading screen after the wait without asking whether a reply came, which is why
// watchLoading stops an older wait first.
Routine OnlineLobby::CheckLoadingScreen(double patienceSeconds)
{
    co_await seconds(patienceSeconds);
    LoadingScreen.CloseLoading();
    reportTimeOut();
}

void OnlineLobby::loadRoom()
{
    GeneralFX::instance->StopClip("bgmusic");
    startRoutine(TAV_GameVar::LoadRealtime(TableScenes::room()));
}
