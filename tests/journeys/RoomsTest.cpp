#include "journeys/Processes.h"
#include "journeys/SlowSocketProxy.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;

constexpr auto kSpeed = "6";
constexpr auto kRoundStarted = "Round Started";

/// A game that keeps the server's pace.
class Player : public PilotProcess {
public:
    Player(const DevServerProcess& server, qint64 chips, const QString& tables = "3d", int socketPort = 0)
        : PilotProcess({.server = &server,
                        .socketPort = socketPort,
                        .options = {"--tables", tables},
                        .stored = {{"_balance", QString::number(chips)}}}),
          roomScene_("MultiplayerScene" + tables.toUpper())
    {
        send(QString("speed ") + kSpeed);
        reachHome();
    }

    void signIn(const QString& name)
    {
        logInAs(name);
        play("until 60 " + name + "\n home");
    }

    /// Taps an entry of the home screen, again if the socket was not open yet, and then a control of its
    /// lobby.
    void choose(const QString& entry, const QString& control)
    {
        for (int tries = 0; tries < 30 && !attempt("await 2 " + control)["ok"].toBool(); ++tries)
            attempt("tap " + (controls().contains("ok") ? "ok" : entry));
        send("tap " + control);
    }

    void enter(const QString& entry, const QString& table)
    {
        choose(entry, table);
        awaitRoom();
    }

    void awaitRoom() { send("await 60 " + roomScene_); }

    /// Whether a tap would reach the control. On a busy machine the game may complain of the connection
    /// first.
    bool reaches(const QString& control)
    {
        if (shows("Slow Connection") && !shows("credited back"))
            attempt("tap ok");
        return controls().contains(control);
    }

    bool showsBalance(qint64 chips) { return texts().contains("$" + QString::number(chips)); }

private:
    QString roomScene_;
};

/// The first game of each journey has the tables that the parameter names; the others are always in 3D.
class Rooms : public testing::TestWithParam<const char*> {
public:
    /// Plays all the games on until the condition holds.
    static void play(const QList<PilotProcess*>& games, const std::function<bool()>& isDone)
    {
        PilotProcess::playTogether(games, 300, isDone);
    }

    static void tapWhenReached(const QList<PilotProcess*>& games, Player& player, const QString& control)
    {
        play(games, [&] { return player.reaches(control); });
        player.send("tap " + control);
    }

    /// Stakes the low chip, in this round or, should that close first, in a later one.
    static void stake(const QList<PilotProcess*>& games, Player& player, const QString& spot)
    {
        const qint64 before = player.balance();
        int turns = 0;
        play(games, [&] {
            if (player.balance() < before)
                return true;
            if (turns++ % 40 == 0 && player.reaches(spot))
                player.attempt("tap " + spot);
            return false;
        });
    }

    DevServerProcess server{{"--speed", kSpeed, "--seed", "3"}};
};

TEST_P(Rooms, TwoGamesSeeEachOthersBetsAndEndEachRoundWithTheServersBalances)
{
    Player ann(server, 50'000, GetParam());
    Player bob(server, 70'000);
    const QList<PilotProcess*> games{&ann, &bob};
    ann.enter("multiplayer", "room0");
    bob.enter("multiplayer", "room0");

    // The profile is the game's own reckoning; a plate takes the server's word after every round.
    const auto agree = [&] {
        return ann.showsBalance(ann.balance()) && bob.showsBalance(ann.balance()) &&
               ann.showsBalance(bob.balance()) && bob.showsBalance(bob.balance());
    };
    for (int round = 0; round < 2; ++round) {
        stake(games, ann, "playerp");
        play(games, [&] { return bob.showsBalance(ann.balance()); });
        stake(games, bob, "bankerp");
        play(games, [&] { return ann.showsBalance(bob.balance()); });
        play(games, [&] { return !ann.cards().first().isEmpty(); });
        play(games, [&] { return ann.shows(kRoundStarted) && bob.shows(kRoundStarted); });
        EXPECT_TRUE(agree()) << ann.balance() << " and " << bob.balance() << " against "
                             << bob.texts().join(" | ").toStdString();
    }
}

TEST_P(Rooms, APrivateRoomIsJoinedByCodeAndByInvitationAndItsAdminRemovesAPlayer)
{
    Player admin(server, 50'000, GetParam());
    Player byCode(server, 60'000);
    Player invited(server, 70'000);
    const QList<PilotProcess*> games{&admin, &byCode, &invited};
    invited.signIn("Ivy");
    admin.signIn("Ada");
    const QString code = admin.profile()["_facebookID"].toString();

    admin.choose("privateroom", "create");
    admin.send("await 60 play");
    EXPECT_THAT(admin.texts(), Contains(code));
    admin.send("tap play");
    admin.awaitRoom();
    byCode.choose("privateroom", "join");
    byCode.play("await 20 entry\n tap entry\n type " + code + "\n tap enter");
    byCode.awaitRoom();
    play(games, [&] { return admin.showsBalance(60'000) && byCode.shows("ROOM CODE : " + code); });

    tapWhenReached(games, admin, "invite");
    tapWhenReached(games, admin, "friend0");
    // The server knows Ivy by her social id only from her next report on, so Ada may have to ask again.
    int turns = 0;
    play(games, [&] {
        if (invited.shows("Your friend Ada invited you to a room, Join?"))
            return true;
        if (++turns % 40 == 0 && admin.reaches("friend0"))
            admin.attempt("tap friend0");
        return false;
    });
    tapWhenReached(games, invited, "yes");
    play(games, [&] { return admin.shows("In room") && invited.showsBalance(60'000); });
    tapWhenReached(games, admin, "back");

    tapWhenReached(games, admin, "seat2");
    tapWhenReached(games, admin, "remove");
    play(games,
         [&] { return byCode.shows("$0 bets will be credited back") && !invited.showsBalance(60'000); });
    byCode.play("await 5 ok\n tap ok\n await 5 HomeScene");
    EXPECT_EQ(byCode.balance(), 60'000);
}

TEST_P(Rooms, ATournamentIsEnteredAndCounted)
{
    Player ann(server, 50'000, GetParam());
    ann.enter("tournment", "tier0");
    stake({&ann}, ann, "playerp");
    tapWhenReached({&ann}, ann, "exit");
    ann.play("await 5 yes\n tap yes\n await 5 HomeScene");
    ann.restart();
    ann.reachHome();
    EXPECT_THAT(ann.profile()["_playerstats"].toString().toStdString(),
                testing::HasSubstr(R"("TourPlayNo":1)"));
}

TEST_P(Rooms, AServerThatDiesDuringTheBettingGivesTheStakeBackOnce)
{
    Player ann(server, 50'000, GetParam());
    ann.enter("multiplayer", "room0");
    stake({&ann}, ann, "tiep");
    server.kill();
    ann.play("speed max\n until 60 $100 bets will be credited back\n run 14\n tap ok");
    ann.attempt("tap ok"); // another dialog may be open, and the room has a moment left
    ann.send("await 5 HomeScene");
    ann.killAndRestart();
    ann.reachHome();
    EXPECT_EQ(ann.balance(), 50'000);
}

TEST_P(Rooms, AConnectionThatFallsSilentGivesTheStakeBackOnce)
{
    SlowSocketProxy proxy(server);
    Player ann(server, 50'000, GetParam(), proxy.port());
    ann.enter("multiplayer", "room0");
    stake({&ann}, ann, "tiep");
    proxy.silenceAll();
    ann.play("speed 1\n until 40 $100 bets will be credited back\n tap ok");
    ann.attempt("tap ok");
    ann.send("await 5 HomeScene");
    ann.killAndRestart();
    ann.reachHome();
    EXPECT_EQ(ann.balance(), 50'000);
}

INSTANTIATE_TEST_SUITE_P(Tables, Rooms, testing::Values("3d", "2d"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
