#include "journeys/Processes.h"

#include <QMap>
#include <QRandomGenerator>
#include <gtest/gtest.h>

// The payouts are worked out here from the cards on the screen, with nothing of the game's own.

namespace {

using Stakes = QMap<QString, qint64>;

const QStringList kSpots{"playerp", "bankerp", "tiep", "pairp", "pairb", "quick", "bonus"};
const QList<std::pair<QString, qint64>> kChips{
    {"chipLow", 10'000}, {"chipMid", 20'000}, {"chipHigh", 50'000}, {"chip777", 100'000}};

int points(const QStringList& cards)
{
    int sum = 0;
    for (const QString& card : cards)
        sum += card.mid(1).toInt();
    return sum % 10;
}

struct Outcome {
    qint64 paid = 0;
    qint64 carried = 0;
};

Outcome workOut(const QStringList& cards, const Stakes& stakes)
{
    const int player = points(cards.mid(0, 3));
    const int banker = points(cards.mid(3, 3));
    const int sum = player + banker;
    Outcome outcome;
    const auto pay = [&](const QString& spot, bool wins, int odds) {
        outcome.paid += wins ? stakes[spot] * (odds + 1) : 0;
    };
    pay("playerp", player > banker, 1);
    pay("bankerp", banker > player, 1);
    pay("tiep", player == banker, 8);
    pay("pairp", cards[0].mid(1) == cards[1].mid(1), 11);
    pay("pairb", cards[3].mid(1) == cards[4].mid(1), 11);
    pay("quick", sum <= 3 || sum >= 15, sum == 0 ? 50 : sum == 18 ? 25 : 1);

    if (player == banker || stakes["playerp"] + stakes["bankerp"] == 0) {
        outcome.carried = stakes["bonus"];
    } else if (stakes[player > banker ? "playerp" : "bankerp"] > 0) {
        const QMap<int, int> byMargin{{4, 1}, {5, 2}, {6, 4}, {7, 6}, {8, 10}, {9, 30}};
        const bool natural = points(cards.mid(player > banker ? 0 : 3, 2)) >= 8;
        const int odds = natural ? 1 : byMargin.value(qAbs(player - banker));
        pay("bonus", odds > 0, odds);
    }
    return outcome;
}

class BalanceJourney : public testing::TestWithParam<QString> {
protected:
    /// Stakes a random chip on each of a random choice of spots, and returns what that costs.
    qint64 stakeAtRandom(Stakes& stakes)
    {
        qint64 cost = 0;
        const int choice = random.bounded(1, 1 << kSpots.size());
        for (int spot = 0; spot < kSpots.size(); ++spot) {
            if (!(choice >> spot & 1))
                continue;
            const auto& [chip, value] = kChips[random.bounded(4)];
            game.play("tap " + chip + "\n tap " + kSpots[spot]);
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
        Stakes stakes{{"bonus", carried}};
        expected -= stakeAtRandom(stakes);
        ASSERT_EQ(game.balance(), expected) << "after the bets of round " << round;

        const QStringList cards = playRound();
        const Outcome outcome = workOut(cards, stakes);
        expected += outcome.paid;
        while (paidLevel < level())
            expected += ++paidLevel * 3000 + 5000;
        ASSERT_EQ(game.balance(), expected) << "round " << round << ": " << cards.join(' ').toStdString();
        EXPECT_TRUE(game.shows("$" + QString::number(expected)));
        carried = outcome.carried;
        carriedRounds += carried > 0;
    }
    EXPECT_GT(level(), 10);
    EXPECT_GT(carriedRounds, 0);

    const qint64 balance = game.balance();
    game.killAndRestart();
    game.reachHome();
    EXPECT_EQ(game.balance(), balance);
}

INSTANTIATE_TEST_SUITE_P(Tables, BalanceJourney, testing::Values("3d", "2d"),
                         [](const auto& info) { return info.param.toStdString(); });
