/*
 * Drives the home scene as a player and a server would: through button names, panel clicks, the
 * back key and messages fed into fake sockets, HTTP and network. The outcome is then read from
 * toasts, dialogs, panel states, the loaded scene, LocalPlayer, TAV_GameVar and the requests sent.
 * Time passes only when a test runs frames, so each timeout is checked by running the clock to
 * either side of it. Much of the state is static and belongs to LocalPlayer and TAV_GameVar, so a
 * test sets the level, balance or ids it depends on before it clicks. Lobby tests open the panel
 * first and list rooms second, because a join refers to a room by its index in that list.
 */
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "core/startup/CoreServices.h"
#include "home/HomeSceneUIHandler.h"
#include "home/screen/RatingPrompt.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"

#include <QJsonDocument>
#include <QJsonObject>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Member initialisers run before a constructor's body and in the order of declaration, so the
// rewards and the courier are spawned before the home handler, and all three exist before the
// scenes, the server id and the socket are set up below.
class HomeScreen : public GameTest {
protected:
    HomeScreen()
    {
        // The two table scenes are registered with a bare Component, which is enough for a test to
        // see by name that a scene was loaded.
        for (const char* table : {"OfflineScene3D", "MultiplayerScene3D"})
            engine.scenes().add<Component>(table);
        // The id is set before the socket connects. Join requests carry it as player_id, and a
        // profile without one is refused at the lobbies, as a later test shows.
        LocalPlayer::_serverID = "42";
        CoreSocket::instance->CreateAndConnectSocket();
        frame();
    }

    // Feeding a message does not handle it by itself. The 0.2 seconds give the game frames in
    // which to read it and act, and they count towards any timeout that is running.
    void receive(const QString& message)
    {
        platform.fakeSockets.feed(message);
        run(0.2);
    }

    // Names the rooms R0, R1 and so on, all with the same bet limit and 4 of 5 players, so a test
    // can recognise a room by its name and the limit 5000 by its value.
    void listRooms(int count)
    {
        ZoResponse::LobbyInfo lobby;
        QList<ZoResponse::Room>& rooms = lobby.rooms.emplace();
        for (int room = 0; room < count; ++room)
            rooms.append(
                {.name = QString("R%1").arg(room), .max_bet = 5000, .max_players = 5, .active_players = 4});
        receive(ZoResponse::eventText("static_lobby_info", lobby));
    }

    QString scene() { return engine.scenes().name(); }
    // Takes the requests out of the fake as it returns them, so a second call with the same type
    // reports just what was sent since the first.
    QStringList sent(const QString& type) { return platform.fakeSockets.takeSent(type); }

    GameRewards& rewards = spawn<GameRewards>();
    GiftCourier& courier = spawn<GiftCourier>();
    HomeSceneUIHandler& home = spawn<HomeSceneUIHandler>();
};

// The sequence holds the edge cases. The second 10 and the second 20 do not ask again, 13 and 14
// lie between two steps, and 16 jumps over 15 without making up for it, so the next question comes
// at 20.
TEST_F(HomeScreen, AsksForARatingAtLevelTenAndThenAtEveryFifthThatItSees)
{
    std::vector<int> asked;
    for (const int level : {9, 10, 10, 13, 14, 16, 20, 20, 25}) {
        LocalPlayer::setLevel(level);
        if (AskForRating())
            asked.push_back(level);
    }
    EXPECT_THAT(asked, ElementsAre(10, 20, 25));

    // A player who has declined for good is not asked at 30, yet the level is still stored as the
    // last one considered.
    LocalPlayer::setLevel(30);
    LocalPlayer::_willnotRate = true;
    EXPECT_FALSE(AskForRating());
    EXPECT_EQ(platform.settings->text("Ratinglvl"), "30");
}

// A callback given while the welcome is up is held until the player answers it; given when no
// welcome is up, it runs at once. Either way it is used up by running.
TEST_F(HomeScreen, WhatWaitsForTheWelcomeFollowsItsAnswerOnce)
{
    int followed = 0;
    ASSERT_TRUE(home.loginPanel.isActive()) << "a fresh profile is welcomed";
    home.afterWelcome([&followed] { ++followed; });
    EXPECT_EQ(followed, 0);
    home.loginPanel.GuestLogin();
    EXPECT_EQ(followed, 1);

    home.afterWelcome([&followed] { ++followed; });
    EXPECT_EQ(followed, 2) << "no welcome is up";
    // Showing and hiding the panel again must not run the two earlier callbacks a second time, so
    // the count stays at 2.
    home.loginPanel.show();
    home.loginPanel.hide();
    EXPECT_EQ(followed, 2);
}

// The first click has a network but no socket and gets the server message. The second has neither
// and gets the Internet message, which shows that the network is checked first.
TEST_F(HomeScreen, OnlineEntriesNeedTheNetworkAndThenTheServer)
{
    platform.fakeSockets.drop();
    // The capital P differs from the "multiplayer" that other tests click, and the click is still
    // recognised and counted in the analytics.
    home.OnUIButtonClick("MultiPlayer");
    platform.fakeNetwork.reachable = false;
    home.OnUIButtonClick("tournment");

    EXPECT_THAT(toasts(), Contains("You are not connected to Internet"));
    EXPECT_THAT(toasts(), Contains("You are not connected to server,Please try again after few seconds"));
    EXPECT_THAT(journal(Journal::Analytics), ElementsAre("Clicked_Multiplayer"));
    EXPECT_FALSE(home.MultiplayerPanel.isActive() || home.TournmentPanel.isActive());
}

TEST_F(HomeScreen, OfflineOnlyThePanelsThatNeedNoNetworkOpen)
{
    // The panel is held by reference, so the table checks the panels of the home handler itself
    // and not copies of them.
    struct Case {
        const char* button;
        HomePanel& panel;
        bool opensOffline;
    };
    for (const auto& [button, panel, opensOffline] :
         {Case{.button = "stats", .panel = home.StatisticsPanel, .opensOffline = true},
          Case{.button = "dailytask", .panel = home.DailyTaskPanel, .opensOffline = true},
          Case{.button = "settings", .panel = home.SettingsPanel, .opensOffline = true},
          Case{.button = "rules", .panel = home.RulesPanel, .opensOffline = true},
          Case{.button = "store", .panel = home.StorePanel, .opensOffline = false},
          Case{.button = "feedback", .panel = home.Feedbackpanel, .opensOffline = false},
          Case{.button = "rank", .panel = home.RankPanel, .opensOffline = false}}) {
        SCOPED_TRACE(button);
        // Offline comes first, while the panel is closed. A panel that opened offline is then
        // clicked again while open, so this also checks that a second click leaves it open rather
        // than toggling it.
        for (const bool reachable : {false, true}) {
            platform.fakeNetwork.reachable = reachable;
            home.OnUIButtonClick(button);
            EXPECT_EQ(panel.isActive(), reachable || opensOffline);
        }
        home.OnUIButtonClick("back");
        EXPECT_FALSE(panel.isActive());
    }
}

// At level 10 the table with index 2 is locked, as it needs level 20, while index 1 opens. The
// refusal must leave isBackfromsingleplayer unset, since no table was entered.
TEST_F(HomeScreen, AnOfflineTableOpensAtItsLevel)
{
    LocalPlayer::setLevel(10);
    home.OnUIButtonClick("singleplayer");
    home.SinglePlayerPanel.JoinRoom(2);
    EXPECT_THAT(toasts(), ElementsAre("This table unlocks at level 20"));
    EXPECT_FALSE(TAV_GameVar::isBackfromsingleplayer);

    home.SinglePlayerPanel.JoinRoom(1);
    run(0.2);
    EXPECT_EQ(scene(), "OfflineScene3D");
    // The limit and the four chip values belong to the table that was joined, so they also prove
    // that the refused tap on index 2 left nothing behind.
    EXPECT_EQ(TAV_GameVar::joinedUpperLimit, 10'000'000);
    EXPECT_THAT(TAV_GameVar::SingleplayerChips, ElementsAre(10'000, 20'000, 50'000, 100'000));
}

// Of the 20 rooms sent, 17 get a bar. A reply without a rooms field, or with a number in its
// place, is ignored and the bars stay, whereas a valid empty list clears them.
TEST_F(HomeScreen, TheLobbyShowsSeventeenRoomsAndKeepsThemThroughABadReply)
{
    home.OnUIButtonClick("multiplayer");
    listRooms(20);
    receive(R"({"type":"static_lobby_info"})");
    receive(R"({"type":"static_lobby_info","rooms":7})");

    const auto& bars = home.MultiplayerPanel.bars;
    ASSERT_EQ(bars.count(), 17);
    // Both rooms were sent with the same limit and the same 4 of 5 players, so the difference
    // between these bars does not come from those numbers.
    EXPECT_TRUE(bars.at(0).full);
    EXPECT_FALSE(bars.at(1).full);
    EXPECT_EQ(bars.at(1).levelNeeded, "3");

    receive(R"({"type":"static_lobby_info","rooms":[]})");
    EXPECT_TRUE(bars.isEmpty());
}

// Follows three joins in a row through one open lobby, so what an earlier one leaves behind, such
// as its timer or loading screen, would disturb the next.
TEST_F(HomeScreen, AJoinIsRefusedTimesOutOrLeadsToTheRoom)
{
    HomeSceneMultiplayerLobby& lobby = home.MultiplayerPanel;
    home.OnUIButtonClick("multiplayer");
    listRooms(1);
    lobby.RoomJoinClickBtn(0);
    EXPECT_THAT(sent("join_static_room"),
                ElementsAre(R"({"type":"join_static_room","player_id":"42","room_name":"R0"})"));
    // The join is given up after 15 seconds with a toast, but the loading screen stays a little
    // longer. Another 2.1 seconds are run before it is expected to be gone.
    run(15);
    EXPECT_THAT(toasts(), ElementsAre("Sorry could not load game,please try again."));
    run(2.1);
    EXPECT_FALSE(lobby.LoadingScreen.isActive());

    lobby.RoomJoinClickBtn(0);
    receive(R"({"type":"join_static_room","success":false,"msg":"Room is full"})");
    EXPECT_EQ(dialog(), "Room is full");

    // No new tap comes before this success. With the lobby still open it leads to the room,
    // whereas a success that finds its lobby closed makes the player leave the room again.
    receive(R"({"type":"join_static_room","success":true})");
    EXPECT_EQ(scene(), "MultiplayerScene3D");
    EXPECT_TRUE(TAV_GameVar::isBackfromMultiplayer);
    // The 5000 is the max_bet that listRooms gave the room, carried over to the table.
    EXPECT_EQ(TAV_GameVar::joinedUpperLimit, 5000);
}

// While the loading screen is up, the back key neither closes the lobby nor asks about leaving the
// game. The request is already with the server, and the reply that follows must still find the
// lobby open.
TEST_F(HomeScreen, TheBackKeyLeavesAJoinThatIsLoadingToEnd)
{
    HomeSceneMultiplayerLobby& lobby = home.MultiplayerPanel;
    home.OnUIButtonClick("multiplayer");
    listRooms(1);
    lobby.RoomJoinClickBtn(0);
    ASSERT_TRUE(lobby.LoadingScreen.isActive());
    frame();
    engine.pressBack();
    frame();
    EXPECT_TRUE(lobby.isActive());
    EXPECT_TRUE(lobby.LoadingScreen.isActive());
    EXPECT_EQ(dialog(), "");

    receive(R"({"type":"join_static_room","success":true})");
    EXPECT_EQ(scene(), "MultiplayerScene3D");
}

TEST_F(HomeScreen, ReconnectWaitsForTheConnectionUnderWay)
{
    HomeSceneMultiplayerLobby& lobby = home.MultiplayerPanel;
    home.OnUIButtonClick("multiplayer");
    listRooms(1);
    // The mode is set before the drop, so the reconnect that the socket starts by itself hangs
    // half-way and stays in the connecting state.
    platform.fakeSockets.mode = FakeWebSockets::Mode::Stall;
    platform.fakeSockets.drop();
    ASSERT_TRUE(runUntil([] { return CoreSocket::instance->IsConnecting(); }, 5));
    // Counted once the automatic attempt has begun, so any increase after the player's "yes" could
    // only be a second connection opened beside the first.
    const qsizetype connects = platform.fakeSockets.connects.size();

    lobby.RoomJoinClickBtn(0);
    EXPECT_EQ(dialog(), "You're disconnected, Reconnect?");
    answer("yes");
    EXPECT_EQ(platform.fakeSockets.connects.size(), connects);
    // Completing the one attempt under way is enough to open the connection, which shows that the
    // player's answer did not abandon it.
    platform.fakeSockets.finishConnecting();
    EXPECT_TRUE(CoreSocket::instance->IsConnectionOpen());
}

// The gift takes 2,500 from 10,000 and leaves 7,500 at the moment of the tap; its failure pays the
// 2,500 back while the join is still waiting. A pause that restored the balance noted at the tap
// would save 7,500 and lose the refund.
TEST_F(HomeScreen, APauseDuringAJoinKeepsARefundPaidSinceTheTap)
{
    LocalPlayer::_facebookID = "11";
    courier.send({.friendName = "Bo", .friendFacebookID = "22"}, 2'500);
    home.OnUIButtonClick("multiplayer");
    listRooms(1);
    home.MultiplayerPanel.RoomJoinClickBtn(0);
    platform.fakeHttp.fail("creategift");
    frame();
    engine.pause();
    EXPECT_EQ(LocalPlayer::balance(), 10'000);
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), "10000");
}

// The balance is 1,000,000 at the tap and 5,000,000 after the restore. The pause has to save the
// later figure together with the new id, or the account would be left with the chips of the
// profile it replaced.
TEST_F(HomeScreen, APauseDuringAJoinLeavesTheChipsOfAnAccountRestoredMeanwhile)
{
    LocalPlayer::setBalance(1'000'000);
    home.OnUIButtonClick("multiplayer");
    listRooms(1);
    home.MultiplayerPanel.RoomJoinClickBtn(0);
    // The account's lookup answers while the join waits, as a restore writes it.
    LocalPlayer::_serverID = "9001";
    LocalPlayer::setBalance(5'000'000);
    engine.pause();
    EXPECT_EQ(LocalPlayer::balance(), 5'000'000);
    // Checks the stored text besides the value in memory, because the stored one is what a later
    // start would read.
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), "5000000");
    EXPECT_EQ(platform.fakeSettings.savedText("_serverID"), "9001");
}

// The refusal must stop the timer of the first join. At the first check about 17 seconds have
// passed since the first tap but 7 since the second, so a timer left over would have fired by
// then.
TEST_F(HomeScreen, AJoinAfterARefusalWaitsItsOwnFifteenSeconds)
{
    HomeSceneMultiplayerLobby& lobby = home.MultiplayerPanel;
    home.OnUIButtonClick("multiplayer");
    listRooms(1);
    lobby.RoomJoinClickBtn(0);
    receive(R"({"type":"join_static_room","success":false,"msg":"Room is full"})");
    run(10);
    lobby.RoomJoinClickBtn(0);
    run(7);
    EXPECT_TRUE(lobby.LoadingScreen.isActive());
    EXPECT_THAT(toasts(), IsEmpty());
    // That makes 16 seconds since the second tap, and ElementsAre demands exactly one toast, so
    // the second join times out once and on its own count.
    run(9);
    EXPECT_THAT(toasts(), ElementsAre("Sorry could not load game,please try again."));
}

TEST_F(HomeScreen, LosingTheNetworkClosesTheLobbyWithItsLoadingScreen)
{
    home.OnUIButtonClick("tournment");
    home.TournmentPanel.OnTourmentBtnClick(0);
    platform.fakeNetwork.reachable = false;
    // Refusing connections keeps the automatic reconnect from succeeding, so the disconnection
    // lasts long enough to be reported.
    platform.fakeSockets.mode = FakeWebSockets::Mode::Refuse;
    platform.fakeSockets.drop();
    run(1.6);
    EXPECT_EQ(dialog(), "You're disconnected from internet.");
    EXPECT_FALSE(home.online);

    // Confirming the dialog closes the panel and its loading screen together. A loading screen
    // left active would cover the home scene with no join behind it.
    answer("yes");
    EXPECT_FALSE(home.TournmentPanel.isActive());
    EXPECT_FALSE(home.TournmentPanel.LoadingScreen.isActive());
}

// The connection stays down for 7 seconds, longer than one report takes to appear, and still one
// dialog is open. Once it is confirmed the lobby is closed, and the 3 seconds after that bring no
// new dialog.
TEST_F(HomeScreen, TheDisconnectionIsToldOnceWhileItsDialogIsOpen)
{
    home.OnUIButtonClick("multiplayer");
    platform.fakeNetwork.reachable = false;
    platform.fakeSockets.mode = FakeWebSockets::Mode::Refuse;
    platform.fakeSockets.drop();
    run(7);
    EXPECT_EQ(dialog(), "You're disconnected from internet.");
    EXPECT_EQ(GeneralFX::instance->dialogs.count(), 1);

    answer("yes");
    EXPECT_FALSE(home.MultiplayerPanel.isActive());
    run(3);
    EXPECT_TRUE(GeneralFX::instance->dialogs.isEmpty());
}

// Panels are opened in the order settings, rules, more games, rating, and the key must close them
// in reverse, one for each press. The empty dialog texts along the way make sure the question
// about leaving does not come early.
TEST_F(HomeScreen, TheBackKeyClosesWhatIsInFrontFirst)
{
    // A frame runs before each press, so the press meets the state that the previous one left
    // rather than arriving in the same frame.
    const auto back = [this] {
        frame();
        engine.pressBack();
    };
    // A first start, under the choice of login; panels opened later are in front of it.
    ASSERT_TRUE(home.loginPanel.isActive());
    home.OnUIButtonClick("settings");
    home.SettingsPanel.OnUIButtonClick("rules");
    home.OnUIButtonClick("moregames");
    GeneralFX::instance->ShowRatingPopUp();
    back();
    EXPECT_TRUE(GeneralFX::instance->ratings.isEmpty());
    EXPECT_FALSE(GeneralFX::instance->moreGames.isEmpty());
    back();
    EXPECT_TRUE(GeneralFX::instance->moreGames.isEmpty());
    EXPECT_TRUE(home.RulesPanel.isActive());
    back();
    EXPECT_FALSE(home.RulesPanel.isActive());
    EXPECT_TRUE(home.SettingsPanel.isActive());
    back();
    EXPECT_FALSE(home.SettingsPanel.isActive());
    EXPECT_EQ(dialog(), "");

    // The lobbies and the wheel close too, and only then is the player asked to leave.
    home.OnUIButtonClick("spinwheel");
    home.OnUIButtonClick("singleplayer");
    ASSERT_TRUE(home.SpinwheelPanel.isActive());
    back();
    EXPECT_FALSE(home.SinglePlayerPanel.isActive());
    back();
    // The wheel does not vanish with the press but takes some time to close, so the test waits up
    // to 3 seconds for it.
    EXPECT_TRUE(runUntil([this] { return !home.SpinwheelPanel.isActive(); }, 3));
    EXPECT_TRUE(home.loginPanel.isActive());
    back();
    EXPECT_FALSE(home.loginPanel.isActive());
    EXPECT_EQ(dialog(), "");
    back();
    EXPECT_EQ(dialog(), "Are you sure you want to exit?");
    // A second press answers the question rather than asking it again.
    back();
    EXPECT_TRUE(GeneralFX::instance->dialogs.isEmpty());
}

// The button "loginpopup" logs out when an account is signed in. The logout waits for the server:
// a reply without success leaves the player logged in and shows no message, and a second try must
// then be possible.
TEST_F(HomeScreen, SettingsSaysLoggedOutOnlyOnceTheAccountIsLeft)
{
    LocalPlayer::_facebookID = "11";
    LocalPlayer::setLoggedIn(true);
    platform.fakeSocial.loggedIn = true;
    home.OnUIButtonClick("settings");
    home.SettingsPanel.OnUIButtonClick("loginpopup");
    platform.fakeHttp.answer("usersession/42", R"({"success":false})");
    frame();
    EXPECT_THAT(toasts(), Not(Contains("You are logged out")));
    EXPECT_TRUE(LocalPlayer::isLoggedIn());

    home.SettingsPanel.OnUIButtonClick("loginpopup");
    platform.fakeHttp.answer("usersession/42", R"({"success":true})");
    frame();
    EXPECT_THAT(toasts(), Contains("You are logged out"));
    EXPECT_FALSE(LocalPlayer::isLoggedIn());
}

// The balance is exactly 10,000,000, and of the two taps one request results, for tournment_4. Its
// success marks Tab2 of the ladder and must leave Tab1 alone.
TEST_F(HomeScreen, ATournamentTakesItsExactAmountAndMarksTheLadder)
{
    LocalPlayer::setBalance(10'000'000);
    home.OnUIButtonClick("tournment");
    home.TournmentPanel.OnTourmentBtnClick(2);
    home.TournmentPanel.OnTourmentBtnClick(1);
    EXPECT_THAT(sent("join_tournment"),
                ElementsAre(R"({"type":"join_tournment","tournment_name":"tournment_4"})"));

    receive(R"({"type":"join_tournment","success":true})");
    EXPECT_EQ(scene(), "MultiplayerScene3D");
    EXPECT_TRUE(TAV_GameVar::isBackfromTournment);
    EXPECT_TRUE(GameRewards::RewardsTaskVariable.Tab2);
    EXPECT_FALSE(GameRewards::RewardsTaskVariable.Tab1);
}

// Hiding a lobby does not call back a join already sent. When the success arrives, the server has
// seated the player, so a leave_room must answer it and no scene may load.
TEST_F(HomeScreen, AJoinThatSucceedsOnceItsLobbyIsClosedLeavesTheRoom)
{
    LocalPlayer::setBalance(10'000'000);
    home.OnUIButtonClick("multiplayer");
    listRooms(1);
    home.MultiplayerPanel.RoomJoinClickBtn(0);
    home.MultiplayerPanel.Hide();
    receive(R"({"type":"join_static_room","success":true})");
    EXPECT_EQ(sent("leave_room").size(), 1);

    home.OnUIButtonClick("tournment");
    home.TournmentPanel.OnTourmentBtnClick(1);
    home.TournmentPanel.Hide();
    receive(R"({"type":"join_tournment","success":true})");
    // The first leave_room was already taken by the check above, so this 1 counts the tournament's
    // own.
    EXPECT_EQ(sent("leave_room").size(), 1);
    EXPECT_EQ(scene(), "");
}

TEST_F(HomeScreen, TheCreatorOfAPrivateRoomSeesItsCodeAndClosesItByLeaving)
{
    PrivateRoomLogic& panel = home.privateRoomPanel;
    home.OnUIButtonClick("privateroom");
    panel.onCreateBtnClick();
    receive(R"({"type":"create_private_room","success":true,"room_name":"1234"})");
    EXPECT_EQ(panel.CodeSharetext.get(), "1234");
    // Thirty seconds is when an unanswered private join is given up. Running past it shows that
    // creating a room leaves no such timer behind, and that the creator stays on the code instead
    // of entering the scene.
    run(31);
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_EQ(scene(), "");

    // The creator leaves with leave_room_terminate, which is a different request from the
    // leave_room sent by a player who gives up a join.
    panel.Onback();
    EXPECT_EQ(sent("leave_room_terminate").size(), 1);
}

// The room scene takes the player who created the room for its admin, whichever way it was created.
TEST_F(HomeScreen, ACreatedRoomIsNotedAsThePlayersOwnUntilItIsClosed)
{
    PrivateRoomLogic& panel = home.privateRoomPanel;
    home.OnUIButtonClick("privateroom");
    panel.onCreateBtnClick();
    // The refusal carries a room name too, so success has to be checked before the name is noted.
    receive(R"({"type":"create_private_room","success":false,"room_name":"999999"})");
    EXPECT_EQ(TAV_GameVar::createdPrivateRoom, "");
    panel.onCreateBtnClick();
    receive(R"({"type":"create_private_room","success":true,"room_name":"123456"})");
    EXPECT_EQ(TAV_GameVar::createdPrivateRoom, "123456");
    // Joining a room under another name must not replace the note, as that would make the player
    // the admin of a room that is not theirs.
    receive(R"({"type":"join_private_room","success":true,"room_name":"room777777"})");
    EXPECT_EQ(TAV_GameVar::createdPrivateRoom, "123456");
    panel.Onback();
    EXPECT_EQ(TAV_GameVar::createdPrivateRoom, "");

    LocalPlayer::_facebookID = "11";
    LocalPlayer::setLoggedIn(true);
    // The second way to create a room goes through privateRoom instead of privateRoomPanel, and it
    // must leave the same note.
    home.privateRoom.OnUIButtonClick("create");
    receive(R"({"type":"create_private_room","success":true,"room_name":"11"})");
    EXPECT_EQ(TAV_GameVar::createdPrivateRoom, "11");
}

TEST_F(HomeScreen, AnInvitationIsJoinedAsNamedAndGivenUpAfterThirtySeconds)
{
    const QString invitation = R"({"type":"invite_private_room","friend_name":"Mara","room_name":"room77"})";
    const QString accepted = R"({"type":"join_private_room","success":true,"room_index":3})";
    receive(invitation);
    EXPECT_EQ(dialog(), "Your friend Mara invited you to a room, Join?");
    answer("yes");
    EXPECT_THAT(sent("join_private_room").join("").toStdString(), HasSubstr(R"("room_name":"room77")"));
    // Together with the 0.2 seconds further down this brackets the limit: nothing is given up at
    // 29.9, and the join is given up by 30.1.
    run(29.9);
    EXPECT_THAT(sent("leave_room"), IsEmpty());
    run(0.2);
    // The server takes requests in turn and may yet seat the player, who is not coming.
    EXPECT_EQ(sent("leave_room").size(), 1);
    receive(accepted);
    EXPECT_EQ(scene(), "");

    receive(invitation);
    answer("yes");
    receive(accepted);
    EXPECT_EQ(scene(), "MultiplayerScene3D");
    // The reply carries room_index 3 while the noted index is 1, so the value is not simply taken
    // over from the message.
    EXPECT_EQ(TAV_GameVar::joinedRoomIndex, 1);
}

TEST_F(HomeScreen, WhatTheServerMaySendAgainAndAgainOpensOneDialogAtATime)
{
    const struct {
        const char* message;
        const char* dialog;
        const char* answer;
    } cases[] = {
        {R"({"type":"invite_private_room","friend_name":"Mara","room_name":"room7"})",
         "Your friend Mara invited you to a room, Join?", "no"},
        {R"({"type":"join_static_room","success":false,"msg":"The room is full"})", "The room is full",
         "yes"},
        {R"({"type":"join_tournment","success":false,"msg":"Closed today"})", "Closed today", "yes"},
    };
    for (const auto& c : cases) {
        // The messages are fed directly instead of through receive, so all three are waiting
        // before a frame runs and compete for the same dialog.
        for (int sent = 0; sent < 3; ++sent)
            platform.fakeSockets.feed(c.message);
        run(0.2);
        EXPECT_EQ(GeneralFX::instance->dialogs.count(), 1) << c.dialog;
        EXPECT_EQ(dialog(), c.dialog);

        answer(c.answer);
        EXPECT_EQ(GeneralFX::instance->dialogs.count(), 0) << c.dialog;
        receive(c.message);
        EXPECT_EQ(dialog(), c.dialog) << "once it is closed, the next one opens";
        answer(c.answer);
    }
    // Both invitations were answered with "no", so no join may have been requested for either.
    EXPECT_THAT(sent("join_private_room"), IsEmpty());
}

// The own row starts with the guest's rank 7 for record 42. After the login and the restore it
// must show the account's name and chips, here Carol from "Carol Vance" and 250000 as "$ 250K",
// while the rank goes blank.
TEST_F(HomeScreen, TheOwnRowOfALeaderboardFollowsTheProfileThroughALoginThatEndsLater)
{
    home.OnUIButtonClick("rank");
    platform.fakeHttp.answer("userleaderboard/9/42", R"({"message":"7","payload":[],"success":true})");
    frame();
    EXPECT_EQ(home.RankPanel.ownRow.at(0).playerrank, "#7");

    // The friends board asks for a login, whose name and record come after the board has been opened
    // again. The rank that was read for the guest's record is not the account's.
    home.RankPanel.onIneerTabClick(0);
    answer("yes");
    platform.fakeSocial.acceptLogin("77");
    frame();
    platform.fakeSocial.answer("me?fields=id,name", R"({"name":"Carol Vance"})");
    start(services.web.UpdateUserSeesion());
    // The account in the reply is built from the profile the game has just sent, so it has the
    // fields the game uses, and just the id and the balance differ.
    QJsonObject account = QJsonDocument::fromJson(platform.fakeHttp.requests.last().body).object();
    account["id"] = 99;
    account["balance"] = "250000";
    platform.fakeHttp.answer("userfblogin/9/77",
                             QJsonDocument(QJsonObject{{"success", true}, {"payload", account}}).toJson());
    frame();
    const RankElement& own = home.RankPanel.ownRow.at(0);
    EXPECT_EQ(own.playername, "Carol");
    EXPECT_EQ(own.playerbalance, "$ 250K");
    EXPECT_EQ(own.playerrank, "");
}

// Tries all three ways into a room twice, before and after the registration answers. The balance
// is set high so that a shortage of chips cannot be what stops the tournament.
TEST_F(HomeScreen, AProfileWithoutARecordJoinsNoRoomUntilItsRegistrationHasAnswered)
{
    LocalPlayer::setBalance(10'000'000);
    LocalPlayer::_serverID.clear();
    const auto tryToJoin = [this] {
        home.OnUIButtonClick("tournment");
        home.TournmentPanel.OnTourmentBtnClick(1);
        home.TournmentPanel.Hide();
        home.OnUIButtonClick("multiplayer");
        listRooms(1);
        home.MultiplayerPanel.RoomJoinClickBtn(0);
        home.MultiplayerPanel.Hide();
        home.OnUIButtonClick("privateroom");
        const bool privateRoomsOpen = home.privateRoomPanel.isActive();
        home.privateRoomPanel.Hide();
        frame();
        // Takes all requests at once and sorts them afterwards, which also empties the fake, so
        // the second round cannot find requests from the first.
        const QStringList requests = sent({});
        // The result has two entries for the joins, blank when nothing was sent, and a third if
        // the private rooms opened. Hence a list of two blanks means that all was refused, and a
        // size of 3 that the private rooms opened.
        return QStringList{requests.filter("join_static_room").join(""),
                           requests.filter("join_tournment").join("")} +
               QStringList(privateRoomsOpen ? 1 : 0, "private rooms");
    };
    EXPECT_EQ(tryToJoin(), QStringList({"", ""}));
    EXPECT_THAT(toasts(), Contains("You are not connected to server,Please try again after few seconds"));
    // The refused tries are expected to have asked for a registration. Without that request there
    // would be nothing for the answer below to complete.
    ASSERT_FALSE(platform.fakeHttp.requestsTo("usercreate").isEmpty());
    platform.fakeHttp.answer("usercreate", R"({"success": true, "payload": {"id": 8}})");
    frame();
    const QStringList joins = tryToJoin();
    ASSERT_EQ(joins.size(), 3);
    EXPECT_THAT(joins[0].toStdString(), HasSubstr(R"("player_id":"8")"));
    EXPECT_THAT(joins[1].toStdString(), HasSubstr("tournment_"));
}

TEST_F(HomeScreen, TheLobbyRegistersAProfileWithoutARecordAndLeavesAnAccountItsName)
{
    // A profile without a _facebookID loses the name "Ada" for "Guest" while it registers, and
    // becomes "Guest8" once the reply brings id 8. One with a _facebookID registers the same way
    // but keeps "Ada" throughout.
    for (const QString account : {"", "555"}) {
        SCOPED_TRACE(account.toStdString());
        LocalPlayer::_serverID.clear();
        LocalPlayer::_facebookID = account;
        LocalPlayer::_name = "Ada";
        home.OnUIButtonClick("multiplayer");
        run(0.1);
        EXPECT_EQ(LocalPlayer::_name, account.isEmpty() ? "Guest" : "Ada");
        platform.fakeHttp.answer("usercreate", R"({"success": true, "payload": {"id": 8}})");
        frame();
        EXPECT_EQ(LocalPlayer::_name, account.isEmpty() ? "Guest8" : "Ada");
        home.MultiplayerPanel.Hide();
    }
}

} // namespace
