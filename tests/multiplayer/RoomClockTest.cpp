/*
 * Checks how a room clock answers socket messages: its text, its fill, the clips and speech it
 * sets off, and whether bets are open. startClock() has to come first, since it opens the socket
 * that serverSays() then feeds. The clocks of a test share the fixture's one table.
 */
#include "multiplayer/RoomClock.h"

#include "core/socket/CoreSocket.h"
#include "support/GameTest.h"
#include "table/common/BettingTable.h"

using testing::ElementsAre;

namespace {

struct RoomClockTest : GameTest {
    RoomClock& startClock(const ClockRules& rules)
    {
        CoreSocket::instance->connectUnlessConnecting();
        runUntil([] { return CoreSocket::instance->IsConnectionOpen(); });
        auto& dial = spawn<RoomClock>(table, rules);
        run(0.5);
        return dial;
    }

    void serverSays(const QString& message)
    {
        platform.fakeSockets.feed(message);
        run(1);
    }

    BettingTable& table = spawn<BettingTable>(kRoomRack);
};

} // namespace

TEST_F(RoomClockTest, CountsDownAloneAndTicksAtZeroUntilTheCardsCome)
{
    const RoomClock& dial = startClock(kRoomClock);
    serverSays(R"({"type":"round_started"})");
    EXPECT_EQ(dial.clockText.get(), "0");

    serverSays(R"({"type":"CLOCK","TIME":7,"TOTAL":20})");
    EXPECT_TRUE(table.canPlaceBets);
    EXPECT_EQ(dial.clockText.get(), "7");
    // The share expected is 6.5 / 25 = 0.26, so neither the 7 nor the 20 of the message goes in as
    // it stands.
    EXPECT_NEAR(dial.ClockFill, 6.5 / 25, 0.01);
    run(2);
    EXPECT_THAT(journal(Journal::Clip).filter("timer"),
                ElementsAre("timersingle", "timersingle", "timerdouble"));
    EXPECT_THAT(journal(Journal::Speech), ElementsAre("Last   call"));

    run(7);
    EXPECT_EQ(dial.clockText.get(), "0");
    serverSays(R"({"type":"DICE_ROLLED"})");
    // One timerdouble was journalled before run(7), so eight in all means seven more since.
    EXPECT_EQ(journal(Journal::Clip).count("timerdouble"), 8);
    EXPECT_EQ(dial.ClockFill, 0);
}

TEST_F(RoomClockTest, NoTimeClosesBettingAndStopsOnlyTheFlatRoomsClock)
{
    const RoomClock& dial = startClock(kRoomClock);
    const RoomClock& flatDial = startClock(kRoom2DClock);
    // Opened by hand, so that the check below sees the message close it.
    table.canPlaceBets = true;
    serverSays(R"({"type":"CLOCK"})");
    EXPECT_FALSE(table.canPlaceBets);
    EXPECT_TRUE(dial.clocking);
    EXPECT_FALSE(flatDial.clocking);
}
