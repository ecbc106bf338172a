/*
 * Plays the ways in which a player gets chips outside a round, namely bonus, wheel, mystery gift,
 * tasks and gifts between friends, and checks that each pays what it should and does not pay
 * twice. The tests drive games by short scripts and compare balances read from the profile before
 * and after. Many of them kill the game and start it on the same profile, so that what counts is
 * what had been stored by then. The friends' tests also stop the server at a chosen moment, so the
 * order of their steps is the point of the test.
 */
#include "journeys/Processes.h"

#include <gtest/gtest.h>

namespace {

/// Waits for a toast that ends in an amount, and returns the amount.
qint64 announcedPrize(PilotProcess& game, const QString& toast)
{
    game.send("until 20 " + toast);
    // "You won $12500" gives 12500. Text that is no number gives 0, which the caller's lower limit
    // catches. The filter heeds case: the bonus says "won", the wheel and the mystery gift "Won".
    return game.texts().filter(toast).first().section('$', 1).toLongLong();
}

/// Plays a prize on a profile that has it due, and checks that what is announced is what is paid.
void expectPaid(PilotProcess& game, const QString& taps, const QString& toast)
{
    const qint64 before = game.balance();
    game.play(taps);
    const qint64 prize = announcedPrize(game, toast);
    // The last check reads the new balance off the screen, so the home screen must be back first.
    game.send("await 10 dailytask");
    EXPECT_GE(prize, 2'000);
    EXPECT_EQ(game.balance(), before + prize);
    EXPECT_TRUE(game.shows('$' + QString::number(before + prize)));
}

/// The wheel's and the mystery gift's buttons change only when the header is refreshed.
void skipHours(PilotProcess& game, double hours)
{
    // Rounded, so that 23.9 hours make 86040 seconds even if the product falls a hair short.
    game.send("skip " + QString::number(qRound(hours * 3600)));
    game.play("tap dailytask\n run 0.3\n tap back\n run 3");
}

// Ends with $110000 on the screen and the gift button in reach. The tests below count from that
// sum.
void signIn(PilotProcess& game, const QString& name)
{
    game.reachHome();
    game.logInAs(name);
    game.send("until 300 " + name);
    // The link bonus comes with a later reply.
    game.send("until 300 $110000");
    game.send("await 60 gift");
}

/// Two friends, signed in, who share a server.
struct TwoFriends {
    TwoFriends()
    {
        signIn(ada, "Ada");
        signIn(boris, "Boris");
    }

    // Declared before the games, so that it runs before they start and outlives them when they
    // quit.
    DevServerProcess server;
    PilotProcess ada{{.server = &server}};
    PilotProcess boris{{.server = &server}};
};

/// Sends 2,500 chips from the gift panel.
void sendToTheFirstFriend(PilotProcess& game)
{
    // The friend's entry comes from the server, hence the long wait for send0.
    game.play(
        "speed 10\n tap gift\n run 0.3\n tap send\n await 300 send0\n tap send0\n run 0.1\n tap amount1\n"
        "until 300 Gift has been sent to your friend.");
}

} // namespace

TEST(RewardsJourney, TheBonusIsPaidWithheldAndDueAgain)
{
    PilotProcess game({.options = {"--offline"}});
    game.reachHome();
    const QString pull = "tap bouns\n run 0.3\n tap lever";
    expectPaid(game, pull, "You won $");
    // The last digit is left open, as a few seconds of the two hours may have passed.
    EXPECT_TRUE(game.shows("01:59:5"));

    const qint64 paid = game.balance();
    game.killAndRestart();
    game.reachHome();
    EXPECT_EQ(game.balance(), paid);
    // The bonus must still be withheld after the restart. The skip of 7300 seconds is 100 more
    // than the two hours.
    game.play("tap bouns\n not await 1 lever\n skip 7300\n run 0.1");
    expectPaid(game, pull, "You won $");
}

TEST(RewardsJourney, TheWheelIsPaidWithheldAndDueAgain)
{
    PilotProcess game({.options = {"--offline"}});
    game.reachHome();
    // Opening the wheel and leaving without a spin must not use it up.
    game.play("tap spinwheel\n run 0.3\n tap back\n await 1 spinwheel");
    // The last step expects the tap on back to fail while the wheel turns.
    const QString spin = "tap spinwheel\n run 0.3\n tap spin\n not tap back";
    expectPaid(game, spin, "You Won $");

    // 86040 seconds are not enough. The 360 skipped below complete the 86400 of a full day.
    skipHours(game, 23.9);
    game.play("not tap spinwheel\n tap spinwheelLater\n until 1 will be available tomorrow");
    skipHours(game, 0.1);
    expectPaid(game, spin, "You Won $");
}

TEST(RewardsJourney, TheMysteryGiftIsPaidWithheldAndDueAgain)
{
    PilotProcess game({.options = {"--offline"}, .stored = {{"_mystrytime", "2026-03-01T18:00:00"}}});
    game.reachHome();
    expectPaid(game, "tap mystrygift", "You Won $");

    // Still withheld after 3.9 hours, and due once the next skip makes it 13.
    skipHours(game, 3.9);
    game.play("not tap mystrygift\n tap mystrygiftLater\n until 1 not available right now");
    skipHours(game, 9.1);
    expectPaid(game, "tap mystrygift", "You Won $");
}

TEST(RewardsJourney, ATaskAndARungAreEarnedAtTheTableAndCollectedOnce)
{
    PilotProcess game({.options = {"--offline"}, .stored = {{"_level", "11"}, {"_balance", "2000000"}}});
    game.reachHome();
    game.play("tap singleplayer\n run 0.3\n tap table1\n await 30 deal\n tap chip777");
    // Ten stakes make the 1M that the task and the rung show later.
    for (int chip = 0; chip < 10; ++chip)
        game.play("tap playerp\n run 0.2");
    game.play("run 1\n tap deal\n run 5\n until 120 Round Started\n tap exit\n await 2 yes\n tap yes\n await "
              "30 HomeScene");
    game.reachHome();

    // Read after the round, so that its win or loss does not count.
    const qint64 before = game.balance();
    game.play(
        "tap dailytask\n run 0.3\n until 1 1M / 100K\n tap collect3\n until 1 You have recieved $1000Chips\n"
        "not tap collect3\n tap tab1\n run 0.1\n tap reward2\n until 1 You have recieved $50000 chips");
    // 1,000 for the task and 50,000 for the rung.
    EXPECT_EQ(game.balance(), before + 51'000);

    game.killAndRestart();
    game.reachHome();
    // The rung has moved on to a goal of 10M, so the same button must now refuse to pay.
    game.play("tap dailytask\n run 0.3\n not tap collect3\n tap tab1\n until 1 1M/10M\n tap reward2\n"
              "until 1 This task is not yet complete");
    EXPECT_EQ(game.balance(), before + 51'000);
}

TEST(RewardsJourney, GiftsAndRequestsPassBetweenTwoPlayers)
{
    TwoFriends friends;
    DevServerProcess& server = friends.server;
    PilotProcess& ada = friends.ada;
    PilotProcess& boris = friends.boris;

    sendToTheFirstFriend(ada);
    // 110,000 less the gift of 2,500.
    EXPECT_EQ(ada.balance(), 107'500);

    // Boris collects, asks Ada for a gift in return, and must not find the collected one in his
    // list again.
    boris.play("speed 10\n tap gift\n await 300 collect0\n run 0.3\n tap collect0\n until 1 $2500 Chips\n"
               "await 1 ok\n tap ok\n tap send\n await 300 ask0\n tap ask0\n"
               "until 300 Gift request has been sent to Ada\n tap recv\n not await 7 collect0");
    EXPECT_EQ(boris.balance(), 112'500);

    ada.play("tap recv\n await 300 give0\n tap give0\n until 1 Choose a gift for Boris");
    // Ada has the amounts open when the server dies, so her gift cannot arrive and must not cost
    // her anything.
    server.kill();
    ada.play("tap amount0\n until 300 You are not connected to server");
    EXPECT_EQ(ada.balance(), 107'500);
}

TEST(RewardsJourney, AGiftCollectedWhileTheServerIsDownPaysOnceAfterARestart)
{
    TwoFriends friends;
    sendToTheFirstFriend(friends.ada);
    PilotProcess& boris = friends.boris;

    boris.play("speed 10\n tap gift\n await 300 collect0\n run 0.3");
    // Taken before the collect, so that all later checks allow for exactly one payment of 2,500.
    const qint64 before = boris.balance();
    friends.server.kill();
    boris.play("tap collect0\n until 1 $2500 Chips\n await 1 ok\n tap ok\n run 1");
    EXPECT_EQ(boris.balance(), before + 2'500);

    // The server still lists the gift, as it was down during the collect. What the game stored
    // must keep it from being offered again.
    boris.killAndRestart();
    friends.server.start();
    boris.reachHome();
    boris.send("await 300 gift");
    boris.play("speed 10\n tap gift\n run 0.3\n not await 20 collect0");
    EXPECT_EQ(boris.balance(), before + 2'500);

    // By now the game has taken the gift off the server's list, so it stays gone after another restart.
    boris.killAndRestart();
    boris.reachHome();
    boris.play("speed 10\n await 300 gift\n tap gift\n run 0.3\n not await 20 collect0");
    EXPECT_EQ(boris.balance(), before + 2'500);
    EXPECT_EQ(boris.profile().value("_paidgifts").toString(), "");
}

TEST(RewardsJourney, AGiftCollectedWhileItsConsumeFailedIsNotPaidAgainOnAnotherDeviceAfterALogout)
{
    TwoFriends friends;
    sendToTheFirstFriend(friends.ada);
    PilotProcess& boris = friends.boris;

    boris.play("speed 10\n tap gift\n await 300 collect0\n run 0.3");
    // Worked out before the collect, as the sum that both devices must show in the end.
    const qint64 paid = boris.balance() + 2'500;
    friends.server.kill();
    boris.play("tap collect0\n until 1 $2500 Chips\n await 1 ok\n tap ok\n run 1\n tap back\n run 0.5");
    ASSERT_EQ(boris.balance(), paid);

    // The server is back, and the player logs out at once: the logout must take the gift off the server.
    friends.server.start();
    boris.play("run 3\n tap settings\n run 0.3\n tap loginpopup");
    PilotProcess::playTogether({&boris}, 600, [&] {
        const QJsonObject profile = boris.profile();
        // The logout is over once the player bears a guest's name, such as G1001 for the server id
        // 1001.
        return profile["_name"] == "G" + profile["_serverID"].toString();
    });
    EXPECT_EQ(boris.profile().value("_paidgifts").toString(), "");

    // This profile knows nothing of the payment, so the gift stays away only if the server no
    // longer lists it.
    PilotProcess other({.server = &friends.server});
    other.reachHome();
    other.logInAs("Boris");
    other.play("until 600 You have logged in with FaceBook\n tap ok\n run 0.5");
    EXPECT_EQ(other.balance(), paid);
    other.play("speed 10\n await 300 gift\n tap gift\n run 0.3\n not await 20 collect0");
    EXPECT_EQ(other.balance(), paid);
}

TEST(RewardsJourney, ARefundOwedAtATableIsStoredAtOnce)
{
    DevServerProcess server;
    PilotProcess game({.server = &server});
    signIn(game, "Ada");
    // Stops one tap short of sending, so that the server can be frozen first.
    game.play("speed 10\n tap gift\n run 0.3\n tap send\n await 300 send0\n tap send0\n run 0.1");

    // The gift leaves for a server that never answers, and the player goes straight to a table.
    server.freeze();
    game.play("tap amount1\n run 0.5\n tap back\n run 0.5\n tap singleplayer\n run 0.3\n tap table0\n"
              "await 30 deal\n tap playerp\n run 1");
    // 110,000 less the gift of 2,500 and a stake of 10.
    EXPECT_EQ(game.balance(), 107'490);
    // Killing the server closes the connection, and the game learns that the gift failed while the
    // player sits at the table.
    server.kill();
    game.play("until 30 You are not connected to server\n tap deal\n run 5\n until 120 Round Started");
    const qint64 balance = game.balance();
    // With the refund, 107,490 becomes 109,990 if the stake is lost, or 110,010 if it comes back
    // doubled.
    EXPECT_TRUE(balance == 109'990 || balance == 110'010) << balance;

    // The game dies without a chance to save, so the refund must have been stored already.
    game.killAndRestart();
    game.reachHome();
    EXPECT_EQ(game.balance(), balance);
}
