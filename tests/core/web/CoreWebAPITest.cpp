/*
 * Checks CoreWebAPI from both ends: the exact method, address and body of a request, and what a
 * reply changes in LocalPlayer, TAV_GameVar, callbacks and awaited results. Operations are
 * routines, so a test starts one, has the fake HTTP side answer, and runs a frame for the routine
 * to take the answer in. What a routine returns is caught through keep, and requestOf turns a
 * request into one line of text to compare.
 */
#include "core/web/CoreWebAPI.h"

#include "core/RewardLink.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "support/GameTest.h"

#include <QUrl>

namespace {

/// Keeps what an operation answers, once it has ended.
template <class T>
Routine keep(Result<T> operation, Pending<std::optional<T>> answer)
{
    // answer is a copy of the caller's Pending and shares its state, so the test can read the
    // value from its own object. Both parameters are taken by value because the routine may
    // outlive the call that creates it.
    answer.complete(co_await operation);
}

class WebApi : public GameTest {
public:
    /// Starts an operation, and describes the request that left at once.
    QString requestOf(Routine operation)
    {
        http.requests.clear();
        start(std::move(operation));
        if (http.requests.isEmpty())
            return "nothing";
        // Everything up to and including the port is cut off. A JSON request without a body ends
        // in a space, as feedbackhistory does below, and a body that isn't JSON would follow the
        // address directly.
        const HttpRequest& request = http.requests.first();
        return request.method + ' ' + request.url.section(":8000/", 1) + (request.isJson ? " json " : "") +
               request.body;
    }

    void reply(const QByteArray& body, int status = 200)
    {
        http.answer("", body, status);
        frame();
    }

    static QByteArray account(int id)
    {
        return R"({"success":true,"payload":{"id":)" + QByteArray::number(id) + "}}";
    }

    FakeHttp& http = platform.fakeHttp;
    CoreWebAPI& web = *CoreWebAPI::instance;
};

TEST_F(WebApi, EachOperationSendsItsRequest)
{
    LocalPlayer::_serverID = "12";
    LocalPlayer::_name = "Ada";
    EXPECT_EQ(requestOf(web.RigsterUser()), R"(POST usercreate json {"username":"Guest","appid":"9"})");
    EXPECT_EQ(requestOf(web.UpdateDashboard({})), "GET userleaderboard/9/12");
    EXPECT_EQ(requestOf(web.TournmentLeaderboard({})), "GET tournleaderboard/9/12");
    EXPECT_EQ(requestOf(web.GetFaceBookLeaderboard({"1", "2"}, {})),
              R"(POST socialleaderboard json {"appid":"9","list":["1","2"]})");
    // An id full of JSON syntax must stay one string in the list, with its quotes escaped, and not
    // open a second key.
    EXPECT_EQ(requestOf(web.GetTournmentSocialLeaderboard({R"(1"],"x":[")"}, {})),
              R"(POST tsocialleaderboard json {"appid":"9","list":["1\"],\"x\":[\""]})");
    EXPECT_EQ(requestOf(web.FeedbackAllMessage()), "GET feedbackhistory/9/12 json ");
    EXPECT_EQ(requestOf(web.SubmitFeekback("Hello")),
              R"(POST feedback json {"appid":"9","userid":"12","name":"Ada","message":"Hello","location":"",)"
              R"("language":"Android","messagetype":"1"})");
    EXPECT_EQ(requestOf(web.SendFriendGift({"500", "Ada", "1", "2"})),
              R"(POST creategift json {"giftname":"500","from_username":"Ada","giftfrom":"1","giftto":"2",)"
              R"("gifttype":1,"appid":"9","giftid":0})");
    EXPECT_EQ(requestOf(web.GetReceivedGifts("1,2")), "GET sendgift/9/1,2");
    EXPECT_EQ(requestOf(web.ConsumeGift("7")), "PATCH giftpatch/7 json ");
    // Characters that would change the path are percent-encoded as UTF-8, so é becomes two bytes,
    // %C3%A9. A lone .. holds no such character, yet it too must not climb out of /a/ once the
    // path is normalised.
    EXPECT_EQ(requestOf(web.OtherUserData("../x?y#é", {})), "GET otherplayer/9/..%2Fx%3Fy%23%C3%A9 json ");
    EXPECT_EQ(
        QUrl(WebUrls::withId("http://host/a/", "..")).adjusted(QUrl::NormalizePathSegments).path().left(3),
        "/a/");
}

TEST_F(WebApi, TheStagingSwitchMovesEveryAddress)
{
    platform.config.isStaging = true;
    platform.config.stagingBase = "http://staging:8000/";
    // The address is read from a component spawned after the switch is set.
    EXPECT_EQ(spawn<CoreWebAPI>().urls.urlUpdateSession, "http://staging:8000/usersession/");
}

TEST_F(WebApi, TheUploadHoldsTheWholeProfileWithTheLatestRewards)
{
    struct Rewards : RewardLink {
        void SaveRewardData() override { LocalPlayer::_rewarddata = R"({"Bet":5})"; }
        Linked linked{this};
    } rewards;
    // Without a server id there is no record to address, so nothing is sent.
    EXPECT_EQ(requestOf(web.UpdateUserSeesion()), "nothing");

    LocalPlayer::_serverID = "12";
    LocalPlayer::_name = "Ada";
    // The largest balance goes out as a string, digit for digit; a JSON number read as a double
    // would be rounded above 2^53.
    LocalPlayer::setBalance(kMostChips);
    LocalPlayer::setTournmentWinAmount(40);
    LocalPlayer::gameplayeronlineno = 3;
    LocalPlayer::_task2completed = true;
    LocalPlayer::_dailytaskreward3 = 900;
    // The test fills _rewarddata only through SaveRewardData, so the upload has to ask for it
    // before building the body. It is JSON inside a JSON string, hence the escaped quotes.
    EXPECT_EQ(requestOf(web.UpdateUserSeesion()),
              R"(PATCH usersession/12 json {"username":"Ada","userstats":"","email":"",)"
              R"("balance":"9223372036854775807","appid":"9","gameplayedOffline":"0","gameplayedonline":"3",)"
              R"("gameplayedpractice":"","level":"1","userid":"0","platform":"none","avatar_id":"-1",)"
              R"("_rewardprevious":"","_rewardsatus":"","_rewarddata":"{\"Bet\":5}","multibalance":"40",)"
              R"("_dailybettask1":"0","_dailywintask1":"0","_dailyroundtask2":"False",)"
              R"("_dailybetspottask3":"False","_dailybetunlocktask4":"False","_task1completed":"False",)"
              R"("_task2completed":"True","_task3completed":"False","_task4completed":"False",)"
              R"("_collectedtask1":"False","_collectedtask2":"False","_collectedtask3":"False",)"
              R"("_collectedtask4":"False","_language":"0","_activetask1":"0","_activetask2":"0",)"
              R"("_activetask3":"0","_activetask4":"0","_previoustask4number":"9","_dailytaskreward1":"0",)"
              R"("_dailytaskreward2":"0","_dailytaskreward3":"900","_dailytaskreward4":"0",)"
              R"("_previoustask4complete":"False"})");

    platform.fakeNetwork.reachable = false;
    EXPECT_EQ(requestOf(web.UpdateUserSeesion()), "nothing");
    EXPECT_EQ(requestOf(web.RigsterUser()), "nothing");
}

TEST_F(WebApi, OneRegistrationAtATimeIsSavedAndALateReplyIsIgnored)
{
    start(web.RigsterUser());
    start(web.RigsterUser());
    frame();
    EXPECT_EQ(platform.fakeHttp.requestsTo("usercreate").size(), 1) << "the second waits for the first";
    reply(account(4711));
    // Loading again from the settings shows that the registration was saved and not just held in
    // memory.
    LocalPlayer::LoadLocalPlayer();
    EXPECT_EQ(LocalPlayer::_serverID, "4711");
    EXPECT_EQ(LocalPlayer::_name, "Guest4711");

    start(web.RigsterUser());
    // The record changes while another registration is under way, so the 4713 in its reply must
    // not replace the newer id.
    LocalPlayer::_serverID = "restored";
    reply(account(4713));
    EXPECT_EQ(LocalPlayer::_serverID, "restored");
}

TEST_F(WebApi, ABadReplyChangesNothing)
{
    LocalPlayer::_facebookID = "1";
    TAV_GameVar::GiftRecievedNo = 1;
    // The bodies fail in different ways: not JSON, not an object, no success flag, a flag or id of
    // the wrong type, invalid UTF-8. The last is no raw string because \xFF has to become a single
    // byte.
    for (const char* body :
         {"", "<html>", "[]", "{}", R"({"payload":{"id":5}})", R"({"success":"true"})",
          R"({"success":true,"payload":{"id":"5"}})", "{\"success\":true,\"message\":\"\xFF\"}"}) {
        SCOPED_TRACE(body);
        const Pending<std::optional<QList<GiftsPayload>>> gifts;
        start(web.RigsterUser());
        start(keep(web.GetReceivedGifts("1"), gifts));
        start(web.OtherUserData("1", [] { FAIL(); }));
        start(web.GetFaceBookLeaderboard({}, [](const DashboardHeader&) { FAIL(); }));
        for (int request = 0; request < 4; ++request)
            reply(body);
        frame();
        EXPECT_EQ(gifts.value(), std::nullopt);
    }
    start(web.RigsterUser());
    reply(R"({"success":true})");
    EXPECT_EQ(LocalPlayer::_serverID, "");
    EXPECT_EQ(TAV_GameVar::GiftRecievedNo, 1);
}

TEST_F(WebApi, RepliesReachTheirListsAndCallbacks)
{
    const Pending<std::optional<QList<FeedbackPayload>>> first;
    const Pending<std::optional<QList<FeedbackPayload>>> second;
    start(keep(web.FeedbackAllMessage(), first));
    start(keep(web.FeedbackAllMessage(), second));
    reply(R"({"success":true,"payload":[{"message":"Hi"}]})");
    // The longer conversation answers the second request; neither result may end up with the other
    // caller.
    reply(R"({"success":true,"payload":[{"message":"Hi"},{"message":"Hello"}]})");
    frame();
    EXPECT_EQ(first.value()->size(), 1);
    EXPECT_EQ(second.value()->size(), 2);

    LocalPlayer::_facebookID = "1";
    const Pending<std::optional<QList<GiftsPayload>>> gifts;
    start(keep(web.GetReceivedGifts("1"), gifts));
    reply(R"({"success":true,"payload":[{"giftid":3},{"giftid":4}]})");
    frame();
    EXPECT_EQ(TAV_GameVar::GiftRecievedNo, 2);
    EXPECT_EQ(gifts.value()->last().giftid, 4);

    QStringList seen;
    start(web.OtherUserData("1", [&] { seen << TAV_GameVar::PlayerData.payload.username; }));
    // Fields of the wrong type, here email and platform, don't cost the rest of the profile,
    // unlike the id in a registration.
    reply(R"({"success":true,"payload":{"username":"Bo","email":7,"platform":{}}})");
    start(web.UpdateDashboard([&](const DashboardHeader& board) { seen << board.message; }));
    reply(R"({"success":false,"message":"refused"})", 400);
    EXPECT_THAT(seen, testing::ElementsAre("Bo", "refused"));
}

TEST_F(WebApi, AConversationIsShownOnlyForTheRecordThatItWasAskedFor)
{
    LocalPlayer::_serverID = "7";
    const Pending<std::optional<QList<FeedbackPayload>>> conversation;
    start(keep(web.FeedbackAllMessage(), conversation));
    // Asked for as 7 but answered when the player is 8, the conversation is withheld.
    LocalPlayer::_serverID = "8";
    reply(R"({"success":true,"payload":[{"message":"Hi"}]})");
    frame();
    EXPECT_EQ(conversation.value(), std::nullopt);
}

TEST_F(WebApi, AGiftCountsAsSentOnlyIfTheServerSaysSo)
{
    for (const auto& [body, status, sent] : {std::tuple{R"({"success":true})", 200, true},
                                             {"<html>", 200, false},
                                             {"{}", 201, false},
                                             {R"({"success":false})", 200, false},
                                             {"", 500, false},
                                             {"", 0, false}}) {
        // An empty optional equals neither true nor false, so the check also fails if the callback
        // is never called.
        std::optional<bool> accepted;
        start(web.SendFriendGift({}, [&accepted](bool result) { accepted = result; }));
        reply(body, status);
        EXPECT_EQ(accepted, sent) << status << body;
    }
}

} // namespace
