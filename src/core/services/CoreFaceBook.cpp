#include "core/services/CoreFaceBook.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/AccountLookup.h"
#include "core/services/AskedFor.h"
#include "core/services/SignedIn.h"
#include "core/services/SigninSampleScript.h"
#include "core/socket/CoreSocket.h"
#include "core/web/NotConnected.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

struct GraphFriend {
    QString id;
    ShownText name;
    RECORD(id, name)
};

struct GraphFriends {
    QList<GraphFriend> data;
    RECORD(data)
};

/// Whether a reply lists friends at all, whatever its entries hold.
struct GraphList {
    std::optional<AnyList> data;
    RECORD(data)
};

SocialKit& kit()
{
    return *Platform::get().social;
}

/// The kit's login counts only for a profile that holds its account and was logged in to it: the kit stays
/// logged in while a profile may be begun afresh, which could then neither log out nor be linked, and the
/// game may have ended while another account's login was entering. The kit does not say whose login it is.
bool isLinkedToKit()
{
    return kit().isLoggedIn() && !LocalPlayer::_facebookID.isEmpty() && LocalPlayer::isLoggedIn();
}

void tellOffline()
{
    GeneralFX::instance->ShowToast(NotConnected::kInternet, 2);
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

void CoreFaceBook::LoginFacebook(std::function<void(bool loggedIn)> ended)
{
    loginEnded_ = std::move(ended);
    if (!checkOnline())
        return endLogin(false);
    if (!kit().isInitialized())
        kit().initialize({});

    if (isLinkedToKit()) {
        kit().refreshAccessToken();
        LocalPlayer::setLoggedIn(true);
        LocalPlayer::isLoginscreen = false;
        AccountLookup::askIfDue(*this);
        askNameIfDue();
        endLogin(true);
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
        return endLogin(false);

    SignedIn::switchTo(
        *this, SignedIn::Telling::Toast, {SignedIn::Account::Social, userId},
        [self = QPointer(this), userId] {
            if (self)
                self->enter(userId);
        },
        // The profile stays the held account's, and the kit forgets the other one's login.
        [self = QPointer(this)] {
            kit().logOut();
            if (self)
                self->endLogin(false);
        });
}

void CoreFaceBook::enter(const QString& userId)
{
    SignedIn::enter({SignedIn::Account::Social, userId});
    // Stored with the login, so that a game ended before the name comes asks for it again.
    LocalPlayer::_nameDue = true;
    askNameIfDue();
    AccountLookup::askIfDue(*this);
    SignedIn::saveAndShow();
    endLogin(true);
}

void CoreFaceBook::askNameIfDue()
{
    if (!LocalPlayer::_nameDue || !isLinkedToKit())
        return;
    kit().graphGet("me?fields=id,name",
                   [self = QPointer(this), asked = AskedFor::account()](const SocialResult& result) {
                       if (self)
                           self->HandleNameResult(asked, result);
                   });
}

void CoreFaceBook::endLogin(bool loggedIn)
{
    if (const auto ended = std::exchange(loginEnded_, {}))
        ended(loggedIn);
}

void CoreFaceBook::HandleNameResult(const AskedFor& asked, const SocialResult& result)
{
    const ShownText firstName = result.values.value("name").toString().section(' ', 0, 0);
    if (!checkUsable(result) || firstName.isEmpty() || !kit().isLoggedIn())
        return;
    // A reply that comes after its account was left would name the next one, and one that comes after
    // the player chose a name would replace it.
    if (!asked.isHeld() || !LocalPlayer::isLoggedIn() || !LocalPlayer::_nameDue)
        return;

    LocalPlayer::_name = firstName;
    LocalPlayer::_nameDue = false;
    LocalPlayer::setLoggedIn(true);
    SignedIn::saveAndShow();
}

void CoreFaceBook::LogoutFacebook(std::function<void()> loggedOut)
{
    SignedIn::leave(*this, SignedIn::Telling::Toast, [loggedOut = std::move(loggedOut)](bool left) {
        if (left && loggedOut)
            loggedOut();
    });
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
    // The friends of an account that was left while they were on their way are not the player's.
    GetPlayerFriendsData(this, [asked = AskedFor::account()](const SocialResult& result) {
        if (asked.isHeld())
            HandlePrivateFriendsResult(result);
    });
}

void CoreFaceBook::HandlePrivateFriendsResult(const SocialResult& result)
{
    // The friends last read stay: a failure does not mean that none of them is playing.
    // It is asked for at every refresh and at every arrival at a table, so a failure is not told.
    if (!isFriendList(result))
        return;
    LocalPlayer::friends = friendsIn(result);
}

bool CoreFaceBook::isFriendList(const SocialResult& result)
{
    return result.error.isEmpty() && !result.cancelled && holdsList(result);
}

bool CoreFaceBook::holdsList(const SocialResult& result)
{
    const auto reply = fromJson<GraphList>(result.rawResult);
    return reply && reply->data;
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
