/*
 * Checks that the home screens show the profile as it is after whatever can change it. What is
 * displayed and what the profile holds are both reduced to the same Shown value, so one comparison
 * covers balance, name, picture, account line, gift badge and rank. One test runs a chain of
 * causes on a single scene, each starting from the state the last one left, and the other looks at
 * a logout while a gift count is on its way. HTTP replies are given by hand, so a request stays
 * open until a test answers it, and late replies can be staged.
 */
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/socket/CoreSocket.h"
#include "core/startup/CoreServices.h"
#include "core/web/WebRecords.h"
#include "home/HomeSceneUIHandler.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using SharedExtensions::ToBT;
using SharedExtensions::ToKMBT;

/// Each figure of the profile as the screens show it: in the one view state that every view binds to, and
/// in the leaderboard's own row.
struct Shown {
    // Holds the long form, the short form and the leaderboard's own figure, in that order. Both
    // shown and truth must fill it alike, because the lists are compared by position.
    QStringList balances;
    QStringList names;
    QStringList picture;
    QString account;
    int badge = 0;
    QString rank;
    // Comparing all fields lets a single EXPECT_EQ cover them, and a field added later is included
    // without further work.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// The four strings go into one arg call, which fills them in a single pass, so a percent sign
// followed by a digit in a name is not taken for a placeholder.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << qPrintable(
        QString("balances %1; names %2; picture %3; account '%4'; badge %5; rank '%6'")
            .arg(shown.balances.join(", "), shown.names.join(", "), shown.picture.join('/'), shown.account)
            .arg(shown.badge)
            .arg(shown.rank));
}

class ShownFigures : public GameTest {
protected:
    ShownFigures()
    {
        engine.scenes().add<Component>("MultiplayerScene3D");
        LocalPlayer::_serverID = "42";
        LocalPlayer::setBalance(100'000);
        // The name has the form of a registered guest's, so a later registration with another id
        // shows up as a change of name.
        LocalPlayer::_name = "Guest9528";
        CoreSocket::instance->CreateAndConnectSocket();
        frame();
    }

    /// What is shown.
    Shown shown()
    {
        // The own row may not exist before the leaderboard has been opened, and an empty element
        // then stands in for it instead of an access out of range.
        const RankElement own = home.RankPanel.ownRow.isEmpty() ? RankElement{} : home.RankPanel.ownRow.at(0);
        const ShownProfile& profile = *home.profile;
        // The row writes its balance as "$ 250K". The prefix is removed so that the figure can be
        // compared with the plain result of ToKMBT.
        return {.balances = {profile.balance, profile.shortBalance, QString(own.playerbalance).remove("$ ")},
                .names = {profile.name, own.playername},
                .picture = {QString::number(profile.avatar), profile.socialId, profile.pictureAddress},
                .account = profile.account,
                .badge = profile.waitingGifts,
                .rank = own.playerrank};
    }

    /// What ought to be shown: the profile, the gifts that wait for it, and the rank last read for its
    /// record.
    Shown truth(int waiting, const QString& rank) const
    {
        // Reads LocalPlayer at the moment of the call, so it has to be called after the cause has
        // acted. The badge and the rank are not part of LocalPlayer and are passed in by the test.
        const Chips balance = LocalPlayer::balance();
        const QString name = LocalPlayer::_name;
        const bool loggedIn = LocalPlayer::isLoggedIn();
        return {.balances = {"$" + ToBT(balance), ToKMBT(balance), ToKMBT(balance)},
                .names = {name, name},
                .picture = {QString::number(LocalPlayer::_avatarindex),
                            loggedIn ? LocalPlayer::_facebookID : QString(), QString()},
                .account = loggedIn ? "Signed in as " + name : "You are playing as a guest",
                .badge = waiting,
                .rank = rank};
    }

    // The frame after the reply lets the game handle it and the views update before anything is
    // compared.
    void answer(const QString& path, const QByteArray& body)
    {
        platform.fakeHttp.answer(path, body);
        frame();
    }

    // Tells whether a request to the path is still unanswered. Loops that answer until nothing is
    // left depend on it to end.
    bool isWaiting(const QString& path) const
    {
        const auto requests = platform.fakeHttp.requestsTo(path);
        return std::ranges::any_of(requests, [](const auto& request) { return !request.reply.isComplete(); });
    }

    // Answers an open request for the gift list of the account. The gifts are chips with the
    // amount 2500 as their name, the same text that is handed over when one is collected.
    void listGifts(const QString& account, const QList<int>& ids)
    {
        QList<GiftsPayload> gifts;
        for (const int gift : ids)
            gifts.append({.giftid = gift, .giftname = "2500", .gifttype = Gift::kChips});
        answer("sendgift/9/" + account, R"({"success":true,"payload":)" + toJson(gifts).toUtf8() + '}');
    }

    GameRewards& rewards = spawn<GameRewards>();
    GiftCourier& courier = spawn<GiftCourier>();
    HomeSceneUIHandler& home = spawn<HomeSceneUIHandler>();
};

// Each cause leaves every figure that the screens show, panels that are open or not, with the profile's
// value by the next frame.
TEST_F(ShownFigures, EveryPlaceShowsTheProfileAsItIsAfterEachChange)
{
    struct Cause {
        const char* name;
        std::function<void()> act;
        /// The gifts that wait, and the own rank, once it has acted.
        int waiting = 0;
        // A cause that names no rank expects a blank one, as after the board failed to load or the
        // record has changed.
        QString rank;
    };
    // The order matters, since the causes share one scene: the board must be opened before it can
    // be asked again, the login comes before the gifts of account 77, and the failed send needs
    // the send before it.
    const std::vector<Cause> causes{
        {.name = "a board that cannot be read",
         .act =
             [this] {
                 home.OnUIButtonClick("rank");
                 platform.fakeHttp.fail("userleaderboard/9/42");
             }},
        {.name = "a board that is read at the next tap",
         .act =
             [this] {
                 home.RankPanel.askAgain();
                 answer("userleaderboard/9/42", R"({"message":"7","payload":[],"success":true})");
             },
         .rank = "#7"},
        {.name = "a reward",
         .act =
             [this] {
                 services.adverts.ShowRewardedVideo();
                 services.standInSheet.accept({});
                 services.standInSheet.accept({});
             },
         .rank = "#7"},
        {.name = "a registration that answers late",
         .act =
             [this] {
                 // Without an id the lobby registers the profile anew. The rank 7 was read for the
                 // old record, so it is expected to be gone afterwards.
                 LocalPlayer::_serverID.clear();
                 home.OnUIButtonClick("multiplayer");
                 run(0.1);
                 home.MultiplayerPanel.Hide();
                 answer("usercreate", R"({"success": true, "payload": {"id": 1033}})");
             }},
        {.name = "a login at home",
         .act =
             [this] {
                 home.OnUIButtonClick("fblogin");
                 platform.fakeSocial.acceptLogin("77");
                 frame();
                 platform.fakeSocial.answer("me?fields=id,name", R"({"name":"Carol Vance"})");
                 frame();
             }},
        {.name = "the restore of the account's record",
         .act =
             [this] {
                 start(services.web.UpdateUserSeesion());
                 QJsonObject account =
                     QJsonDocument::fromJson(platform.fakeHttp.requests.last().body).object();
                 account["id"] = 99;
                 account["balance"] = "250000";
                 answer("userfblogin/9/77",
                        QJsonDocument(QJsonObject{{"success", true}, {"payload", account}}).toJson());
             }},
        {.name = "gifts that arrive",
         .act =
             [this] {
                 // Answers the count that is asked for in the background while the gift panel has
                 // not been opened yet, so the badge must not depend on the panel.
                 listGifts("77", {1, 2});
             },
         .waiting = 2},
        {.name = "a collect",
         .act =
             [this] {
                 home.OnUIButtonClick("gift");
                 listGifts("77", {1, 2});
                 home.GiftPanel.OnGiftCollectButtonClick("1", "2500");
                 answer("giftpatch/1", R"({"success":true})");
                 run(0.5);
                 // Two requests for the list are answered after the collect, both with the one
                 // gift that remains, so the badge goes from 2 to 1.
                 listGifts("77", {2});
                 listGifts("77", {2});
             },
         .waiting = 1},
        {.name = "a send",
         .act =
             [this] {
                 // The request for this gift stays unanswered here. The next cause lets it fail,
                 // so the balance is checked both while the gift is on its way and after the
                 // failure.
                 home.GiftPanel.OnSendButtonClick("22", "Bo");
                 home.GiftPanel.OnGiftButtonClick(10'000);
             },
         .waiting = 1},
        {.name = "a send that fails", .act = [this] { platform.fakeHttp.fail("creategift"); }, .waiting = 1},
        {.name = "a logout",
         .act =
             [this] {
                 home.OnUIButtonClick("settings");
                 home.SettingsPanel.OnUIButtonClick("loginpopup");
                 run(0.1);
                 // The logout waits for its session requests, and the loop answers as many as are
                 // open instead of relying on a fixed number.
                 while (isWaiting("usersession/"))
                     answer("usersession/", R"({"success":true})");
                 run(1);
             }},
    };

    Shown before = shown();
    for (const auto& [name, act, waiting, rank] : causes) {
        SCOPED_TRACE(name);
        act();
        frame();
        const Shown after = shown();
        EXPECT_EQ(after, truth(waiting, rank));
        // Without this check a cause that did nothing would pass, because the old figures would
        // still match an unchanged profile.
        EXPECT_NE(after, before) << "the cause changed nothing that is shown";
        before = after;
    }
}

// A logout empties the badge at once, and a count that was on its way for the account left is not shown.
TEST_F(ShownFigures, ALogoutEmptiesTheBadgeAtOnceEvenWithACountOnItsWay)
{
    home.OnUIButtonClick("fblogin");
    platform.fakeSocial.acceptLogin("77");
    frame();
    listGifts("77", {1, 2});
    ASSERT_EQ(home.profile->waitingGifts, 2);
    // Long enough for the next count to be asked for, which leaves a request open for account 77
    // when the logout begins.
    run(6.1);
    ASSERT_TRUE(isWaiting("sendgift/9/77"));

    home.OnUIButtonClick("settings");
    home.SettingsPanel.OnUIButtonClick("loginpopup");
    run(0.1);
    while (isWaiting("usersession/"))
        answer("usersession/", R"({"success":true})");
    ASSERT_FALSE(LocalPlayer::isLoggedIn());
    EXPECT_EQ(home.profile->waitingGifts, 0);
    // The late reply lists three gifts, not the earlier two, yet the badge must stay at 0 because
    // that account is no longer signed in.
    while (isWaiting("sendgift/9/77"))
        listGifts("77", {1, 2, 3});
    EXPECT_EQ(home.profile->waitingGifts, 0);
    // Seven seconds is longer than the 6.1 that brought a new request before, so a count still
    // repeating for the old account would show here.
    run(7);
    EXPECT_FALSE(isWaiting("sendgift/9/77")) << "the count of the account left is still asked for";
}

} // namespace
