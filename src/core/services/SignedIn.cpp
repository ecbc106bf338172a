#include "core/services/SignedIn.h"

#include "core/HomeLink.h"
#include "core/RewardLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/AskedFor.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "core/web/NotConnected.h"
#include "core/web/SessionUpload.h"
#include "platform/Platform.h"
#include "platform/SignIn.h"

namespace {

using P = LocalPlayer;
using SignedIn::Account;

/// Chips that still move after this many uploads leave the player signed in.
constexpr int kMostUploads = 3;

RoutineHandle leaving;

void tellStaying(SignedIn::Telling telling)
{
    if (telling == SignedIn::Telling::Toast)
        GeneralFX::instance->ShowToast(NotConnected::kInternet, 2);
    else
        GeneralFX::instance->ShowNoInternetPopUp();
    HomeLink::get().UpdateSettingsUI();
}

/// The upload as it would be now, with the record that it goes to.
QString profileAsUploaded()
{
    RewardLink::get().SaveRewardData();
    return P::_serverID + ' ' + toJson(sessionOfLocalPlayer());
}

Routine settleHeld(Pending<bool> settled)
{
    for (int upload = 0; upload < kMostUploads; ++upload) {
        QString uploaded;
        const auto inTurn = [&uploaded] {
            uploaded = profileAsUploaded();
            return true;
        };
        bool accepted = false;
        const auto onUploaded = [&accepted](bool verdict) { accepted = verdict; };
        co_await CoreWebAPI::instance->UpdateUserSeesion(onUploaded, 0, inTurn);
        if (!accepted)
            co_return;
        // Gifts pass between social accounts alone.
        bool giftsSettled = SignedIn::held().provider != Account::Social;
        const auto onGiftsSettled = [&giftsSettled](bool verdict) { giftsSettled = verdict; };
        if (!giftsSettled)
            co_await RewardLink::get().SettlePaidGifts(P::_facebookID, onGiftsSettled);
        if (!giftsSettled)
            co_return;
        if (profileAsUploaded() == uploaded) {
            settled.complete(true);
            co_return;
        }
    }
}

/// Whether the server now holds the account as it is, and no paid gift of it is still owed to the server.
/// Chips won while an upload is on its way are uploaded too.
Result<bool> settle()
{
    const Pending<bool> settled;
    return {settleHeld(settled), settled};
}

/// Clears the account from the profile. The kits keep the login of the account that comes next.
void forget(const Account& next)
{
    // First of all, so that nothing can upload onto the account's record any more.
    P::_serverID.clear();
    P::_namedOnRecord.clear();
    if (!P::_facebookID.isEmpty() && next.provider != Account::Social)
        Platform::get().social->logOut();
    if (!P::_googleid.isEmpty() && Platform::get().google->signedInUserId() == P::_googleid)
        Platform::get().google->signOut();
    P::_facebookID.clear();
    P::_fbIDonserve = false;
    P::_nameDue = false;
    P::_googleid.clear();
    P::_imageURL.clear();
    P::_googleIDonserve = true;
    P::setLoggedIn(false);
    P::isLoginscreen = true;
    // Until the registration gives the guest an id.
    P::_name = "Guest";
    SignedIn::saveAndShow();
}

Routine becomeGuest()
{
    co_await CoreWebAPI::instance->RigsterUser();
    if (SignedIn::held().provider != Account::None || P::_serverID.isEmpty())
        co_return;
    P::_name = "G" + P::_serverID;
    SignedIn::saveAndShow();
}

Routine leaveHeld(Component* owner, SignedIn::Telling telling, std::function<void(bool left)> done,
                  Account next)
{
    const AskedFor asked = AskedFor::account();
    std::optional<bool> settled;
    if (CoreSocket::CheckNetwork()) {
        GeneralFX::instance->ShowToast(
            telling == SignedIn::Telling::Toast ? "Logging out..." : "Logging Out...", 2);
        settled = co_await asked.reply(settle());
    }
    if (!settled) {
        tellStaying(telling);
        if (done)
            done(false);
        co_return;
    }
    forget(next);
    if (done)
        done(true);
    owner->startRoutine(becomeGuest());
}

} // namespace

SignedIn::Account SignedIn::held()
{
    if (!P::_facebookID.isEmpty())
        return {Account::Social, P::_facebookID};
    if (!P::_googleid.isEmpty())
        return {Account::Google, P::_googleid};
    return {};
}

bool SignedIn::isOnServer()
{
    switch (held().provider) {
    case Account::Social: return P::_fbIDonserve;
    case Account::Google: return P::_googleIDonserve;
    case Account::None: break;
    }
    return true;
}

bool SignedIn::isNamedOnUploads()
{
    return held().provider == Account::Social &&
           (P::_fbIDonserve || (!P::_namedOnRecord.isEmpty() && P::_namedOnRecord == P::_serverID));
}

void SignedIn::nameOnUploads()
{
    // Stored before the upload leaves: a naming whose answer was lost may have reached the server, and a
    // restart must not unname the record with the uploads that follow.
    P::_namedOnRecord = P::_serverID;
    P::SaveLocalPlayer();
}

void SignedIn::enter(const Account& account)
{
    if (account.provider == Account::Social) {
        if (P::_facebookID != account.id) {
            P::_fbIDonserve = false;
            P::_namedOnRecord.clear();
        }
        P::_facebookID = account.id;
    } else if (account.provider == Account::Google) {
        if (P::_googleid != account.id)
            P::_googleIDonserve = false;
        P::_googleid = account.id;
    }
    P::setLoggedIn(true);
    P::isLoginscreen = false;
    if (P::_avatarindex == P::kNoAvatar)
        P::_avatarindex = P::kSocialPicture;
}

bool SignedIn::leave(Component& owner, Telling telling, std::function<void(bool left)> done,
                     const Account& next)
{
    if (leaving.isRunning())
        return false;
    leaving = owner.startRoutine(leaveHeld(&owner, telling, std::move(done), next));
    return true;
}

void SignedIn::switchTo(Component& owner, Telling telling, const Account& account,
                        std::function<void()> enter, std::function<void()> refuse)
{
    const Account holding = held();
    if (holding.provider == Account::None || holding == account)
        return enter();
    // Another account's record is never written under this one's id: that account is left first.
    const auto afterLeaving = [enter, refuse](bool left) { left ? enter() : refuse(); };
    if (!leave(owner, telling, afterLeaving, account))
        refuse();
}

void SignedIn::saveAndShow()
{
    LocalPlayer::SaveLocalPlayer();
    HomeLink::get().UpdateSettingsUI();
    HomeLink::get().updateUI();
}
