#include "core/profile/LocalPlayer.h"
#include "core/profile/PaidGifts.h"
#include "core/services/PictureLoader.h"
#include "core/web/NotConnected.h"
#include "core/web/WebRecords.h"
#include "engine/Routine.h"
#include "home/HomeSceneUIHandler.h"
#include "platform/standin/StandInSignIn.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QScopeGuard>

#include <random>

// Every request that a screen waits for, left unanswered, answered late and cut short in turn: the screen
// leaves its waiting state within the time limit, and the next tap asks again.

namespace {

/// The game gives up on a server that has stayed silent this long.
constexpr double kLimit = 20;

// No case answers after the limit: there the web layer has already ended the request as a network error,
// so an answer has no way left to the game. That the layer ends it, and only after the silence, is the
// desktop web layer's own test.
enum class Ending { Never, Late, CutShort };
constexpr std::array kEndings{Ending::Never, Ending::Late, Ending::CutShort};
const char* nameOf(Ending ending)
{
    static constexpr std::array names{"never answered", "answered late", "cut short"};
    return names[static_cast<int>(ending)];
}

class EveryWait;

/// One request, and the screen that waits for it.
struct Wait {
    const char* name;
    std::function<bool(const HttpRequest&)> isFor;
    std::function<void(EveryWait&)> tap;
    /// Empty for a request whose screen shows no wait of its own.
    std::function<bool(EveryWait&)> isWaiting;
    QByteArray reply;
    /// How long the screen pauses on its own after the reply, before it shows it.
    double pause = 0;
    /// Whether a tap after a whole reply asks again, or the screen keeps what it got.
    bool asksAfterAReply = true;
    /// For a screen without a wait: whether it shows the reply of this case, which only a whole reply in
    /// time brings. Such a reply differs from case to case.
    std::function<bool(EveryWait&)> showsReply = {};
    std::function<QByteArray(EveryWait&)> replyOfTheCase = {};
    /// The other requests on the way, each answered at once as a healthy server would.
    QList<std::pair<QString, QByteArray>> served = {};
};

constexpr auto kRefused = R"({"success":false})";

QByteArray board()
{
    const QList<DashboardPayload> players{{.balance = "9", .id = 1, .username = "Wren"}};
    return toJson(DashboardHeader{{"3", players, true, "2026-02-24T20:03:04"}}).toUtf8();
}

QByteArray picture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    image.save(&png, "png");
    return png.data();
}

std::function<bool(const HttpRequest&)> addressHas(const QString& text)
{
    return [text](const HttpRequest& request) { return request.url.contains(text); };
}

class EveryWait : public GameTest {
public:
    EveryWait() : GameTest(LongRun::seed()), random(LongRun::seed())
    {
        // The desktop's social network, which lists the friends over the web.
        auto session = std::make_unique<FakeSettings>();
        session->setText("userId", "11");
        platform.social = std::make_unique<StandInSocialKit>(std::move(session));
        LocalPlayer::_serverID = "42";
        signInSocially();
        frame();
    }

    static void signInSocially()
    {
        LocalPlayer::_facebookID = "11";
        LocalPlayer::_googleid.clear();
        LocalPlayer::setLoggedIn(true);
    }

    void signInWithGoogle()
    {
        LocalPlayer::_facebookID.clear();
        LocalPlayer::_googleid = "g7";
        platform.fakeGoogle.userId = "g7";
        LocalPlayer::setLoggedIn(true);
    }

    void logOut()
    {
        home.OnUIButtonClick("settings");
        home.SettingsPanel.OnUIButtonClick("loginpopup");
        frame();
    }

    QList<FakeHttp::Exchange> requestsFor(const Wait& wait) const
    {
        QList<FakeHttp::Exchange> matching = platform.fakeHttp.requests;
        matching.removeIf([&wait](const FakeHttp::Exchange& exchange) { return !wait.isFor(exchange); });
        return matching;
    }

    void openBoard(int page, bool friends)
    {
        home.RankPanel.Display();
        home.RankPanel.onTabClick(page);
        if (friends) {
            home.RankPanel.onIneerTabClick(0);
            frame();
            // The board's own request, the newest: the gift panel may have asked for the friends too.
            const QList<FakeHttp::Exchange> asked = platform.fakeHttp.requestsTo("me/friends");
            ASSERT_FALSE(asked.isEmpty());
            asked.last().reply.complete({200, kFriends, {}});
            run(0.1);
        }
    }

    static constexpr auto kFriends = R"({"data":[{"id":"5","name":"Wren"}]})";

    /// Answers, frame by frame, the requests to the paths.
    Routine serve(QList<std::pair<QString, QByteArray>> served)
    {
        for (;;) {
            for (const FakeHttp::Exchange& exchange : std::as_const(platform.fakeHttp.requests)) {
                for (const auto& [path, reply] : served) {
                    if (!exchange.reply.isComplete() && exchange.url.contains(path))
                        exchange.reply.complete({200, reply, {}});
                }
            }
            co_await nextFrame();
        }
    }

    bool hasToast(const QString& text) const { return toasts().contains(text); }

    void play(const Wait& wait, Ending ending)
    {
        SCOPED_TRACE(std::string(wait.name) + ", " + nameOf(ending));
        ++visit;
        runUntil([] { return toasts().isEmpty() && banners().isEmpty(); }, 10);
        signInSocially();
        LocalPlayer::_paidgifts = {};
        const auto stopServing =
            qScopeGuard([server = home.startRoutine(serve(wait.served))]() mutable { server.stop(); });
        const QByteArray whole = wait.replyOfTheCase ? wait.replyOfTheCase(*this) : wait.reply;
        // Only what is still open matters from here: the ended requests of earlier cases are dropped, and
        // the closed popups, which leave with Qt's deferred deletes that frames alone never deliver, so
        // that neither the server nor the frames walk the whole run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform.fakeHttp.requests.removeIf(
            [](const FakeHttp::Exchange& exchange) { return exchange.reply.isComplete(); });
        const qsizetype before = requestsFor(wait).size();
        wait.tap(*this);
        const QList<FakeHttp::Exchange> made = requestsFor(wait);
        ASSERT_GT(made.size(), before) << "the tap asked nothing";
        const Pending<HttpReply> reply = made.last().reply;
        const auto waiting = [&] { return wait.isWaiting && wait.isWaiting(*this); };
        EXPECT_TRUE(!wait.isWaiting || waiting()) << "the screen shows no wait";

        std::uniform_real_distribution<double> moment(0.1, kLimit - 0.5);
        switch (ending) {
        case Ending::Never: run(kLimit + wait.pause + 0.2); break;
        case Ending::Late:
            run(moment(random));
            reply.complete({200, whole, {}});
            run(wait.pause + 0.2);
            break;
        case Ending::CutShort:
            run(moment(random));
            reply.complete({200, whole.left(whole.size() / 2), {}});
            run(wait.pause + 0.2);
            break;
        }
        EXPECT_FALSE(waiting());
        if (wait.showsReply) {
            EXPECT_EQ(wait.showsReply(*this), ending == Ending::Late)
                << "only a whole reply in time is shown";
        }

        if (ending == Ending::Late && !wait.asksAfterAReply)
            return;
        const qsizetype asked = requestsFor(wait).size();
        wait.tap(*this);
        const QList<FakeHttp::Exchange> again = requestsFor(wait);
        ASSERT_GT(again.size(), asked) << "the next tap asked nothing";
        // Answered, so that the next case starts from a screen at rest.
        again.last().reply.complete({200, whole, {}});
        run(wait.pause + 1.2);
    }

    /// Counts the cases, so that each has a reply of its own.
    int visit = 0;
    QString number() const { return QString::number(visit); }
    QString pictureAddress() const { return PictureLoader::socialPictureAddress(number()); }
    std::mt19937 random;
    GameRewards& rewards = spawn<GameRewards>();
    GiftCourier& courier = spawn<GiftCourier>();
    HomeSceneUIHandler& home = spawn<HomeSceneUIHandler>();
};

TEST_F(EveryWait, EveryScreenLeavesItsWaitWithinTheLimitAndTheNextTapAsksAgain)
{
    const auto boardLoads = [](EveryWait& game) { return !game.home.RankPanel.isDataLoaded; };
    const auto loggingOut = [](EveryWait& game) {
        return !game.hasToast("You are not connected to Internet");
    };
    const QList<Wait> waits{
        {.name = "weekly board",
         .isFor = addressHas("userleaderboard/9/42"),
         .tap = [](EveryWait& game) { game.openBoard(0, false); },
         .isWaiting = boardLoads,
         .reply = board()},
        {.name = "tournament board",
         .isFor = addressHas("tournleaderboard/9/42"),
         .tap = [](EveryWait& game) { game.openBoard(1, false); },
         .isWaiting = boardLoads,
         .reply = board()},
        {.name = "weekly friends board",
         .isFor = addressHas("/socialleaderboard"),
         .tap = [](EveryWait& game) { game.openBoard(0, true); },
         .isWaiting = boardLoads,
         .reply = board()},
        {.name = "tournament friends board",
         .isFor = addressHas("/tsocialleaderboard"),
         .tap = [](EveryWait& game) { game.openBoard(1, true); },
         .isWaiting = boardLoads,
         .reply = board()},
        {.name = "feedback conversation",
         .isFor = addressHas("feedbackhistory/9/42"),
         .tap =
             [](EveryWait& game) {
                 game.home.Feedbackpanel.OnUIButtonClick("back");
                 game.home.Feedbackpanel.Display();
             },
         .isWaiting = [](EveryWait& game) { return game.home.Feedbackpanel.loading.get(); },
         .reply = R"({"message":"","payload":[{"message":"Hello","messagetype":"2"}],"success":true})",
         .pause = 5},
        {.name = "feedback message",
         .isFor = [](const HttpRequest& request) { return request.url.endsWith("/feedback"); },
         .tap =
             [](EveryWait& game) {
                 game.home.Feedbackpanel.Display();
                 game.home.Feedbackpanel.edit("A lovely game");
                 game.home.Feedbackpanel.OnUIButtonClick("feedback");
                 game.run(1.1);
             },
         .isWaiting =
             [](EveryWait& game) {
                 return !game.hasToast("Message submitted. ") &&
                        !game.hasToast("You're Not connected to Internet") &&
                        !game.hasToast(NotConnected::kServer);
             },
         .reply = R"({"success":true})",
         .pause = 1},
        {.name = "friends list",
         .isFor = addressHas("me/friends"),
         .tap =
             [](EveryWait& game) {
                 game.home.RankPanel.Display();
                 game.home.RankPanel.onIneerTabClick(0);
                 game.frame();
             },
         .isWaiting = boardLoads,
         .reply = EveryWait::kFriends,
         .served = {{"/socialleaderboard", board()}}},
        // Each logout below is refused, so that the player stays signed in for the next tap.
        {.name = "logout",
         .isFor = addressHas("usersession/42"),
         .tap = [](EveryWait& game) { game.logOut(); },
         .isWaiting = loggingOut,
         .reply = kRefused},
        {.name = "logout's gift settling",
         .isFor = addressHas("giftpatch/77"),
         .tap =
             [](EveryWait& game) {
                 PaidGifts owed;
                 owed.add("11", "77");
                 LocalPlayer::_paidgifts = owed;
                 game.logOut();
                 game.run(0.2);
             },
         .isWaiting = loggingOut,
         .reply = kRefused,
         .served = {{"usersession/42", R"({"success":true})"}, {"sendgift/9/11", kRefused}}},
        {.name = "logout's later upload",
         .isFor = addressHas("usersession/42"),
         .tap =
             [](EveryWait& game) {
                 game.logOut();
                 // Won while the first upload is on its way, so that another one must carry it.
                 LocalPlayer::addToBalance(10);
                 game.platform.fakeHttp.answer("usersession/42", R"({"success":true})");
                 game.run(0.2);
             },
         .isWaiting = loggingOut,
         .reply = kRefused},
        {.name = "Google sign-out",
         .isFor = addressHas("usersession/42"),
         .tap =
             [](EveryWait& game) {
                 game.signInWithGoogle();
                 game.logOut();
             },
         .isWaiting =
             [](EveryWait& /*game*/) { return !banners().contains("Please check your connection."); },
         .reply = kRefused},
        {.name = "gift panel's friends",
         .isFor = addressHas("me/friends"),
         .tap = [](EveryWait& game) { game.home.GiftPanel.Display(); },
         .isWaiting = [](EveryWait& game) { return game.home.GiftPanel.loadingFriends.get(); },
         .reply = EveryWait::kFriends},
        {.name = "gift list",
         .isFor = addressHas("sendgift/9/11"),
         .tap = [](EveryWait& game) { game.home.GiftPanel.Display(); },
         .isWaiting = [](EveryWait& game) { return game.home.GiftPanel.loadingGifts.get(); },
         .reply = R"({"message":"","payload":[],"success":true})"},
        {.name = "own rank",
         .isFor = addressHas("otherplayer/9/42"),
         .tap = [](EveryWait& game) { game.home.StatisticsPanel.Display(); },
         .showsReply =
             [](EveryWait& game) {
                 return game.home.StatisticsPanel.playerrank.get() == "Rank :" + game.number();
             },
         .replyOfTheCase =
             [](EveryWait& game) {
                 return QByteArray(R"({"message":")") + game.number().toUtf8() +
                        R"(","payload":{"id":42},"success":true})";
             }},
        {.name = "picture",
         .isFor = addressHas("/picture?type=large"),
         .tap = [](EveryWait& game) { PictureLoader::instance->request(game.pictureAddress()); },
         .reply = picture(),
         .asksAfterAReply = false,
         .showsReply =
             [](EveryWait& game) {
                 return !PictureLoader::instance->picture(game.pictureAddress()).isEmpty();
             }},
    };

    std::vector<std::pair<int, Ending>> cases;
    for (int round = LongRun::length(1); round > 0; --round) {
        for (int wait = 0; wait < waits.size(); ++wait) {
            for (const Ending ending : kEndings)
                cases.emplace_back(wait, ending);
        }
    }
    std::ranges::shuffle(cases, random);
    for (const auto& [wait, ending] : cases) {
        play(waits[wait], ending);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
