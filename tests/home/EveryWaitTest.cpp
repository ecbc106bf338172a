#include "core/profile/LocalPlayer.h"
#include "core/services/PictureLoader.h"
#include "core/web/WebRecords.h"
#include "home/HomeSceneUIHandler.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

#include <QBuffer>
#include <QImage>

#include <random>

// Every request that a screen waits for, left unanswered, answered late and cut short in turn: the screen
// leaves its waiting state within the time limit, and the next tap asks again.

namespace {

constexpr double kLimit = std::chrono::duration<double>(Http::kTimeLimit).count();

enum class Ending { Never, Late, AfterTheLimit, CutShort };
constexpr std::array kEndings{Ending::Never, Ending::Late, Ending::AfterTheLimit, Ending::CutShort};
const char* nameOf(Ending ending)
{
    static constexpr std::array names{"never answered", "answered late", "answered after the limit",
                                      "cut short"};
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
};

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
        LocalPlayer::_serverID = "42";
        LocalPlayer::_facebookID = "11";
        LocalPlayer::setLoggedIn(true);
        platform.fakeSocial.loggedIn = true;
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
            platform.fakeSocial.answer(FakeSocialKit::kFriendsPath, R"({"data":[{"id":"5"}]})");
            frame();
        }
    }

    bool hasToast(const QString& text) const { return toasts().contains(text); }

    void play(const Wait& wait, Ending ending)
    {
        SCOPED_TRACE(std::string(wait.name) + ", " + nameOf(ending));
        ++visit;
        runUntil([] { return toasts().isEmpty(); }, 10);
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
            reply.complete({200, wait.reply, {}});
            run(wait.pause + 0.2);
            break;
        case Ending::AfterTheLimit:
            run(kLimit + wait.pause + 0.2);
            EXPECT_FALSE(waiting());
            reply.complete({200, wait.reply, {}});
            run(0.2);
            break;
        case Ending::CutShort:
            run(moment(random));
            reply.complete({200, wait.reply.left(wait.reply.size() / 2), {}});
            run(wait.pause + 0.2);
            break;
        }
        EXPECT_FALSE(waiting());

        if (ending == Ending::Late && !wait.asksAfterAReply)
            return;
        const qsizetype asked = requestsFor(wait).size();
        wait.tap(*this);
        const QList<FakeHttp::Exchange> again = requestsFor(wait);
        ASSERT_GT(again.size(), asked) << "the next tap asked nothing";
        // Answered, so that the next case starts from a screen at rest.
        again.last().reply.complete({200, wait.reply, {}});
        run(wait.pause + 1.2);
    }

    /// Counts the cases, so that each asks for a picture of its own.
    int visit = 0;
    std::mt19937 random;
    GameRewards& rewards = spawn<GameRewards>();
    GiftCourier& courier = spawn<GiftCourier>();
    HomeSceneUIHandler& home = spawn<HomeSceneUIHandler>();
};

TEST_F(EveryWait, EveryScreenLeavesItsWaitWithinTheLimitAndTheNextTapAsksAgain)
{
    const auto boardLoads = [](EveryWait& game) { return !game.home.RankPanel.isDataLoaded; };
    const QList<Wait> waits{
        {"weekly board", addressHas("userleaderboard/9/42"),
         [](EveryWait& game) { game.openBoard(0, false); }, boardLoads, board()},
        {"tournament board", addressHas("tournleaderboard/9/42"),
         [](EveryWait& game) { game.openBoard(1, false); }, boardLoads, board()},
        {"weekly friends board", addressHas("/socialleaderboard"),
         [](EveryWait& game) { game.openBoard(0, true); }, boardLoads, board()},
        {"tournament friends board", addressHas("/tsocialleaderboard"),
         [](EveryWait& game) { game.openBoard(1, true); }, boardLoads, board()},
        {"feedback conversation", addressHas("feedbackhistory/9/42"),
         [](EveryWait& game) {
             game.home.Feedbackpanel.OnUIButtonClick("back");
             game.home.Feedbackpanel.Display();
         },
         [](EveryWait& game) { return game.home.Feedbackpanel.loading.get(); },
         R"({"message":"","payload":[{"message":"Hello","messagetype":"2"}],"success":true})", 5},
        {"feedback message", [](const HttpRequest& request) { return request.url.endsWith("/feedback"); },
         [](EveryWait& game) {
             game.home.Feedbackpanel.Display();
             game.home.Feedbackpanel.edit("A lovely game");
             game.home.Feedbackpanel.OnUIButtonClick("feedback");
             game.run(1.1);
         },
         [](EveryWait& game) {
             return !game.hasToast("Message submitted. ") &&
                    !game.hasToast("You're Not connected to Internet");
         },
         R"({"success":true})", 1},
        {"logout", addressHas("usersession/42"),
         [](EveryWait& game) {
             game.home.OnUIButtonClick("settings");
             game.home.SettingsPanel.OnUIButtonClick("loginpopup");
         },
         [](EveryWait& game) { return !game.hasToast("You are not connected to Internet"); },
         // Refused, so that the player stays signed in for the next tap.
         R"({"success":false})"},
        {"gift list", addressHas("sendgift/9/11"), [](EveryWait& game) { game.home.GiftPanel.Display(); },
         [](EveryWait& game) { return game.home.GiftPanel.loadingGifts.get(); },
         R"({"message":"","payload":[],"success":true})"},
        {"own rank",
         addressHas("otherplayer/9/42"),
         [](EveryWait& game) { game.home.StatisticsPanel.Display(); },
         {},
         R"({"message":"3","payload":{"id":42},"success":true})"},
        {"picture",
         addressHas("/picture?type=large"),
         [](EveryWait& game) {
             PictureLoader::instance->request(
                 PictureLoader::socialPictureAddress(QString::number(game.visit)));
         },
         {},
         picture(),
         0,
         false},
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
