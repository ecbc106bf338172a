/*
 * Plays 40 rounds at each kind of table and checks the balance after every bet and every payout.
 * Each round stakes random chips, reads the dealt cards off the screen and has the rulebook work
 * out what is due. Bonus stakes that stay on the table are carried from one round into the next,
 * so the rounds must be reckoned in order. At the end the process is killed to see that the
 * balance was saved.
 */
#include "journeys/Processes.h"
#include "support/Rulebook.h"

#include <QMap>
#include <QRandomGenerator>
#include <gtest/gtest.h>

// The payouts are worked out from the cards on the screen by the rulebook, with nothing of the game's own.

namespace {

using Stakes = Rulebook::Stakes;

const QStringList kSpots{"playerp", "bankerp", "tiep", "pairp", "pairb", "quick", "bonus"};
const QList<std::pair<QString, qint64>> kChips{
    {"chipLow", 10'000}, {"chipMid", 20'000}, {"chipHigh", 50'000}, {"chip777", 100'000}};

class BalanceJourney : public testing::TestWithParam<QString> {
protected:
    /// Stakes a random chip on each of a random choice of spots, and returns what that costs.
    qint64 stakeAtRandom(Stakes& stakes)
    {
        qint64 cost = 0;
        // One bit per spot; starting at 1 means at least one is staked. A choice of 5, binary 101,
        // stakes playerp and tiep.
        const int choice = random.bounded(1, 1 << kSpots.size());
        for (int spot = 0; spot < kSpots.size(); ++spot) {
            if (!(choice >> spot & 1))
                continue;
            const auto& [chip, value] = kChips[random.bounded(4)];
            game.play("tap " + chip + "\n tap " + kSpots[spot]);
            // Added rather than set, as the bonus spot may already hold a stake carried over from
            // the last round.
            stakes[kSpots[spot]] += value;
            cost += value;
        }
        return cost;
    }

    /// Deals, waits for the next round, and returns the cards that were shown.
    QStringList playRound()
    {
        game.play("tap deal\n run 4");
        QStringList shown;
        for (int second = 0; !game.shows("Round Started"); ++second) {
            if (second > 120)
                throw std::runtime_error("The round does not end");
            // Cards appear one by one and are cleared before the next round, so the fullest view
            // is the one to keep.
            if (const QStringList cards = game.cards(); cards.join("").size() > shown.join("").size())
                shown = cards;
            game.send("run 1");
        }
        if (game.controls().contains("accept"))
            game.send("tap accept"); // Closes an advert.
        game.send("run 1.1");
        return shown;
    }

    qint64 level() { return game.profile()["_level"].toString().toLongLong(); }

    PilotProcess game{
        {.options = {"--offline", "--seed", "7", "--tables", GetParam()},
         .stored = {
             {"_balance", "50000000"}, {"_level", "10"}, {"_willnotRate", "True"}, {"_levelProgres", "98"}}}};
    // Fixed seeds here and in the game let a failing round be played again.
    QRandomGenerator random{1};
};

} // namespace

TEST_P(BalanceJourney, EveryRoundAddsUp)
{
    game.reachHome();
    game.play("tap singleplayer\n run 0.3\n tap table1\n until 10 Round Started\n run 1.1");

    qint64 carried = 0;
    int carriedRounds = 0;
    for (int round = 0; round < 40; ++round) {
        qint64 expected = game.balance();
        qint64 paidLevel = level();
        // The carried stake counts towards the payout but was paid for earlier, so it is not taken
        // off again.
        Stakes stakes{{"bonus", carried}};
        expected -= stakeAtRandom(stakes);
        ASSERT_EQ(game.balance(), expected) << "after the bets of round " << round;

        const QStringList cards = playRound();
        const Rulebook::Outcome outcome = Rulebook::outcome(stakes, cards);
        expected += outcome.returned;
        while (paidLevel < level())
            expected += ++paidLevel * 3000 + 5000;
        ASSERT_EQ(game.balance(), expected) << "round " << round << ": " << cards.join(' ').toStdString();
        EXPECT_TRUE(game.shows("$" + QString::number(expected)));
        carried = outcome.carried;
        carriedRounds += carried > 0;
    }
    // Without a level gained and a stake carried, those parts of the sum would have gone untested.
    EXPECT_GT(level(), 10);
    EXPECT_GT(carriedRounds, 0);

    const qint64 balance = game.balance();
    game.killAndRestart();
    game.reachHome();
    EXPECT_EQ(game.balance(), balance);
}

INSTANTIATE_TEST_SUITE_P(Tables, BalanceJourney, testing::Values("3d", "2d"),
                         [](const auto& info) { return info.param.toStdString(); });
