/*
 * Drives the home screen's gift panel and the courier behind it against a fake server, and checks
 * what sending, asking, collecting and settling do to the balance and to the stored list of paid
 * gifts. Collecting pays at once and records the gift as paid; a consume request to "giftpatch/"
 * then asks the server to take it off its list. The cases turn on how that consume ends and on
 * what a later "sendgift" list still holds, since the two together decide whether a gift is
 * forgotten, asked about again or taken back. Replies come when a test gives them, so the order of
 * the answer, frame and run calls is part of what is tested.
 */
#include "rewards/gifts/HomeSceneGift.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/CoreFaceBook.h"
#include "core/web/NotConnected.h"
#include "core/web/WebRecords.h"
#include "platform/desktop/DesktopHttp.h"
#include "rewards/ChipTexts.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/ObservedHome.h"

namespace {

constexpr auto kAccepted = R"({"success":true})";

// Starts from a signed-in account "11" whose balance is 10'000, the figure that the expected
// balances below are counted from.
struct GiftTest : GameTest {
    GiftTest()
    {
        LocalPlayer::_name = "Ada";
        LocalPlayer::_facebookID = "11";
        LocalPlayer::setLoggedIn(true);
        platform.fakeSocial.loggedIn = true;
        // Saved before the panel opens, so that restart() has a stored profile to load.
        LocalPlayer::SaveLocalPlayer();
        // Opening the panel sends the first request for the gift list. It stays unanswered until a
        // test answers it, which is why several tests begin with listGifts().
        panel.Display();
    }

    /// Kills the game with whatever is on its way, and starts it again on what the device holds.
    HomeSceneGift& restart()
    {
        shown->destroy();
        GiftCourier::instance->destroy();
        frame();
        // Drops the requests of the game that was killed, so that later answers and counts concern
        // the new one alone.
        http.requests.clear();
        platform.fakeSettings.restart();
        LocalPlayer::LoadLocalPlayer();
        spawn<GiftCourier>();
        // From here on the fixture's panel and courier refer to objects that were destroyed. A
        // test that restarts has to go through shown.
        shown = &spawn<HomeSceneGift>();
        shown->Display();
        return *shown;
    }

    static GiftsPayload chips(int giftId, const QString& amount)
    {
        return {.giftid = giftId, .giftname = amount, .gifttype = Gift::kChips};
    }

    void reply(const QString& path, const QByteArray& body)
    {
        // The answer only completes the request; the frame after it lets the waiting game code act
        // on it before the test looks.
        http.answer(path, body);
        frame();
    }

    void listGifts(const QList<GiftsPayload>& gifts)
    {
        reply("sendgift/9/11", R"({"success":true,"payload":)" + toJson(gifts).toUtf8() + '}');
    }

    /// Answers every list that is still on its way.
    void listAll(const QList<GiftsPayload>& gifts)
    {
        // Gives one answer for each list request found incomplete, so a test need not know how
        // many refreshes its run() calls have set off.
        for (const auto& list : http.requestsTo("sendgift/9/11")) {
            if (!list.reply.isComplete())
                listGifts(gifts);
        }
    }

    void send(int amount)
    {
        // Sending takes two steps, first the friend and then the amount, as the amount click
        // carries no recipient of its own.
        panel.OnSendButtonClick("22", "Bo");
        panel.OnGiftButtonClick(amount);
    }

    /// The balance, the day's gifts and requests, and the ladder's count of both.
    static QList<qint64> books()
    {
        return {LocalPlayer::balance(), LocalPlayer::dailysendgiftcount, LocalPlayer::dailyaskgiftcount,
                GameRewards::RewardsTaskVariable.GiftCount};
    }

    // Optional so that a test can take the home screen away while the gift code lives on. Declared
    // before the panel, it also exists before the panel is built and opened.
    std::optional<ObservedHome> home{std::in_place};
    FakeHttp& http = platform.fakeHttp;
    GameRewards& rewards = spawn<GameRewards>();
    GiftCourier& courier = spawn<GiftCourier>();
    HomeSceneGift& panel = spawn<HomeSceneGift>();
    // The panel now on screen: the first one until restart() points it at its successor.
    HomeSceneGift* shown = &panel;
};

} // namespace

TEST_F(GiftTest, SendsWhatThePlayerCanAffordAndSaysSoOnceItHasArrived)
{
    // One chip more than the balance is turned down without a post. The 10'000 after it is the
    // whole balance and goes through, leaving 0.
    send(10'001);
    send(10'000);
    panel.OnGiftAskButtonclick("33", "Cy");
    // Charged and counted before the server has answered: balance 0, one gift, one request, and 2
    // on the ladder, which counts both kinds together.
    EXPECT_THAT(books(), testing::ElementsAre(0, 1, 1, 2));
    EXPECT_EQ(toasts(), QStringList{"Couldn't send gift. You don't have enough money!"});

    const auto posts = http.requestsTo("creategift");
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(posts[0].body, R"({"giftname":"10000","from_username":"Ada","giftfrom":"11","giftto":"22",)"
                             R"("gifttype":1,"appid":"9","giftid":0})");
    // Asking uses the same endpoint as giving; the amount "0" and gifttype 3 in place of 1 tell
    // the two apart.
    EXPECT_EQ(posts[1].body, R"({"giftname":"0","from_username":"Ada","giftfrom":"11","giftto":"33",)"
                             R"("gifttype":3,"appid":"9","giftid":0})");
    reply("creategift", kAccepted);
    reply("creategift", kAccepted);
    // Skips the toast about too little money, which came before the posts were answered.
    EXPECT_EQ(toasts().mid(1),
              QStringList({"Gift has been sent to your friend.", "Gift request has been sent to Cy"}));
}

TEST_F(GiftTest, WhatFailsOrIsRefusedIsGivenBackEvenAfterThePanelIsClosed)
{
    send(2'500);
    send(1'000);
    panel.OnGiftAskButtonclick("33", "Cy");
    // Closed while the three posts are still on their way, so the refunds cannot depend on an open
    // panel.
    panel.Hide();
    // The three ways to fail: no answer at all, a readable refusal, and an error status with a
    // body that is not JSON. Together they return 2'500 + 1'000 chips and undo two gifts and one
    // request.
    http.fail("creategift");
    reply("creategift", R"({"success":false})");
    http.answer("creategift", "<html>", 500);
    frame();

    EXPECT_THAT(books(), testing::ElementsAre(10'000, 0, 0, 0));
    EXPECT_EQ(toasts(), QStringList(3, NotConnected::kServer));
}

TEST_F(GiftTest, ARefundAwayFromTheHomeScreenIsStoredAtOnce)
{
    send(2'500);
    // With the home screen gone, the refund has to reach the settings by itself. That is why the
    // stored text is checked below and not the balance in memory.
    home.reset();
    http.fail("creategift");
    frame();
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), "10000");
}

TEST_F(GiftTest, AGiftIsCreditedOnceEvenIfTheServerKeepsListingIt)
{
    panel.OnGiftCollectButtonClick("5", "2500");
    panel.OnGiftCollectButtonClick("5", "2500");
    EXPECT_EQ(dialog(), "You have recieved \n$2500 Chips");
    http.fail("giftpatch/5");
    http.fail("giftpatch/5");
    // A new panel starts with nothing remembered of its own, so the third collect shows that the
    // record of the payment outlives the panel.
    panel.destroy();
    frame();

    auto& nextVisit = spawn<HomeSceneGift>();
    nextVisit.Display();
    nextVisit.OnGiftCollectButtonClick("5", "2500");
    // Three consumes went out for one payment: 10'000 + 2'500. Asking again is harmless to the
    // balance because paying and consuming are kept apart.
    EXPECT_EQ(LocalPlayer::balance(), 12'500);
    EXPECT_EQ(http.requestsTo("giftpatch/5").size(), 3);
}

TEST_F(GiftTest, AGiftPaysOnceWhateverBecomesOfItsConsumeEvenAfterARestart)
{
    // Ways for a consume to end without a clear yes: connection lost, server error, refusal, a
    // body cut short, and no end at all.
    const std::vector<std::function<void()>> consumeEnds{
        [this] { http.fail("giftpatch/"); },
        [this] { http.answer("giftpatch/", "<html>", 500); },
        [this] { http.answer("giftpatch/", R"({"message":"Refused","success":false})", 404); },
        [this] { http.answer("giftpatch/", R"({"message":"Do)"); },
        [] {}, // still on its way when the game is killed
    };
    for (int gift = 1; gift <= int(consumeEnds.size()); ++gift) {
        const QString id = QString::number(gift);
        shown->OnGiftCollectButtonClick(id, "7000");
        consumeEnds[gift - 1]();
        frame();
        restart();
        // Gift 99 is there to show that the list was read: one row means that it is offered while
        // the paid gift beside it is held back.
        listGifts({chips(gift, "7000"), chips(99, "1")});
        EXPECT_EQ(shown->recievedGifts.count(), 1) << "gift " << gift;
        EXPECT_EQ(shown->profile->waitingGifts, 0);
        // Collects by id although no row offers the gift, so that the payment record itself is
        // tested and not just the hidden row. After the third gift the balance is 10'000 + 21'000
        // = 31'000.
        shown->OnGiftCollectButtonClick(id, "7000");
        EXPECT_EQ(LocalPlayer::balance(), 10'000 + 7'000 * gift) << "gift " << gift;
    }
}

TEST_F(GiftTest, AGiftThatAnotherDeviceOfTheAccountTookIsTakenBack)
{
    const QByteArray refused = R"({"message":"Not found","success":false})";
    // One way for a consume to end, followed by what the next list says. An empty listed means
    // that the gift is gone from the server. The designated initializers below must keep the order
    // of these fields.
    struct Case {
        const char* name;
        std::function<void(const QString& consume)> consumeEnds;
        bool restarts = false;
        QList<GiftsPayload> listed;
        qint64 balance;
    };
    // Chips are taken back only when a refusal and an absence meet: the refusal says that this
    // device did not take the gift, the absence that it is no longer there. The gift id is the
    // position in this list counted from 1, so the last case has to stay fourth for its chips(4,
    // ...) to name its own gift.
    const std::vector<Case> cases{
        {.name = "refused, then gone from the list",
         .consumeEnds = [&](const QString& consume) { http.answer(consume, refused, 404); },
         .balance = 10'000},
        {.name = "refused, then gone after a restart",
         .consumeEnds = [&](const QString& consume) { http.answer(consume, refused, 404); },
         .restarts = true,
         .balance = 10'000},
        // Its own request, whose answer was lost, may have taken it.
        {.name = "lost, then gone from the list",
         .consumeEnds = [this](const QString& consume) { http.fail(consume); },
         .balance = 17'000},
        {.name = "refused, and still listed",
         .consumeEnds = [&](const QString& consume) { http.answer(consume, refused, 404); },
         .listed = QList{chips(4, "7000")},
         .balance = 17'000},
    };
    for (int gift = 1; gift <= int(cases.size()); ++gift) {
        const Case& c = cases[gift - 1];
        const QString id = QString::number(gift);
        SCOPED_TRACE(c.name);
        // Resets the balance, the paid gifts and the requests, so that no case inherits the
        // payment or the consume of the one before.
        LocalPlayer::setBalance(10'000);
        LocalPlayer::_paidgifts = {};
        http.requests.clear();
        shown->OnGiftCollectButtonClick(id, "7000");
        EXPECT_EQ(LocalPlayer::balance(), 17'000);
        c.consumeEnds("giftpatch/" + id);
        run(1);
        if (c.restarts)
            restart();
        // Long enough for the panel to ask for the list again. Only a list asked for after the
        // collect can tell what became of the gift.
        run(6);
        listAll(c.listed);
        run(1);
        EXPECT_EQ(LocalPlayer::balance(), c.balance);
        // The stored balance has to agree too, or a restart would bring back chips that were taken
        // away.
        EXPECT_EQ(platform.fakeSettings.savedText("_balance"), QString::number(c.balance));
        EXPECT_EQ(shown->recievedGifts.count(), 0) << "and the gift is never offered again";
        // Ends what is still on its way, so that no request of this case is left waiting when the
        // next one starts.
        for (const auto& request : http.requests)
            request.reply.complete({200, kAccepted});
        run(1);
    }
}

namespace {

/// Takes the requests to take a gift off the list to a port of this machine where nobody listens, and
/// leaves the others to the test.
class RefusedConsumes : public Http {
public:
    explicit RefusedConsumes(Http& others) : others_(others) {}

    Pending<HttpReply> send(const HttpRequest& request) override
    {
        // Lists and the other requests go to the fake, so the test still writes their answers
        // while the consumes meet a real refusal.
        if (!request.url.contains("giftpatch/"))
            return others_.send(request);
        HttpRequest led = request;
        // Puts the closed port in place of the host and keeps the path: split at '/', a full
        // address has its scheme, an empty part and the host at 0 to 2, and the path from 3 on.
        led.url = QString("http://127.0.0.1:%1/").arg(port_) + request.url.section('/', 3);
        // Keeps a handle to the same reply that the game waits for, so the test can tell when the
        // connection has really been refused.
        return sent.emplace_back(real_.send(led));
    }

    QList<Pending<HttpReply>> sent;

private:
    Http& others_;
    quint16 port_ = LoopbackServer::closedPort();
    DesktopHttp real_;
};

} // namespace

// A request that never left took nothing: when the gift is then gone from the list, another device took it,
// and the screen takes back the chips and the word that they were paid.
TEST_F(GiftTest, AGiftCollectedWhileTheServerCannotBeReachedIsTakenBackOnceAnotherDeviceTookIt)
{
    auto refusing = std::make_unique<RefusedConsumes>(http);
    RefusedConsumes& consumes = *refusing;
    // The previous Http is held here while the refusing one is in place and is put back at the
    // end. That destroys the refusing one, so consumes must not be used afterwards.
    std::unique_ptr<Http> fake = std::exchange(platform.http, std::move(refusing));
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"the server refuses the connection",
         [&] { waitUntil([&] { return consumes.sent.last().isComplete(); }); }},
        {"the network is off", [this] { platform.fakeNetwork.reachable = false; }},
    };
    for (int gift = 1; gift <= int(cases.size()); ++gift) {
        const auto& [name, cut] = cases[gift - 1];
        SCOPED_TRACE(name);
        const QString id = QString::number(gift);
        LocalPlayer::setBalance(10'000);
        // The network has to be off before the collect, so that its consume never leaves. The
        // refused connection can only be waited for after the collect, once there is a request in
        // sent.
        if (gift == 2)
            cut();
        shown->OnGiftCollectButtonClick(id, "7000");
        ASSERT_EQ(dialog(), "You have recieved \n$7000 Chips");
        if (gift == 1)
            cut();
        frame();
        // The network comes back, since the list that shows the gift gone must be able to get
        // through.
        platform.fakeNetwork.reachable = true;
        // Forgets the calls made by the collect itself, so that a "header" found below comes from
        // taking the chips back.
        home->calls.clear();
        // The list asked for after the collect, well before the dialog would go of itself.
        run(1);
        listAll({});
        frame();
        EXPECT_EQ(LocalPlayer::balance(), 10'000);
        EXPECT_EQ(shown->profile->balance.get(), "$10000");
        EXPECT_TRUE(home->calls.contains("header"));
        EXPECT_EQ(dialog(), "") << "the dialog that told of the chips has gone with them";
        EXPECT_TRUE(toasts().join("|").contains("taken back")) << toasts().join("|").toStdString();
    }
    platform.http = std::move(fake);
}

TEST_F(GiftTest, AListOfAnAccountLeftSinceIsNotShown)
{
    // Puts a second list for account "11" on its way. Both are answered after the account has
    // changed to "44", and neither may fill the rows or the count.
    run(6);
    LocalPlayer::_facebookID = "44";
    listAll({chips(3, "500")});
    EXPECT_EQ(shown->recievedGifts.count(), 0);
    EXPECT_EQ(TAV_GameVar::GiftRecievedNo, 0);
}

// A Google sign-in holds no social id: its list is the one that the server gives for none, read and shown
// as any other, not said to have failed.
TEST_F(GiftTest, AGoogleSignInsListIsShownAsTheServerGivesIt)
{
    // Settles the list asked for as account "11", so that the next answer belongs to the request
    // made without a social id.
    listGifts({});
    LocalPlayer::_facebookID.clear();
    LocalPlayer::_googleid = "g1";
    panel.Display();
    // Written out because listGifts() answers for account "11"; here the path ends at the slash,
    // with no id after it.
    reply("sendgift/9/", R"({"success":true,"payload":)" + toJson(QList{chips(5, "300")}).toUtf8() + '}');
    EXPECT_FALSE(panel.giftsFailed);
    EXPECT_EQ(panel.recievedGifts.count(), 1);
    EXPECT_EQ(TAV_GameVar::GiftRecievedNo, 1);
}

TEST_F(GiftTest, APaidGiftIsForgottenOnlyOnceTheServerHasSurelyTakenIt)
{
    const auto stored = [this] { return platform.fakeSettings.savedText("_paidgifts"); };
    panel.OnGiftCollectButtonClick("1", "500");
    panel.OnGiftCollectButtonClick("2", "500");
    // Entries are account and gift joined by a colon, so that gifts of several accounts can share
    // one stored list.
    EXPECT_EQ(stored(), "11:1,11:2");
    http.fail("giftpatch/1");
    reply("giftpatch/2", kAccepted);
    EXPECT_EQ(stored(), "11:1");

    // Asked for before the gift was paid, a list that lacks it proves nothing.
    listAll({});
    EXPECT_EQ(stored(), "11:1");

    // A later list that still holds it asks the server again to take it.
    run(1);
    listAll({chips(1, "500")});
    EXPECT_EQ(panel.recievedGifts.count(), 0);
    ASSERT_EQ(http.requestsTo("giftpatch/1").size(), 2);
    // A refusal alone does not settle it either: the gift stays stored until a later list lacks
    // it.
    reply("giftpatch/1", R"({"message":"Refused","success":false})");
    EXPECT_EQ(stored(), "11:1");

    // One that no longer holds it shows that it is gone.
    run(6);
    listAll({});
    EXPECT_EQ(stored(), "");
    // Both gifts of 500 stay paid. The last answer for gift 1 was a refusal, but an earlier
    // consume of it had been lost.
    EXPECT_EQ(LocalPlayer::balance(), 11'000);
}

TEST_F(GiftTest, AnotherAccountsListDoesNotForgetAGiftThatTheServerHasNotTaken)
{
    // Another social account, or a Google sign-in, whose list could never hold the gift.
    const QStringList otherAccounts{"44", ""};
    for (int gift = 1; gift <= int(otherAccounts.size()); ++gift) {
        const QString id = QString::number(gift);
        shown->OnGiftCollectButtonClick(id, "7000");
        http.fail("giftpatch/" + id);
        run(1);
        listAll({chips(gift, "7000")});
        LocalPlayer::_facebookID = otherAccounts[gift - 1];
        run(6);
        for (const auto& list : http.requestsTo("sendgift/9/")) {
            // Picks the lists asked for under the other account by how their address ends: "/44"
            // for the social account, a bare "/" for the Google sign-in.
            if (!list.reply.isComplete() && list.url.endsWith('/' + LocalPlayer::_facebookID))
                list.reply.complete({200, R"({"success":true,"payload":[]})"});
        }
        frame();

        // Back on the first account, whose list still holds the gift. Had the other account's
        // empty list wiped the record, the gift would be offered and paid a second time.
        LocalPlayer::_facebookID = "11";
        LocalPlayer::SaveLocalPlayer();
        restart();
        listGifts({chips(gift, "7000")});
        EXPECT_EQ(shown->recievedGifts.count(), 0) << "gift " << gift;
        shown->OnGiftCollectButtonClick(id, "7000");
        EXPECT_EQ(LocalPlayer::balance(), 10'000 + 7'000 * gift) << "gift " << gift;
    }
}

// An older profile stored its paid gifts without their account, so no list can show one gone: the server's
// word that it lists the gift no more settles it, and an answer that was lost asks again.
TEST_F(GiftTest, AnOldPaidGiftThatTheServerNoLongerListsIsAskedAboutOnce)
{
    const auto stored = [this] { return platform.fakeSettings.savedText("_paidgifts"); };
    LocalPlayer::_paidgifts = PaidGifts::fromText("8,9");
    LocalPlayer::SaveLocalPlayer();
    restart();
    listGifts({});
    reply("giftpatch/8", R"({"message":"Not found","success":false})");
    http.fail("giftpatch/9");
    frame();
    // Gift 8 is settled by the server's answer and gift 9, whose answer was lost, stays. The colon
    // with nothing before it marks an entry without an account.
    EXPECT_EQ(stored(), ":9");
    for (int refresh = 0; refresh < 2; ++refresh) {
        run(6);
        listAll({});
    }
    EXPECT_EQ(http.requestsTo("giftpatch/8").size(), 1);
    // One lost consume and one repeat. The repeat is not answered here, and the second refresh
    // adds no other while it is on its way.
    EXPECT_EQ(http.requestsTo("giftpatch/9").size(), 2);
}

TEST_F(GiftTest, TooManyUnconsumedGiftsHoldBackTheNextCollectAndLeaveItListed)
{
    QList<GiftsPayload> listed{chips(50, "100")};
    for (int gift = 1; gift <= GiftCourier::kMostUnconsumed; ++gift) {
        panel.OnGiftCollectButtonClick(QString::number(gift), "100");
        // A failed consume leaves the gift paid but not consumed, which is what counts towards the
        // limit.
        http.fail("giftpatch/");
        listed.append(chips(gift, "100"));
    }
    run(1);
    listAll(listed);
    // 2'000 chips from gifts of 100 each, so the limit is reached at 20 gifts.
    ASSERT_EQ(LocalPlayer::balance(), 12'000);

    panel.OnGiftCollectButtonClick("50", "100");
    EXPECT_EQ(LocalPlayer::balance(), 12'000);
    EXPECT_THAT(toasts(), testing::ElementsAre(NotConnected::kServer));
    EXPECT_TRUE(http.requestsTo("giftpatch/50").isEmpty());
    // The one row is gift 50: the paid gifts in the same list are hidden, and the collect that was
    // held back has not used it up.
    EXPECT_EQ(panel.recievedGifts.count(), 1);

    // The list that still held gift 1 had it asked for again, so there is a consume to accept. One
    // gift settled makes room for one more collect.
    reply("giftpatch/1", kAccepted);
    panel.OnGiftCollectButtonClick("50", "100");
    EXPECT_EQ(LocalPlayer::balance(), 12'100);
}

TEST_F(GiftTest, OnlyTheSignedInAccountsWaitingGiftsHoldBackItsCollect)
{
    const auto collectAs = [this](const QString& account, int gift) {
        LocalPlayer::_facebookID = account;
        panel.OnGiftCollectButtonClick(QString::number(gift), "100");
        // A collect that is held back sends no consume, so there is only something to fail when
        // one went out.
        if (!http.requestsTo("giftpatch/" + QString::number(gift)).isEmpty())
            http.fail("giftpatch/");
    };
    for (int gift = 1; gift <= GiftCourier::kMostUnconsumed; ++gift)
        collectAs("44", gift);
    collectAs("11", 50);
    // 20 gifts for "44" and one for "11" make 2'100 chips. The next collect for "44" is over its
    // own limit and adds nothing.
    EXPECT_EQ(LocalPlayer::balance(), 12'100);
    collectAs("44", 51);
    EXPECT_EQ(LocalPlayer::balance(), 12'100);
    EXPECT_EQ(platform.fakeSettings.savedText("_paidgifts").count("44:"), GiftCourier::kMostUnconsumed);
}

TEST_F(GiftTest, SettlingAnAccountTakesOffOrFindsGoneEachOfItsGiftsBeforeItMayBeLeft)
{
    const QByteArray refused = R"({"message":"Refused","success":false})";
    struct Case {
        const char* name;
        std::function<void()> consumeEnds;
        std::optional<QList<GiftsPayload>> list; // none: the list fails
        bool settled;
    };
    const std::vector<Case> cases{
        {.name = "taken", .consumeEnds = [this] { reply("giftpatch/1", kAccepted); }, .settled = true},
        {.name = "refused, and gone from the list",
         .consumeEnds = [&] { reply("giftpatch/1", refused); },
         .list = QList<GiftsPayload>{},
         .settled = true},
        {.name = "failed, and gone from the list",
         .consumeEnds = [this] { http.fail("giftpatch/1"); },
         .list = QList<GiftsPayload>{},
         .settled = true},
        {.name = "refused, and still listed",
         .consumeEnds = [&] { reply("giftpatch/1", refused); },
         .list = QList{chips(1, "500")},
         .settled = false},
        {.name = "failed, and the list failed",
         .consumeEnds = [this] { http.fail("giftpatch/1"); },
         .settled = false},
    };
    for (const Case& c : cases) {
        // Gift 9 of account "44" stands beside the gift to be settled, to show that settling "11"
        // neither asks about it nor forgets it.
        LocalPlayer::_paidgifts = PaidGifts::fromText("44:9,11:1");
        http.requests.clear();
        std::optional<bool> settled;
        start(rewards.SettlePaidGifts("11", [&settled](bool done) { settled = done; }));
        frame();
        EXPECT_EQ(http.requestsTo("giftpatch/9").size(), 0) << c.name;
        c.consumeEnds();
        run(0.5);
        // A list is asked for only when the consume has not settled the gift, so the first case
        // may have none to fail.
        if (c.list)
            listGifts(*c.list);
        else if (!http.requestsTo("sendgift/9/11").isEmpty())
            http.fail("sendgift/9/11");
        run(0.5);
        EXPECT_EQ(settled, c.settled) << c.name;
        // Another account's gift is left to be settled by a list of its own.
        EXPECT_EQ(LocalPlayer::_paidgifts.text(), c.settled ? "44:9" : "44:9,11:1") << c.name;
        // Ends the requests left over, as status 0 with an error and no reply, so that nothing of
        // this case still waits when the next begins.
        for (const auto& request : http.requests)
            request.reply.complete({0, {}, "Connection refused"});
        frame();
    }

    LocalPlayer::_paidgifts = PaidGifts::fromText("44:9");
    http.requests.clear();
    std::optional<bool> settled;
    start(rewards.SettlePaidGifts("11", [&settled](bool done) { settled = done; }));
    // With nothing to settle for this account the answer comes inside start(), before a frame has
    // run and without a request.
    EXPECT_EQ(settled, true);
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(GiftTest, OnlyAGiftOfAPositiveWholeAmountIsOfferedAndAnyOtherIsLeftOnTheServer)
{
    // Only the last is a positive whole number that fits: the twenty nines exceed a 64-bit
    // integer, and "2.5" and "1e3" are not plain whole numbers.
    const QStringList amounts{"-500", "0", "2.5", "1e3", "lots", "", "99999999999999999999", "2500"};
    QList<GiftsPayload> gifts;
    for (int id = 0; id < amounts.size(); ++id)
        gifts.append(chips(id, amounts[id]));
    gifts.append({.giftid = 99, .giftname = "0", .gifttype = Gift::kRequest});
    listGifts(gifts);
    ASSERT_EQ(panel.recievedGifts.count(), gifts.size());
    // The request for chips comes after the last amount, where value() gives an empty string, so
    // it too is expected not to be payable.
    for (int row = 0; row < gifts.size(); ++row)
        EXPECT_EQ(panel.recievedGifts.at(row).payable, amounts.value(row) == "2500") << row;

    // Stops before the last amount, the one that would pay. The ids are the positions in the list,
    // from 0.
    for (int id = 0; id + 1 < amounts.size(); ++id)
        panel.OnGiftCollectButtonClick(QString::number(id), amounts[id]);
    EXPECT_EQ(LocalPlayer::balance(), 10'000);
    EXPECT_EQ(dialog(), "");
    EXPECT_THAT(http.requestsTo("giftpatch/"), testing::IsEmpty());
}

TEST_F(GiftTest, NearTheLargestBalanceAGiftPaysWhatFitsAndSaysSoAndAtItNoneIsOffered)
{
    // Leaves room for 100 chips, so a far larger gift pays 100, and the dialog names what was paid
    // and not what was sent.
    LocalPlayer::setBalance(kMostChips - 100);
    panel.OnGiftCollectButtonClick("5", QString::number(kMostChips));
    EXPECT_EQ(LocalPlayer::balance(), kMostChips);
    EXPECT_EQ(dialog(), "You have recieved \n$100 Chips");
    EXPECT_EQ(http.requestsTo("giftpatch/5").size(), 1);

    listGifts({chips(6, "2500")});
    EXPECT_FALSE(panel.recievedGifts.at(0).payable);
    // With no room left the collect must neither consume nor record the gift, so that it stays on
    // the server.
    panel.OnGiftCollectButtonClick("6", "2500");
    EXPECT_THAT(http.requestsTo("giftpatch/6"), testing::IsEmpty());
    EXPECT_FALSE(LocalPlayer::_paidgifts.text().contains("11:6"));
}

TEST_F(GiftTest, EachReplyReplacesTheRows)
{
    const QList<GiftsPayload> gifts{{.giftid = 1, .giftname = "2500", .gifttype = Gift::kChips},
                                    {.giftid = 2, .giftname = "0", .gifttype = Gift::kRequest}};
    // Brings a second list request beside the one from opening the panel. Two answers with the
    // same two gifts must give two rows, not four.
    run(6);
    listGifts(gifts);
    listGifts(gifts);
    ASSERT_EQ(panel.recievedGifts.count(), 2);
    EXPECT_EQ(panel.recievedGifts.at(0).amountText, "$2500");
    EXPECT_EQ(panel.recievedGifts.at(1).amountText, "Has requested chips");

    panel.OnGiftIgnorebuttonClick("1");
    listGifts(gifts);
    EXPECT_EQ(panel.recievedGifts.count(), 1) << "the list overtook the request to drop the gift";
}

// A list that cannot be read is no empty one: the rows read before stay, and the list says that it failed,
// and why, while it goes on being asked for, until a read succeeds.
TEST_F(GiftTest, AGiftListThatCannotBeReadSaysSoKeepsItsRowsAndGoesOnBeingAskedFor)
{
    http.refuse("sendgift");
    frame();
    EXPECT_TRUE(panel.giftsFailed);
    EXPECT_EQ(panel.giftsFailedText, NotConnected::kServer);
    EXPECT_FALSE(panel.loadingGifts);

    panel.askAgain();
    EXPECT_TRUE(panel.loadingGifts);
    listGifts({chips(1, "2500"), chips(2, "500")});
    EXPECT_FALSE(panel.giftsFailed);
    run(6);
    // The reason shown depends on the network: a failure while it is off says so, where the
    // failure above blamed the server.
    platform.fakeNetwork.reachable = false;
    http.fail("sendgift");
    frame();
    EXPECT_TRUE(panel.giftsFailed);
    EXPECT_EQ(panel.giftsFailedText, "You are not connected to Internet");
    EXPECT_EQ(panel.recievedGifts.count(), 2);

    platform.fakeNetwork.reachable = true;
    run(6);
    // Four in all: on opening, on askAgain(), and one after each run(6).
    ASSERT_EQ(http.requestsTo("sendgift/9/11").size(), 4) << "asked again untapped";
    listGifts({chips(2, "500")});
    EXPECT_FALSE(panel.giftsFailed);
    EXPECT_EQ(panel.recievedGifts.count(), 1);
}

// Friends that cannot be read are not said to be none: the list says it failed and keeps those last read,
// and so does the list that a room invites from.
TEST_F(GiftTest, FriendsThatCannotBeReadAreKeptAndSaidToBeUnread)
{
    FakeSocialKit& social = platform.fakeSocial;
    social.answer(FakeSocialKit::kFriendsPath, R"({"data":[{"id":"22","name":"Bo Lind"}]})");
    ASSERT_EQ(panel.friends.count(), 1);
    // The list that a room invites from is kept apart from the panel's, so it is filled here and
    // checked on its own.
    LocalPlayer::friends = {{.friendName = "Bo Lind", .friendFacebookID = "22"}};

    panel.OnUIButtonClick("send");
    social.answer(FakeSocialKit::kFriendsPath, R"({"error":{"message":"offline"}})");
    EXPECT_TRUE(panel.friendsFailed);
    EXPECT_FALSE(panel.loadingFriends);
    EXPECT_EQ(panel.friends.count(), 1);

    CoreFaceBook::instance->GetPrivateFriendData();
    social.answer(FakeSocialKit::kFriendsPath, "");
    EXPECT_EQ(LocalPlayer::friends.size(), 1);
    EXPECT_THAT(toasts(), testing::IsEmpty()) << "asked for at every arrival at a table, it is not told";

    panel.askAgain();
    // A reply that can be read and holds no friends does empty the list, unlike the two failures
    // before it.
    social.answer(FakeSocialKit::kFriendsPath, R"({"data":[]})");
    EXPECT_FALSE(panel.friendsFailed);
    EXPECT_EQ(panel.friends.count(), 0);
}

TEST_F(GiftTest, TheBadgeKeepsItsCountThroughAFailureAndEndsWithTheLogin)
{
    // Answers the panel's own list first, so that the next answer goes to the request made by the
    // badge's routine.
    listGifts({});
    panel.Hide();
    const RoutineHandle watch = start(panel.checkedAndsetGiftBling());
    // Two gifts without content are enough, as the badge only counts them.
    listGifts({{}, {}});
    run(6);
    http.fail("sendgift");
    frame();
    EXPECT_EQ(panel.profile->waitingGifts, 2);

    LocalPlayer::setLoggedIn(false);
    run(6);
    EXPECT_EQ(panel.profile->waitingGifts, 0);
    EXPECT_FALSE(watch.isRunning());
}

// A count that was on its way when the account was left, or another was signed in, is not that of the
// account held.
TEST_F(GiftTest, TheBadgeTakesNoCountForAnAccountNoLongerHeld)
{
    listGifts({});
    panel.Hide();
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another ? "another account" : "logged out");
        LocalPlayer::_facebookID = "11";
        LocalPlayer::setLoggedIn(true);
        const RoutineHandle watch = start(panel.checkedAndsetGiftBling());
        // The change comes while the count asked for by start() is still unanswered.
        if (another)
            LocalPlayer::_facebookID = "33";
        else
            LocalPlayer::setLoggedIn(false);
        // Set to 0 by hand, so that any other value below could only come from the late answer.
        panel.profile->waitingGifts = 0;
        listGifts({{}, {}});
        EXPECT_EQ(panel.profile->waitingGifts, 0);
        run(6);
        EXPECT_FALSE(watch.isRunning());
    }
}
