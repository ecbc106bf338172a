#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "engine/GameTime.h"
#include "multiplayer/seat/RoomAdmin.h"

#include "table2d/rooms/ScriptedRoom.h"
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

/// The device's time zone for the length of a test.
class DeviceZone {
public:
    explicit DeviceZone(const char* zone) : before_(qgetenv("TZ")), hadOne_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~DeviceZone()
    {
        if (hadOne_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }
    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;

private:
    QByteArray before_;
    bool hadOne_;
};

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kLost600 = "Connection lost.\n $600 bets will be credited back. Go to lobby.";

class LeavingARoom : public BothRooms {
public:
    void stake600()
    {
        openTable();
        bet(kMe, "playerp", 500);
        bet(kMe, "tiep", 100);
    }

    static int openDialogs() { return GeneralFX::instance->dialogs.count(); }

    /// Reports the player record, whose stamp the server echoes so many seconds later. Meanwhile the
    /// device's clock may be set forward or back.
    void stamp(double lagSeconds, double clockSetBy = 0)
    {
        const QString text = reportRecord();
        clock.skip(clockSetBy);
        wait(lagSeconds);
        echo(text);
    }

    QString slowNotice() const
    {
        return byRoom("Slow Connection. Switch to faster connection to enjoy the game",
                      "Slow Connection.Switch to faster connection to enjoy the game");
    }

    /// Plays a won round, whose server books 100 more than its payout and says so at once, to take effect
    /// once the seat has been paid; the player takes the way out just before that, while the room is still
    /// there to finish the payout. What leaving stored stays.
    void leaveAsThePayoutEnds(const std::function<void()>& wayOut)
    {
        openTable();
        constexpr double kStep = 0.05;
        const auto winRound = [this] {
            bet(kMe, "playerp", 500);
            deal(kPlayerWins);
            roundBalance(kMe, balanceOf(1) + 1'000 + 100);
        };
        // Such rounds tell how long the payout lasts; the first one's is longer by its new level.
        int payoutSteps = 0;
        for (int round = 0; round < 2; ++round) {
            winRound();
            for (payoutSteps = 0; seat(1).ledger().isBeingPaid() && payoutSteps < 2'000; ++payoutSteps)
                engine.runFrame(kStep);
            waitOutResult();
            startRound();
        }

        winRound();
        for (int step = 1; step < payoutSteps; ++step)
            engine.runFrame(kStep);
        ASSERT_TRUE(seat(1).ledger().isBeingPaid());
        wayOut();
        const Chips atLeaving = savedBalance();
        EXPECT_EQ(LocalPlayer::balance(), atLeaving);
        EXPECT_TRUE(isHome());
        EXPECT_EQ(LocalPlayer::balance(), atLeaving);
        EXPECT_EQ(savedBalance(), atLeaving);
    }

    /// The leave requests that have been sent.
    QStringList leaves()
    {
        return sent().filter("leave_room").replaceInStrings(R"({"type":")", "").replaceInStrings(R"("})", "");
    }
};
RUN_IN_BOTH_ROOMS(LeavingARoom);

TEST_P(LeavingARoom, AClosedSocketCreditsOnceHoweverManyDialogsAreAnswered)
{
    stake600();
    send("game_over");
    platform.fakeSockets.drop();
    platform.fakeNetwork.reachable = false;
    run(13.2);
    // Each cause says so once, also where the socket's and the network's watchdog speak the same words.
    const int open = openDialogs();
    ASSERT_EQ(open, 3);
    for (int i = 0; i < open; ++i)
        answer("yes");
    pauseAndResume();
    EXPECT_TRUE(isHome());
    EXPECT_EQ(savedBalance(), kStart);
    EXPECT_EQ(LocalPlayer::balance(), kStart);
}

TEST_P(LeavingARoom, AConnectionThatFallsSilentIsLostAndItsStakesCreditedBack)
{
    stake600();
    platform.fakeSockets.goSilent();
    run(CoreSocket::kSecondsBeforePing + CoreSocket::kSecondsToAnswerPing - 1);
    EXPECT_EQ(dialog(), "");
    run(2.1);
    EXPECT_EQ(dialog(), byRoom("Connection lost with server.\n $600 bets will be credited back. Go to lobby.",
                               kLost600));
    answer("yes");
    EXPECT_TRUE(isHome());
    EXPECT_EQ(savedBalance(), kStart);
}

TEST_P(LeavingARoom, AWatchdogRaisesItsNoticeAgainOnlyOnceItIsAnswered)
{
    stake600();
    platform.fakeSockets.drop();
    run(13.2);
    EXPECT_EQ(dialog(), byRoom("Connection lost with server.\n $600 bets will be credited back. Go to lobby.",
                               kLost600));
    EXPECT_EQ(openDialogs(), 1);
    platform.fakeNetwork.reachable = false;
    run(30);
    EXPECT_EQ(openDialogs(), 2);
}

TEST_P(LeavingARoom, ANoticeWhoseSumChangesIsNotRaisedAgain)
{
    stake600();
    platform.fakeNetwork.reachable = false;
    run(byRoom(7.2, 9.2));
    ASSERT_EQ(openDialogs(), 1);
    clear(kMe, "tiep");
    run(30);
    EXPECT_EQ(openDialogs(), 1);
    answer("yes");
    EXPECT_TRUE(isHome());
    EXPECT_EQ(savedBalance(), kStart);
}

TEST_P(LeavingARoom, ALostRoomOwesCarriedStakesAndWinningsButNoLostStake)
{
    stake600();
    bet(kMe, "bonus", 40);
    deal(kTie);
    EXPECT_EQ(loseRoom(), kStart - 640 + 900 + 40);
}

TEST_P(LeavingARoom, ARestoredStakeIsNotCreditedToAProfileThatNeverPaidIt)
{
    auto info = tableOf({kMe});
    info.players[0].balance = kStart - 500;
    info.bets_t = {kMe};
    info.bets_l = {"playerp"};
    info.bets_v = {500};
    send("table_info", info);
    EXPECT_EQ(loseRoom(), kStart);
}

TEST_P(LeavingARoom, EachCauseOfALossSaysSoOnceHoweverOftenTheServerTellsIt)
{
    stake600();
    send("game_over");
    send("game_over");
    EXPECT_EQ(openDialogs(), 1);
    leave(kMe);
    leave(kMe);
    EXPECT_EQ(openDialogs(), 2);
}

TEST_P(LeavingARoom, ARemovedPlayerGetsBackTheStakesOfTheEmptiedSeat)
{
    stake600();
    leave(kMe);
    EXPECT_EQ(dialog(), kLost600);
    EXPECT_FALSE(seat(1).isOccupied());
    send("table_info", tableOf({kMe})); // a straggler, whose balance has the stakes back
    pauseAndResume();
    answer("yes");
    EXPECT_TRUE(isHome());
    EXPECT_EQ(savedBalance(), kStart);
    EXPECT_EQ(leaves(), byRoom<QStringList>({}, {"leave_room_terminate"}));
}

TEST_P(LeavingARoom, AClosedRoomCreditsAndTellsTheServer)
{
    stake600();
    send("game_over");
    EXPECT_EQ(dialog(), "Room closed,your bet of $600 will be credited back to you.");
    answer("yes");
    clearAll(kMe); // the room runs on for a moment
    EXPECT_TRUE(isHome());
    EXPECT_EQ(LocalPlayer::balance(), kStart);
    EXPECT_THAT(leaves(), ElementsAre(byRoom("leave_room", "leave_room_terminate")));
}

TEST_P(LeavingARoom, OnlyALastingNetworkLossEndsTheVisit)
{
    stake600();
    platform.fakeNetwork.reachable = false;
    run(byRoom(4.9, 6.9));
    platform.fakeNetwork.reachable = true;
    run(10);
    EXPECT_EQ(dialog(), "");
    platform.fakeNetwork.reachable = false;
    run(byRoom(7.2, 9.2));
    EXPECT_EQ(dialog(),
              byRoom("Internet Connection lost.\n $600 bets will be credited back. Go to lobby.", kLost600));
}

TEST_P(LeavingARoom, ATableWithoutARoundIsGivenUpAfterAMinute)
{
    run(60.2);
    EXPECT_EQ(sent("table_info").size(), 1);
    EXPECT_EQ(dialog(), "");
    run(1);
    EXPECT_EQ(dialog(),
              byRoom("Connection lost unable to load table.\n $0 bets will be credited back. Go to lobby.",
                     "Connection lost.\n $0 bets will be credited back. Go to lobby."));
}

TEST_P(LeavingARoom, RoundsWithoutTheTableGiveItUpAfterAMinuteAndFreeTheSeat)
{
    for (int round = 0; round < 3; ++round) {
        startRound();
        wait(20);
    }
    EXPECT_EQ(dialog(), "");
    wait(1.5);
    EXPECT_FALSE(seat(1).isOccupied());
    EXPECT_EQ(dialog(),
              byRoom("Connection lost unable to load table.\n $0 bets will be credited back. Go to lobby.",
                     "Connection lost.\n $0 bets will be credited back. Go to lobby."));
    answer("yes");
    EXPECT_TRUE(isHome());
    // The server may well have seated the player, whom it would go on dealing to.
    EXPECT_THAT(leaves(), ElementsAre(byRoom("leave_room", "leave_room_terminate")));
}

TEST_P(LeavingARoom, ALostNetworkNamesWhatItsOKPaysAndFreesTheSeatThatTheRoomPlaysOn)
{
    stake600();
    platform.fakeNetwork.reachable = false;
    run(byRoom(7.2, 9.2));
    const auto notice = [this](Chips owed) {
        return QString(byRoom("Internet Connection lost.\n ${0} bets will be credited back. Go to lobby.",
                              "Connection lost.\n ${0} bets will be credited back. Go to lobby."))
            .replace("{0}", QString::number(owed));
    };
    EXPECT_EQ(dialog(), notice(600));
    // The socket is still open, and the room settles the stakes under the notice. Their winnings are paid
    // as the cards come, and are no longer owed.
    deal(kPlayerWins);
    EXPECT_EQ(dialog(), notice(0));
    EXPECT_EQ(LocalPlayer::balance(), kStart - 600 + 1000);
    roundBalance(kMe, kStart - 600 + 1000);
    waitOutResult();
    startRound();
    EXPECT_EQ(dialog(), notice(0));
    answer("yes");
    EXPECT_TRUE(isHome());
    EXPECT_EQ(savedBalance(), kStart - 600 + 1000);
    EXPECT_THAT(leaves(), ElementsAre(byRoom("leave_room", "leave_room_terminate")));
}

TEST_P(LeavingARoom, ARoundInTheLastSecondSavesTheTable)
{
    send("table_info", tableOf({kMe}));
    run(60.2);
    startRound();
    run(5);
    EXPECT_EQ(dialog(), "");
}

TEST_P(LeavingARoom, ATableRequestAnsweredByARoundIsNotGivenUpAfterALaterPause)
{
    openTable();
    wait(30);
    pauseAndResume();
    wait(30);
    EXPECT_EQ(dialog(), "");
    // In the 2D room the pause has covered the table and asked for it again, and no round has come since.
    wait(31);
    EXPECT_EQ(dialog(), byRoom("", "Connection lost.\n $0 bets will be credited back. Go to lobby."));
}

TEST_P(LeavingARoom, FourLateStampsInARowLoseTheRoomAndCreditTheOpenBets)
{
    stake600();
    for (const int lag : {3, 4, 5, 1, 3, 3, 3})
        stamp(lag);
    send("timestamp", ZoResponse::TimeStamp{{}, "soon"});
    // The one slow notice still open: the fast stamp started the count again, and the unreadable one left it.
    EXPECT_EQ(dialog(), slowNotice());
    EXPECT_EQ(openDialogs(), 1);
    stamp(3);
    EXPECT_EQ(dialog(),
              byRoom("You don't have enough internet speed to play the game.\n $600 bets will be "
                     "credited back. Go to lobby.",
                     "You don't have enough internet speed to play game.\n $600 bets will be credited "
                     "back. Go to lobby."));
    answer("yes");
    EXPECT_TRUE(isHome());
    EXPECT_THAT(leaves(), ElementsAre("leave_room_terminate"));
    EXPECT_EQ(LocalPlayer::balance(), 10'000);
}

TEST_P(LeavingARoom, ARoomPlayedAcrossTheRepeatedHourRaisesNoLagNotice)
{
    const DeviceZone berlin("Europe/Berlin");
    // 02:59:30 summer time: half a minute later the clocks go back to 02:00, and the hour comes again.
    clock.set(QDateTime::fromString("2026-10-25T00:59:30Z", Qt::ISODate).toLocalTime());
    const auto wallClock = [] {
        const QDateTime now = GameTime::now().toLocalTime();
        return std::pair{now.time().toString(), now.offsetFromUtc() / 3600};
    };
    ASSERT_EQ(wallClock(), std::pair(QString("02:59:30"), 2));
    // The server is sent the wall time alone, which names two instants in that hour.
    EXPECT_EQ(reportRecord(), "2026-10-25T02:59:30");
    stake600();
    for (int record = 0; record < 40; ++record)
        stamp(1.5);
    ASSERT_TRUE(wallClock().first.startsWith("02:0"));
    ASSERT_EQ(wallClock().second, 1);
    EXPECT_EQ(openDialogs(), 0);
    // A device clock that is set back or forward is no lag either.
    stamp(1, -3600);
    stamp(1, 7200);
    EXPECT_EQ(openDialogs(), 0);
    // A late echo still counts, in the repeated hour as in any other.
    stamp(3);
    EXPECT_EQ(dialog(), slowNotice());
}

TEST_P(LeavingARoom, LateStampsRaiseTheSlowNoticeOnlyWhileNoneIsOpenAndStillCount)
{
    stake600();
    stamp(3);
    stamp(4);
    EXPECT_EQ(openDialogs(), 1);
    answer("yes");
    stamp(3);
    EXPECT_EQ(dialog(), slowNotice());
    EXPECT_EQ(openDialogs(), 1);
    stamp(5);
    EXPECT_TRUE(dialog().startsWith("You don't have enough internet speed to play"));
    EXPECT_EQ(openDialogs(), 2);
    // Four more count to the end of the visit again, which is already being said.
    for (int late = 0; late < 4; ++late)
        stamp(4);
    EXPECT_EQ(openDialogs(), 2);
}

TEST_P(LeavingARoom, TheExitQuestionCreditsNothing)
{
    stake600();
    engine.pressBack();
    EXPECT_EQ(openDialogs(), byRoom(0, 1));
    frame();
    engine.pressBack();
    EXPECT_EQ(openDialogs(), 0);
    manager->goBack();
    answer("no");
    EXPECT_THAT(leaves(), IsEmpty());
    manager->goBack();
    answer("yes");
    EXPECT_TRUE(isHome());
    EXPECT_THAT(leaves(), ElementsAre("leave_room_terminate"));
    EXPECT_EQ(platform.fakeHttp.requestsTo("usersession").size(), 1);
    EXPECT_EQ(LocalPlayer::balance(), 9400);
}

TEST_P(LeavingARoom, TheBackKeyClosesWhatIsOverTheTableBeforeItAsks)
{
    stake600();
    manager->privateRoom->FriendListPanel = true;
    table->history.Display();
    const auto back = [this] {
        frame();
        engine.pressBack();
    };
    back();
    // The 3D room does not answer the back key.
    EXPECT_EQ(manager->privateRoom->FriendListPanel.get(), byRoom(true, false));
    back();
    EXPECT_EQ(table->history.isActive(), byRoom(true, false));
    EXPECT_EQ(openDialogs(), 0);
    back();
    EXPECT_EQ(openDialogs(), byRoom(0, 1));
}

TEST_P(LeavingARoom, TheStoreButtonCreditsNothing)
{
    stake600();
    manager->GotoStore();
    EXPECT_TRUE(isHome());
    EXPECT_TRUE(TAV_GameVar::LoadStore);
    EXPECT_THAT(leaves(), ElementsAre(byRoom("leave_room", "leave_room_terminate")));
    EXPECT_EQ(LocalPlayer::balance(), 9400);
}

TEST_P(LeavingARoom, TheStoreButtonKeepsWhatItStoredThoughThePayoutEndsAsTheRoomGoes)
{
    leaveAsThePayoutEnds([this] { manager->GotoStore(); });
}

TEST_P(LeavingARoom, TheExitKeepsWhatItStoredThoughThePayoutEndsAsTheRoomGoes)
{
    leaveAsThePayoutEnds([this] {
        manager->goBack();
        answer("yes");
    });
}

TEST_P(LeavingARoom, APauseSavesBothRoomsAndReloadsThe2DRoom)
{
    openTable();
    roundBalance(kMe, 12345);
    pauseAndResume();
    EXPECT_EQ(LocalPlayer::balance(), 12345);
    EXPECT_EQ(savedBalance(), 12345);
    run(11);
    EXPECT_EQ(table->isCovered(), byRoom(false, true));
    const QStringList requests = sent();
    EXPECT_EQ(requests.filter("table_info").size(), byRoom(0, 1));
    EXPECT_EQ(requests.filter("set_player_info").size(), byRoom(2, 0));
}

} // namespace

namespace {

// The player who created a room is its admin for that visit alone: however it ends, a later room of the
// same code on this device is not theirs.
class LeavingACreatedRoom : public LeavingARoom {
public:
    void enterCreatedRoom()
    {
        TAV_GameVar::createdPrivateRoom = "123456";
        auto info = tableOf({kMe, "A"});
        info.is_private = true;
        info.name = "123456";
        send("table_info", info);
        ASSERT_TRUE(RoomAdmin::isLocalPlayer("123456"));
    }

    void expectForgotten()
    {
        EXPECT_TRUE(isHome());
        EXPECT_FALSE(RoomAdmin::isLocalPlayer("123456"));
    }
};
RUN_IN_BOTH_ROOMS(LeavingACreatedRoom);

TEST_P(LeavingACreatedRoom, ByLeaving)
{
    enterCreatedRoom();
    manager->goBack();
    answer("yes");
    expectForgotten();
}

TEST_P(LeavingACreatedRoom, ByBeingRemoved)
{
    enterCreatedRoom();
    leave(kMe);
    answer("yes");
    expectForgotten();
}

} // namespace
