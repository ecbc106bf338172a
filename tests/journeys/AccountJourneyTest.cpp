/*
 * Plays whole sign-ins and sign-outs in separate game processes against one development server.
 * Scripts tap and wait as a player would, and the saved profile is read afterwards to see what was
 * kept. The server outlives the restarts, so an account can be found again from a profile that has
 * never seen it.
 */
#include "journeys/Processes.h"

#include <gtest/gtest.h>

namespace {

void playOneRound(PilotProcess& game)
{
    game.play("tap singleplayer\n run 0.3\n tap table0\n await 30 playerp\n tap playerp\n run 1\n tap deal\n"
              "run 10\n await 120 playerp\n tap exit\n tap yes\n await 10 HomeScene");
    game.reachHome();
}

void runUntilLoggedOut(PilotProcess& game)
{
    // The sign-out is finished once the profile has a name made of G and its server id; until then
    // the profile may still hold the old account.
    PilotProcess::playTogether({&game}, 600, [&] {
        const QJsonObject profile = game.profile();
        return profile["_name"] == "G" + profile["_serverID"].toString();
    });
}

TEST(AccountJourney, APlayerWhoSignsOutGetsTheSameAccountBackOnAFreshProfile)
{
    DevServerProcess server;
    PilotProcess first({.server = &server});
    first.reachHome();
    first.logInAs("Ann Lee");
    first.play("until 600 Congratulation you have recieved 100K Chips\n tap ok\n expect _balance 110000");
    playOneRound(first);

    first.restart();
    first.reachHome();
    first.play("expect _fbLoginState True\n expect _name Ann");
    const QJsonObject account = first.profile();
    // The round must have changed the balance. At 110000, a newly rewarded account would look the
    // same as the restored one below.
    ASSERT_NE(account["_balance"], "110000");

    first.play("tap settings\n run 0.3\n tap loginpopup");
    runUntilLoggedOut(first);
    // Signing out gives the guest a new id but leaves the chips as they were.
    EXPECT_NE(first.profile()["_serverID"], account["_serverID"]);
    EXPECT_EQ(first.profile()["_balance"], account["_balance"]);

    // This process starts from a profile of its own and shares only the server with the first.
    PilotProcess second({.server = &server});
    second.reachHome();
    second.logInAs("Ann Lee");
    second.send("until 600 You have logged in with FaceBook");
    for (const char* key : {"_serverID", "_balance", "_facebookID", "gameplayerofflineno"})
        EXPECT_EQ(second.profile()[key], account[key]) << key;
}

TEST(AccountJourney, AGoogleSignInCanBeRefusedCanFailAndCanSucceed)
{
    DevServerProcess server;
    PilotProcess game({.server = &server});
    game.reachHome();
    const QString openSheet =
        "tap settings\n run 0.3\n tap loginpopup\n run 0.3\n tap google\n until 1 Test sign-in\n";

    // The sheet cannot be accepted before a name is typed. Declining and failing both leave the
    // player logged out, and the sheet can be opened again after each.
    game.play(openSheet + "not tap accept\n tap decline\n" + openSheet +
              "tap fail\n run 1\n expect _fbLoginState False");

    // The reward of 100K comes on top of the 10,000 that a new player has.
    game.play(openSheet + "type Bo Chen\n tap accept\n until 600 100K Chips\n tap ok\n"
                          "expect _name Bo Chen\n expect _avatarindex -2\n expect _balance 110000");
}

TEST(AccountJourney, AGoogleSignInOutlastsARestartAndCanStillBeLeft)
{
    DevServerProcess server;
    PilotProcess game({.server = &server});
    game.reachHome();
    game.play("tap settings\n run 0.3\n tap loginpopup\n run 0.3\n tap google\n until 1 Test sign-in\n"
              "type Bo Chen\n tap accept\n until 600 100K Chips\n tap ok");

    game.restart();
    game.reachHome();
    game.play(
        "expect _fbLoginState True\n expect _avatarindex -2\n tap settings\n until 1 Signed in as Bo Chen\n"
        "until 1 LOGOUT\n tap loginpopup");
    runUntilLoggedOut(game);

    // The restart shows that the sign-out was saved, not just applied to the running game.
    game.restart();
    game.reachHome();
    game.play("expect _fbLoginState False\n tap settings\n until 1 You are playing as a guest");
    EXPECT_EQ(game.profile()["_googleId"], "");
}

} // namespace
