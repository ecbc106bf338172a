#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "table/offline/OfflineBotSimulation.h"
#include "table/offline/OfflineScene3DManager.h"
#include "table/offline/OfflineScene3DPlayer.h"
#include "table/offline/OfflineScene3DTable.h"
#include "table/stage/OfflineScene3DUIHandler.h"
#include "table2d/display/OfflineBaccaratUIHandler.h"
#include "table2d/offline/OfflineBaccaratPlayer.h"
#include "table2d/offline/OfflineBaccaratTable.h"
#include "table2d/offline/OfflineSceneManager.h"
#include "table2d/rooms/ScriptedRoom.h"

// A gift is sent at home and the player goes straight to a table, where the send fails. The refund reaches
// the seat that holds the balance and is stored at once, so that neither the seat's next write nor a quit at
// the table loses it.

namespace {

constexpr Chips kGift = 2'500;

PlayerFriend bo()
{
    return {.friendName = "Bo", .friendFacebookID = "22"};
}

Chips saved(const FakePlatform& platform)
{
    return platform.fakeSettings.savedText("_balance").toLongLong();
}

class RefundAtAnOfflineTable : public GameTest, public testing::WithParamInterface<bool> {
protected:
    RefundAtAnOfflineTable()
    {
        spawn<GameRewards>();
        spawn<GiftCourier>();
        engine.scenes().add<Component>("HomeScene");
        TAV_GameVar::joinedUpperLimit = 10'000;
        TAV_GameVar::SingleplayerChips = {10, 20, 50, 100};
        LocalPlayer::_facebookID = "11";
        LocalPlayer::setBalance(10'000);
    }

    void openTable()
    {
        if (GetParam()) {
            auto& table = spawn<OfflineScene3DTable>();
            auto& bot = spawn<OfflineBotSimulation>(table);
            auto& player = spawn<OfflineScene3DPlayer>(table, bot);
            auto& manager =
                spawn<OfflineScene3DManager>(table, player, bot, spawn<OfflineScene3DUIHandler>(table));
            deal = [&manager] { manager.ON_DICE_ROLL(), manager.ON_DICE_ROLL(); };
            betting = &table;
            seat = &player;
        } else {
            auto& table = spawn<OfflineBaccaratTable>();
            auto& player = spawn<OfflineBaccaratPlayer>(table);
            auto& manager = spawn<OfflineSceneManager>(table, player, spawn<OfflineBaccaratUIHandler>(table));
            deal = [&manager] { manager.ON_DICE_ROLL(), manager.ON_DICE_ROLL(); };
            betting = &table;
            seat = &player;
        }
        frame();
    }

    std::function<void()> deal;
    BettingTable* betting = nullptr;
    TableSeat* seat = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, RefundAtAnOfflineTable, testing::Bool(),
                         [](const auto& info) { return info.param ? "3D" : "2D"; });

class RefundAtARoom : public BothRooms {
protected:
    /// A gift is sent at home, and the player is seated with the balance that it left and stakes 100.
    void sendAndStake()
    {
        spawn<GiftCourier>();
        LocalPlayer::_facebookID = "11";
        GiftCourier::instance->send(bo(), kGift);
        ZoResponse::TableInfo info = tableOf({kMe, "A"});
        info.players[0].balance = kStart - kGift;
        send("table_info", info);
        startRound();
        wait(2);
        bet(kMe, "playerp", 100);
    }
};
RUN_IN_BOTH_ROOMS(RefundAtARoom);

/// A refund paid before the room seats the player, which the server's figure lacks unless it has been told.
class RefundBeforeTheSeat : public testing::WithParamInterface<std::tuple<RoomKind, bool>>,
                            public ScriptedRoom {
public:
    RefundBeforeTheSeat() : ScriptedRoom(std::get<0>(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(, RefundBeforeTheSeat,
                         testing::Combine(testing::Values(RoomKind::In3D, RoomKind::In2D), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == RoomKind::In3D ? "3D" : "2D") +
                                    (std::get<1>(info.param) ? "Told" : "NotTold");
                         });

} // namespace

TEST_P(RefundAtAnOfflineTable, IsStoredAtOnceAndKeptThroughTheRound)
{
    GiftCourier::instance->send(bo(), kGift);
    openTable();
    betting->OnLineClicked("playerp");
    ASSERT_EQ(seat->ledger().balance(), 7'490);

    platform.fakeHttp.fail("creategift");
    frame();
    EXPECT_EQ(seat->ledger().balance(), 9'990);
    EXPECT_EQ(LocalPlayer::balance(), 9'990);
    // With the stake that no cards have decided, which a game that ended now would give back.
    EXPECT_EQ(saved(platform), 10'000);

    deal();
    ASSERT_TRUE(runUntil([this] { return betting->canPlaceBets.get(); }));
    EXPECT_THAT(seat->ledger().balance(), testing::AnyOf(9'990, 10'010));
    EXPECT_EQ(saved(platform), seat->ledger().balance());
}

TEST_P(RefundAtARoom, IsStoredAtOnceAndReportedToTheServer)
{
    sendAndStake();
    ASSERT_EQ(balanceOf(1), 7'400);

    platform.fakeHttp.fail("creategift");
    frame();
    EXPECT_EQ(balanceOf(1), 9'900);
    EXPECT_EQ(savedBalance(), 10'000);

    // The server has not heard of the refund when the round ends, and is told of it.
    deal(kBankerWins);
    roundBalance(kMe, 7'400);
    waitOutResult();
    EXPECT_EQ(balanceOf(1), 9'900);
    EXPECT_EQ(savedBalance(), 9'900);
    EXPECT_THAT(sent("set_player_info").join("").toStdString(), testing::HasSubstr(R"("balance":9900)"));

    startRound();
    roundBalance(kMe, 9'900);
    EXPECT_EQ(balanceOf(1), 9'900);
    EXPECT_EQ(loseRoom(), 9'900);
}

TEST_P(RefundAtARoom, AfterTheRoomIsLostGoesToTheProfileOnce)
{
    sendAndStake();
    EXPECT_EQ(loseRoom(), 7'500);

    platform.fakeHttp.fail("creategift");
    frame();
    EXPECT_EQ(LocalPlayer::balance(), kStart);
    EXPECT_EQ(savedBalance(), kStart);
}

TEST_P(RefundBeforeTheSeat, CountsOnceWhateverTheServerHasHeard)
{
    const bool reported = std::get<1>(GetParam());
    spawn<GiftCourier>();
    LocalPlayer::_facebookID = "11";
    GiftCourier::instance->send(bo(), kGift);
    platform.fakeHttp.fail("creategift");
    frame();
    if (reported)
        CoreSocket::Send(CoreSocket::playerInfo());
    ZoResponse::TableInfo info = tableOf({kMe, "A"});
    info.players[0].balance = reported ? kStart : kStart - kGift;
    send("table_info", info);
    startRound();
    wait(2);
    bet(kMe, "playerp", 100);
    EXPECT_EQ(balanceOf(1), kStart - 100);
    EXPECT_EQ(LocalPlayer::balance(), kStart - 100);
}
