#include "core/web/CoreWebAPI.h"

#include "core/RewardLink.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/AskedFor.h"
#include "core/services/SignedIn.h"
#include "core/socket/CoreSocket.h"
#include "core/web/SessionUpload.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

constexpr int kFirstServerFailure = 500;
constexpr char kGuestBody[] = R"({"username":"Guest","appid":"9"})";

/// All that is read of a reply whose payload is of no interest.
struct Verdict {
    bool success = false;
    RECORD(success)
};

/// The server's word on taking a gift off its list, which a reply that is not its own lacks.
struct GiftVerdict {
    std::optional<bool> success;
    RECORD(success)
};

Pending<HttpReply> get(const QString& url)
{
    return Platform::get().http->get(url);
}

Pending<HttpReply> sendJson(const QByteArray& method, const QString& url, const QString& body = {})
{
    return Platform::get().http->send({.url = url, .method = method, .body = body.toUtf8(), .isJson = true});
}

/// The reply's record, if it can be read and reports success.
template <typename Header>
std::optional<Header> successful(const HttpReply& reply)
{
    auto header = fromJson<Header>(reply.body);
    return header && header->success ? header : std::nullopt;
}

/// The status alone proves nothing: a proxy's own page arrives with 200 too.
bool isAccepted(const HttpReply& reply)
{
    return reply.isSuccess() && successful<Verdict>(reply).has_value();
}

WebUrls configuredUrls()
{
    const Configuration& config = Platform::get().config;
    return {.base = config.isStaging ? config.stagingBase : config.restBase};
}

Routine periodLeaderboard(QString address, CoreWebAPI::OnLeaderboard callback)
{
    platformLog("sending request leaderboard");
    const HttpReply reply = co_await get(WebUrls::withId(address, LocalPlayer::_serverID));
    platformLog("sending request leaderboard1" + reply.error);
    if (const auto board = fromJson<DashboardHeader>(reply.body))
        callback(*board);
}

Routine friendsLeaderboard(QString address, QString logName, QStringList ids,
                           CoreWebAPI::OnLeaderboard callback)
{
    const QString body = toJson(FriendsQuery{.list = ids});
    platformLog(logName + " url " + address);
    platformLog("friend raw boady" + body);
    const HttpReply reply = co_await sendJson("POST", address, body);
    const QString text = QString::fromUtf8(reply.body);
    platformLog("friend list 1" + text);
    if (reply.isNetworkError())
        co_return;

    platformLog(logName + " list 2" + text);
    const auto board = fromJson<DashboardHeader>(reply.body);
    platformLog(board ? logName + " result DashboardHeader" : "exception the reply is not a leaderboard");
    if (board && board->success) {
        callback(*board);
        platformLog(logName + " list 3" + text);
    }
}

} // namespace

CoreWebAPI::CoreWebAPI(Component* parent) : Component(parent), urls(configuredUrls())
{
    instance = this;
    platformLog(QStringLiteral("isStaging") + (Platform::get().config.isStaging ? "True" : "False"));
    platformLog("update session url: " + urls.urlUpdateSession);
}

Routine CoreWebAPI::RigsterUser()
{
    if (!registration_.isRunning()) {
        if (!CoreSocket::CheckNetwork())
            co_return;
        registration_ = startRoutine(registerGuest());
    }
    RoutineHandle underWay = registration_;
    co_await underWay;
}

Routine CoreWebAPI::registerGuest() const
{
    platformLog("register user called");
    // Another registration, or a restored account, may have given the profile its id in the meantime.
    const AskedFor asked = AskedFor::record();
    const std::optional<HttpReply> reply =
        co_await asked.reply(sendJson("POST", urls.usercreate, kGuestBody));
    const auto account = reply ? successful<UserRegistrationHeader>(*reply) : std::nullopt;
    if (!account || account->payload.id <= 0)
        co_return;
    const QString id = QString::number(account->payload.id);
    platformLog("user registered1" + id);
    LocalPlayer::_serverID = id;
    // An account that the server did not know plays on the new record under its own name.
    if (SignedIn::held().provider == SignedIn::Account::None)
        LocalPlayer::_name = "Guest" + id;
    LocalPlayer::SaveLocalPlayer();
    platformLog("user registered2" + id);
}

Routine CoreWebAPI::UpdateUserSeesion(std::function<void(bool accepted)> done, Chips unpaid,
                                      InTurn inTurn) const
{
    platformLog("updateuser session");
    if (inTurn) {
        // An earlier upload that reached the server after this one would write older figures over these.
        while (isUploading())
            co_await nextFrame();
    }
    if ((inTurn && !inTurn()) || !CoreSocket::CheckNetwork() || LocalPlayer::_serverID.isEmpty()) {
        if (done)
            done(false);
        co_return;
    }
    platformLog("update usersession with :: server id :=" + LocalPlayer::_serverID +
                " and fb id:=" + LocalPlayer::_facebookID);
    RewardLink::get().SaveRewardData();
    const QString address = WebUrls::withId(urls.urlUpdateSession, LocalPlayer::_serverID);
    const QString body = toJson(sessionOfLocalPlayer(unpaid));
    platformLog("requestPATCH " + address);
    const Pending<HttpReply> upload = sendJson("PATCH", address, body);
    forgetEndedUploads();
    uploads_.append(upload);
    const HttpReply reply = co_await upload;
    if (done)
        done(isAccepted(reply));
}

bool CoreWebAPI::isUploading() const
{
    forgetEndedUploads();
    return !uploads_.isEmpty();
}

void CoreWebAPI::forgetEndedUploads() const
{
    // The request goes on when its routine ends, so its reply is what tells that it is over.
    uploads_.removeIf([](const Pending<HttpReply>& upload) { return upload.isComplete(); });
}

Routine CoreWebAPI::UpdateDashboard(OnLeaderboard callBackSuccess) const
{
    return periodLeaderboard(urls.urlDashboard, std::move(callBackSuccess));
}

Routine CoreWebAPI::TournmentLeaderboard(OnLeaderboard callBackSuccess) const
{
    return periodLeaderboard(urls.urlGetTournmentLeaderboard, std::move(callBackSuccess));
}

Routine CoreWebAPI::GetFaceBookLeaderboard(QStringList FbList, OnLeaderboard callBackSuccess) const
{
    return friendsLeaderboard(urls.urlSocialLeaderboard, "friend", std::move(FbList),
                              std::move(callBackSuccess));
}

Routine CoreWebAPI::GetTournmentSocialLeaderboard(QStringList FbList, OnLeaderboard callBackSuccess) const
{
    return friendsLeaderboard(urls.urlGetTournmentSocialboard, "friend tournment", std::move(FbList),
                              std::move(callBackSuccess));
}

Result<QList<FeedbackPayload>> CoreWebAPI::FeedbackAllMessage() const
{
    const Pending<QList<FeedbackPayload>> conversation;
    return {readConversation(conversation), conversation};
}

Routine CoreWebAPI::readConversation(Pending<QList<FeedbackPayload>> conversation) const
{
    platformLog("inside chat recv");
    // The conversation of a record that the profile has left since is not the player's.
    const AskedFor asked = AskedFor::record();
    const QString address = WebUrls::withId(urls.urlFeedbackChat, asked.askedRecord());
    const std::optional<HttpReply> reply = co_await asked.reply(sendJson("GET", address));
    const auto read = reply ? successful<FeedbackHeader>(*reply) : std::nullopt;
    if (!read)
        co_return;
    platformLog("message list" + QString::number(read->payload.size()));
    conversation.complete(read->payload);
    platformLog("chat list" + QString::number(read->payload.size()));
}

Routine CoreWebAPI::SubmitFeekback(QString feedbackMessage, std::function<void(bool accepted)> done) const
{
    const QString body = toJson(FeedbackPayload{.appid = GameAppId,
                                                .userid = LocalPlayer::_serverID,
                                                .name = LocalPlayer::_name,
                                                .message = feedbackMessage,
                                                .language = "Android",
                                                .messagetype = "1"});
    const HttpReply reply = co_await sendJson("POST", urls.urlFeedback, body);
    if (done)
        done(isAccepted(reply));
}

Routine CoreWebAPI::SendFriendGift(Gift gift, std::function<void(bool accepted)> done) const
{
    const HttpReply reply = co_await sendJson("POST", urls.urlSendGift, toJson(gift));
    if (done)
        done(isAccepted(reply));
}

Result<QList<GiftsPayload>> CoreWebAPI::GetReceivedGifts(QString userID, GiftSieve sieve) const
{
    const Pending<QList<GiftsPayload>> gifts;
    return {readReceivedGifts(std::move(userID), std::move(sieve), gifts), gifts};
}

Routine CoreWebAPI::readReceivedGifts(QString userID, GiftSieve sieve,
                                      Pending<QList<GiftsPayload>> gifts) const
{
    auto list = successful<ReceivedGiftsHeader>(co_await get(WebUrls::withId(urls.urlReceivedGifts, userID)));
    if (!list)
        co_return;
    platformLog("QList<GiftsPayload>result payload gift");
    if (sieve)
        sieve(list->payload);
    // The list of an account that has been left since, or that is being settled, is not the player's.
    if (!AskedFor::socialId(userID).isHeld())
        co_return;
    platformLog("home recieve gift nameQList<GiftsPayload>");
    platformLog("giftpayload count :" + QString::number(list->payload.size()));
    TAV_GameVar::GiftRecievedNo = static_cast<int>(list->payload.size());
    gifts.complete(list->payload);
}

Routine CoreWebAPI::ConsumeGift(QString comsumedGiftID, std::function<void(Consumed)> done) const
{
    // With the network known to be off, nothing is sent: whatever answer came of it would prove nothing.
    if (!CoreSocket::CheckNetwork()) {
        if (done)
            done(Consumed::NotSent);
        co_return;
    }
    const HttpReply reply = co_await sendJson("PATCH", WebUrls::withId(urls.urlConsumeGift, comsumedGiftID));
    if (!done)
        co_return;
    if (!reply.mayHaveArrived()) {
        done(Consumed::NotSent);
        co_return;
    }
    // The server answers a gift that it does not list with its own refusal; a page of a proxy or of a
    // failing server, or a reply cut short, says nothing of the gift.
    const std::optional<bool> success = fromJson<GiftVerdict>(reply.body).value_or(GiftVerdict{}).success;
    if (reply.isSuccess() && success == true)
        done(Consumed::Taken);
    else if (!reply.isNetworkError() && reply.status < kFirstServerFailure && success == false)
        done(Consumed::NotListed);
    else
        done(Consumed::Unknown);
}

Routine CoreWebAPI::OtherUserData(QString otheruserid, std::function<void()> OndataRecieve) const
{
    const QString address = WebUrls::withId(urls.urlGEtOtherplayerData, otheruserid);
    const auto player = successful<OtherPlayerHeader>(co_await sendJson("GET", address));
    if (!player)
        co_return;
    TAV_GameVar::PlayerData = *player;
    platformLog("other player data recieved: " + player->payload.username);
    OndataRecieve();
}
