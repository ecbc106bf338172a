#include "core/services/AccountLookup.h"

#include "core/HomeLink.h"
#include "core/RewardLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/AskedFor.h"
#include "core/services/SignedIn.h"
#include "core/services/SocialAccountRestore.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

constexpr Chips SocialLinkBonus = 100'000;
constexpr int kFirstServerFailure = 500;

/// How the three lookups differ.
struct Provider {
    const char* logName;
    const char* restoredText;
    const char* bonusText;

    /// Makes the connection keeper announce the player again, under the restored server id.
    bool dropsSocket;

    /// The profile's mark that the server has answered for the identity; none for Apple.
    bool* onServer;
};

constexpr Provider kFacebook{"fb", "You have logged in with FaceBook",
                             "Congratulation you have recieved 100K Chips", true, &LocalPlayer::_fbIDonserve};
constexpr Provider kGoogle{"google", "You have logged in with google", kFacebook.bonusText, true,
                           &LocalPlayer::_googleIDonserve};
constexpr Provider kApple{"apple", "You have logged in with Apple",
                          "Congratulations you have recieved 100K Chips", false, nullptr};

RoutineHandle underWay;
SignedIn::Account askedFor;

void announceRestore(const Provider& provider, const QString& replyText)
{
    using P = LocalPlayer;
    TAV_GameVar::LogString("update userssion session data recieved :" + replyText);
    platformLog(QStringLiteral("offline no:%1 :: %2").arg(P::gameplayerofflineno).arg(P::gameplayeronlineno));
    platformLog(provider.logName + (" reard data 1:" + P::_rewarddata));
    platformLog(provider.logName + (" reard data 2:" + P::_rewardprevious));
    platformLog(provider.logName + (" reard data 3:" + P::_rewardsatus));

    RewardLink::get().GetRewardData();
    HomeLink::get().InitilizerewardData();
    HomeLink::get().updateUI();
    LocalPlayer::SaveLocalPlayer();
    GeneralFX::instance->ShowDialog(provider.restoredText, true, {});
}

void payLinkBonus(const Provider& provider)
{
    // Stored at once with the mark that the lookup was answered, so that no later start pays it again.
    if (provider.onServer)
        *provider.onServer = true;
    LocalPlayer::payAndStore(SocialLinkBonus);
    GeneralFX::instance->ShowDialog(provider.bonusText, true, {});
    HomeLink::get().updateUI();
}

/// Names the held account on the profile's record, which the server has said it lacks, and puts the link
/// bonus there: the record has it before the profile does, so that neither a kill nor another device
/// finds a record without it. Answers once the server has accepted the upload, while the account is still
/// held and the home screen shown.
Routine nameAccount(AskedFor asked, Pending<bool> named)
{
    // An account that was entered while its guest record was being made plays on that record.
    if (LocalPlayer::_serverID.isEmpty())
        co_await CoreWebAPI::instance->RigsterUser();
    // An earlier upload, which leaves the account unnamed, must not reach the server after this one.
    const auto inTurn = [asked] {
        if (!asked.isHeld())
            return false;
        SignedIn::nameOnUploads();
        return true;
    };
    bool accepted = false;
    const auto onUploaded = [&accepted](bool verdict) { accepted = verdict; };
    co_await CoreWebAPI::instance->UpdateUserSeesion(onUploaded, SocialLinkBonus, inTurn);
    if (!accepted)
        co_return;
    while (!HomeLink::exists())
        co_await nextFrame();
    if (LocalPlayer::isLoggedIn() && asked.isHeld())
        named.complete(true);
}

Result<bool> nameOnRecord(const AskedFor& asked)
{
    const Pending<bool> named;
    return {nameAccount(asked, named), named};
}

/// `identity` is a field of the profile. Where it holds several ids, the first is asked about.
Routine lookUp(Provider provider, QString address, const QString* identity)
{
    const QString identityAsked = *identity;
    const AskedFor asked = AskedFor::account();
    const QString url = WebUrls::withId(address, identityAsked.section(',', 0, 0));
    const HttpReply reply = co_await Platform::get().http->get(url);

    // At a table, a new balance would be written over and a dropped socket would lose the room.
    while (!HomeLink::exists())
        co_await nextFrame();

    const bool isSamePlayer = LocalPlayer::isLoggedIn() && *identity == identityAsked && asked.isHeld();
    if (reply.isNetworkError() || reply.status >= kFirstServerFailure || !isSamePlayer)
        co_return;
    const auto header = fromJson<UserRegistrationHeader>(reply.body);
    if (!header)
        co_return;

    // Either answer says which record is the account's: the one restored, or the one that it plays on.
    // An account that has none is named on the profile's record, with its bonus, before the bonus is paid,
    // so that another device finds that record; until the server has accepted it, the lookup stays due.
    // A record that is the profile's own had such a naming, which reached the server but whose answer did
    // not: it holds nothing that the profile lacks, and its link is this device's own, still unpaid.
    const bool isOwnRecord = header->success &&
                             QString::number(header->payload.id) == LocalPlayer::_serverID &&
                             !SignedIn::isOnServer();
    if (!header->success || isOwnRecord) {
        const std::optional<bool> named = co_await nameOnRecord(asked);
        if (!named)
            co_return;
        payLinkBonus(provider);
    } else if (SocialAccountRestore(header->payload)) {
        if (provider.onServer)
            *provider.onServer = true;
        announceRestore(provider, QString::fromUtf8(reply.body));
    } else {
        co_return;
    }

    if (provider.dropsSocket)
        CoreSocket::instance->DisconnectSocket();
}

} // namespace

void AccountLookup::askIfDue(Component& owner, bool afresh)
{
    const SignedIn::Account account = SignedIn::held();
    if (account.provider == SignedIn::Account::None || SignedIn::isOnServer() || !LocalPlayer::isLoggedIn())
        return;
    if (underWay.isRunning() && askedFor == account && !afresh)
        return;
    underWay.stop();
    askedFor = account;
    underWay = owner.startRoutine(account.provider == SignedIn::Account::Social ? CheckServerHasFBID()
                                                                                : CheckServerHasGoogleId());
}

Routine AccountLookup::CheckServerHasFBID()
{
    return lookUp(kFacebook, CoreWebAPI::instance->urls.urlGetServerID, &LocalPlayer::_facebookID);
}

Routine AccountLookup::CheckServerHasGoogleId()
{
    return lookUp(kGoogle, CoreWebAPI::instance->urls.urlCheckGoogleId, &LocalPlayer::_googleid);
}

Routine AccountLookup::CheckServerHasAppleId()
{
    return lookUp(kApple, CoreWebAPI::instance->urls.urlCheckAppleId, &LocalPlayer::_emailid);
}
