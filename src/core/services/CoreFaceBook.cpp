#include "core/services/CoreFaceBook.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/AccountLookup.h"
#include "core/services/SignedIn.h"
#include "core/services/SigninSampleScript.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

struct GraphFriend {
    QString id;
    QString name;
    RECORD(id, name)
};

struct GraphFriends {
    QList<GraphFriend> data;
    RECORD(data)
};

SocialKit& kit()
{
    return *Platform::get().social;
}

/// The kit's login counts only for a profile that holds its account: the kit stays logged in while a
/// profile may be begun afresh, and such a guest could neither log out nor be linked.
bool isLinkedToKit()
{
    return kit().isLoggedIn() && !LocalPlayer::_facebookID.isEmpty();
}

void tellOffline()
{
    GeneralFX::instance->ShowToast("You are not connected to Internet", 2);
}

/// Tells the player when there is no network.
bool checkOnline()
{
    const bool online = CoreSocket::CheckNetwork();
    if (!online)
        tellOffline();
    return online;
}

/// Logs why a result is of no use.
bool checkUsable(const SocialResult& result)
{
    if (!result.error.isEmpty())
        platformLog("Error: " + result.error);
    else if (result.cancelled)
        platformLog("Cancelled.");
    return result.error.isEmpty() && !result.cancelled && !result.rawResult.isEmpty();
}

} // namespace

CoreFaceBook::CoreFaceBook(Component* parent) : Component(parent)
{
    instance = this;
}

void CoreFaceBook::InitFacebookSDK()
{
    if (!kit().isInitialized())
        kit().initialize(HandleInitResult);
}

void CoreFaceBook::HandleInitResult()
{
    // The kit knows nothing of a player who signed in with Google instead.
    LocalPlayer::setLoggedIn(isLinkedToKit() || SigninSampleScript::isStillSignedIn());
}

void CoreFaceBook::LoginFacebook()
{
    if (!checkOnline())
        return;
    if (!kit().isInitialized())
        kit().initialize({});

    if (isLinkedToKit()) {
        kit().refreshAccessToken();
        LocalPlayer::setLoggedIn(true);
        LocalPlayer::isLoginscreen = false;
    } else {
        kit().logIn({"public_profile", "email", "user_friends"},
                    completion(&CoreFaceBook::HandleLoginResult));
    }
    LocalPlayer::SaveLocalPlayer();
    HomeLink::get().updateUI();
}

void CoreFaceBook::HandleLoginResult(const SocialResult& result)
{
    const QString userId = result.values.value("user_id").toString();
    if (!checkUsable(result) || userId.isEmpty())
        return;

    LocalPlayer::_facebookID = userId;
    LocalPlayer::_fbIDonserve = true;
    SignedIn::enter();
    kit().graphGet("me?fields=id,name", completion(&CoreFaceBook::HandleNameResult));
    startRoutine(AccountLookup::CheckServerHasFBID());
    SignedIn::saveAndShow();
}

void CoreFaceBook::HandleNameResult(const SocialResult& result)
{
    const QString firstName = result.values.value("name").toString().section(' ', 0, 0);
    if (!checkUsable(result) || firstName.isEmpty() || !kit().isLoggedIn())
        return;

    LocalPlayer::_name = firstName;
    LocalPlayer::setLoggedIn(true);
    SignedIn::saveAndShow();
}

void CoreFaceBook::LogoutFacebook(std::function<void()> loggedOut)
{
    if (!logout_.isRunning())
        logout_ = startRoutine(logoutFaceBook(std::move(loggedOut)));
}

Routine CoreFaceBook::logoutFaceBook(std::function<void()> loggedOut)
{
    if (!checkOnline()) {
        HomeLink::get().UpdateSettingsUI();
        co_return;
    }
    GeneralFX::instance->ShowToast("Logging out...", 2);
    bool uploaded = false;
    co_await SignedIn::uploadBeforeLeaving(uploaded);
    if (!uploaded) {
        tellOffline();
        HomeLink::get().UpdateSettingsUI();
        co_return;
    }

    kit().logOut();
    LocalPlayer::_serverID.clear();
    LocalPlayer::_facebookID.clear();
    LocalPlayer::_fbIDonserve = false;
    SignedIn::leave();
    if (loggedOut)
        loggedOut();

    co_await CoreWebAPI::instance->RigsterUser();
    LocalPlayer::_name = "G" + LocalPlayer::_serverID;
    SignedIn::saveAndShow();
}

void CoreFaceBook::GetPlayerFriendsData(QObject* receiver, const SocialKit::Completion& callback)
{
    if (!kit().isLoggedIn())
        return;
    kit().graphGet("/me/friends?fields=id,name",
                   [alive = QPointer(receiver), callback](const SocialResult& result) {
                       if (alive)
                           callback(result);
                   });
}

void CoreFaceBook::GetPrivateFriendData()
{
    GetPlayerFriendsData(this, HandlePrivateFriendsResult);
}

void CoreFaceBook::HandlePrivateFriendsResult(const SocialResult& result)
{
    LocalPlayer::friends = friendsIn(result);
}

QList<PlayerFriend> CoreFaceBook::friendsIn(const SocialResult& result)
{
    QList<PlayerFriend> friends;
    const GraphFriends reply = fromJson<GraphFriends>(result.rawResult).value_or(GraphFriends{});
    for (const GraphFriend& entry : reply.data)
        friends.append({entry.name, entry.id});
    return friends;
}

SocialKit::Completion CoreFaceBook::completion(void (CoreFaceBook::*handler)(const SocialResult&))
{
    return [self = QPointer(this), handler](const SocialResult& result) {
        if (self)
            (self->*handler)(result);
    };
}
