/*
 * Checks in both kinds of room that the client's money agrees with a server that keeps books of
 * its own. RandomServer plans a script of steps when it is built, and a step that moves money
 * changes those books before it sends its message through the ScriptedRoom. One test compares both
 * sides around each step, the other cuts the visit after each step in turn and compares what was
 * saved. All draws share one seeded generator, so an added or moved draw changes the rest of the
 * script.
 */
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "support/LongRun.h"
#include "table2d/rooms/ScriptedRoom.h"

#include <random>

namespace {

/// A server that keeps its own books on the local player and plays three rounds, with everything that
/// it may send in an order and at a pace drawn from the run's seed and the script's number.
class RandomServer {
public:
    using Step = std::function<void()>;

    RandomServer(ScriptedRoom& room, int script) : room_(room)
    {
        std::seed_seq seed{LongRun::seed(), script};
        random_.seed(seed);
        // An even draw between no progress and just short of a full level, so that some scripts
        // can reach level 2 and bring the bonus into the sum.
        LocalPlayer::setLevelProgress(draw(2) == 0 ? 0 : 99.9F);
        steps << [this] { sendTable(); };
        for (int round = 0; round < 3; ++round)
            planRound();
    }

    /// All that the player owns: what is in hand, on the table or won, and a bonus for reaching level 2.
    Chips worth() const { return balance_ + stakes_.total() + carried_ + unbooked_ + bonus(); }

    void letTimePass() { room_.wait(std::array{0.0, 0.0, 0.0, 0.25, 1.0, 3.0, 8.0, 20.0}[draw(8)]); }

    /// Ends the visit in one of the four ways in which a room can be lost.
    void cut(int way)
    {
        const std::array<Step, 4> ways{[this] { room_.platform.fakeSockets.drop(); },
                                       [this] { room_.platform.fakeNetwork.reachable = false; },
                                       [this] { room_.leave(ScriptedRoom::kMe); },
                                       [this] { room_.send("game_over"); }};
        ways.at(way % ways.size())();
        // Some losses are told at once and others only after a watchdog has waited, so up to 12
        // seconds may pass until a notice opens.
        for (int i = 0; i < 12 && GeneralFX::instance->dialogs.isEmpty(); ++i)
            room_.wait(1);
        letTimePass();
    }

    // The steps capture this and run later, so the server has to stay where it was built and must
    // not outlive its room.
    QList<Step> steps;

private:
    int draw(qsizetype count) { return static_cast<int>(random_() % count); }
    BetLine anyLine() { return kBetLines.at(draw(kBetLines.size())); }
    static Chips bonus() { return LocalPlayer::level() > 1 ? kLevelTwoBonus : 0; }

    void planRound()
    {
        const QList<Step> anyTime{[this] { sendTable(); }, [this] { room_.tableUpdate(me()); },
                                  [this] { room_.pauseAndResume(); }, [this] { room_.leave("A"); },
                                  [this] { room_.join(ScriptedRoom::player("A")); }};
        const QList<Step> betting = anyTime + QList<Step>(6, [this] { bet(); }) +
                                    QList<Step>{[this] { clear(); }, [this] { clearAll(); },
                                                [this] { room_.bet("A", "playerp", 100); }};

        steps << [this] { startRound(); };
        for (int i = 0; i < 7; ++i)
            steps << betting[draw(betting.size())];
        steps << [this] { deal(); };
        QList<Step> result{[this] { room_.send("COLLECT_CARD"); }};
        for (int i = 0; i < 3; ++i)
            result.insert(draw(result.size() + 1), anyTime[draw(anyTime.size())]);
        // The round balance may come before or after COLLECT_CARD, but not before the deal. A
        // round thus has 1 + 7 + 1 + 5 = 14 steps, and a script 1 + 3 * 14 = 43.
        result.insert(draw(result.size() + 1), [this] { sendRoundBalance(); });
        steps += result;
    }

    ScriptedRoom::Player me() const
    {
        // The server's view leaves out the stakes, the unbooked winnings and, until it knows of
        // it, the level bonus, so it can be lower than worth().
        return ScriptedRoom::player(ScriptedRoom::kMe, balance_ + (knowsBonus_ ? kLevelTwoBonus : 0));
    }

    void sendTable()
    {
        auto info = ScriptedRoom::tableOf({"A"});
        info.players << me();
        for (const auto& [line, amount] : listed_) {
            info.bets_t << ScriptedRoom::kMe;
            info.bets_l << betLineName(line);
            info.bets_v << amount;
        }
        room_.send("table_info", info);
    }

    void startRound()
    {
        // Stakes pushed in the last round come back as a bet on the Bonus line. The exchange
        // empties carried_, or worth() would count them twice.
        listed_ = stakes_ = {{BetLine::Bonus, std::exchange(carried_, 0)}};
        room_.startRound();
    }

    void bet()
    {
        const BetLine line = anyLine();
        const Chips amount = 10 * (1 + draw(40));
        balance_ -= amount;
        stakes_.add(line, amount);
        listed_ = stakes_;
        room_.bet(ScriptedRoom::kMe, betLineName(line), amount);
    }

    void clear()
    {
        const BetLine line = stakes_.isEmpty() ? anyLine() : stakes_.begin()->line;
        balance_ += stakes_.take(line);
        listed_ = stakes_;
        room_.clear(ScriptedRoom::kMe, betLineName(line));
    }

    void clearAll()
    {
        balance_ += stakes_.total();
        listed_ = stakes_ = {};
        room_.clearAll(ScriptedRoom::kMe);
    }

    void deal()
    {
        const QStringList sixCardsAndAPair{"c1", "d1", "h7", "s0", "c2", "d0"};
        const QStringList cards = std::array{kPlayerWins, kBankerWins, kTie, sixCardsAndAPair}[draw(4)];
        // Taking the stakes out drops the lost ones from worth(). Pushed ones go to carried_ and
        // the payout, stake included, to unbooked_: 500 on a winning player bet becomes 1,000.
        const Settlement settlement = settle(*toRoundCards(cards), std::exchange(stakes_, {}));
        carried_ = settlement.pushBet;
        unbooked_ = settlement.winningBets.total();
        if (draw(2) == 0) // a server may book the winnings now, or with the round balance
            balance_ += std::exchange(unbooked_, 0);
        room_.deal(cards);
    }

    void sendRoundBalance()
    {
        balance_ += std::exchange(unbooked_, 0);
        const bool reported = room_.sent("set_player_info").join("").contains(R"("level":2)");
        // The server learns of level 2 only once a set_player_info has named it, and then doesn't
        // forget it. worth() stays the same here, since bonus() counts the sum from the moment the
        // level is reached.
        knowsBonus_ = knowsBonus_ || (draw(2) == 0 && reported);
        room_.roundBalance(ScriptedRoom::kMe, me().balance);
    }

    ScriptedRoom& room_;
    std::mt19937 random_;
    Chips balance_ = ScriptedRoom::kStart;
    BetMap stakes_;
    /// What the table information names, which lags until the next round.
    BetMap listed_;
    Chips carried_ = 0;
    Chips unbooked_ = 0;
    bool knowsBonus_ = false;
};

int scriptCount()
{
    return LongRun::length(100);
}

class RoomChips : public testing::TestWithParam<RoomKind> {};
RUN_IN_BOTH_ROOMS(RoomChips);

TEST_P(RoomChips, TheProfileAndWhatIsOwedAlwaysMakeUpThePlayersWorth)
{
    for (int script = 0; script < scriptCount(); ++script) {
        ScriptedRoom room(GetParam());
        RandomServer server(room, script);
        // Right after a step a payout may still be running, so what is not yet in the profile has
        // to show up as owed by the seat.
        const auto owned = [&] { return LocalPlayer::balance() + room.seat(1).owedToLocalPlayer(); };
        for (int step = 0; step < server.steps.size(); ++step) {
            server.steps[step]();
            ASSERT_EQ(owned(), server.worth()) << "script " << script << ", at step " << step;
            server.letTimePass();
            ASSERT_EQ(owned(), server.worth()) << "script " << script << ", after step " << step;
        }
    }
}

TEST_P(RoomChips, ARoomLostAtAnyStepSavesExactlyThePlayersWorth)
{
    // Each script is played once for every one of its steps, so far fewer of them are.
    for (int script = 0; script < std::max(scriptCount() / 25, 1); ++script) {
        // The step count is known only once a server exists, so steps starts at 1 to enter the
        // loop and gets its real value inside. Each new server plans the same script again.
        for (int last = 0, steps = 1; last < steps; ++last) {
            ScriptedRoom room(GetParam());
            RandomServer server(room, script);
            steps = static_cast<int>(server.steps.size());
            for (const auto& step : server.steps.first(last + 1)) {
                // Waiting comes before the step, so that the cut follows the last step with no
                // time in between.
                server.letTimePass();
                step();
            }
            server.cut(script + last);
            // Answering every open notice, and then a pause, must not credit the same stakes
            // twice.
            while (!GeneralFX::instance->dialogs.isEmpty())
                ScriptedRoom::answer("yes");
            room.pauseAndResume();
            ASSERT_TRUE(room.isHome()) << "script " << script << ", cut after step " << last;
            ASSERT_EQ(room.savedBalance(), server.worth())
                << "script " << script << ", cut after step " << last;
            ASSERT_EQ(LocalPlayer::balance(), server.worth())
                << "script " << script << ", cut after step " << last;
        }
    }
}

} // namespace
