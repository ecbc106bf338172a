/*
 * Plays a game against a development server with random taps, pauses, network losses and time
 * skips, and checks at intervals that the player can still get home. Before each action the monkey
 * looks at the screen, and it picks its tap from the controls found there. One seed goes to the
 * server, the game and the monkey alike. The game throws on a failure, which ends the test, except
 * where a command is merely attempted.
 */
#include "engine/Random.h"
#include "journeys/Processes.h"
#include "support/LongRun.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

/// A player who taps whatever can be tapped, on a device that misbehaves.
class Monkey {
public:
    Monkey(PilotProcess& game, int seed) : game_(game), random_(seed) {}

    void act()
    {
        look();
        ++actionsByScene[scene_];
        // Of 100 rolls, 66 tap, 22 let time run, 3 go back, 2 pause or resume, 3 switch the
        // network, 1 skips time and 3 type. With nothing to tap, a roll of 40 falls through to the
        // run.
        const qint64 roll = random_.range(0, 100);
        if (roll < 66 && !controls_.isEmpty())
            game_.attempt("tap " + anyControl());
        else if (roll < 88)
            game_.send("run " + anyOf({"0.1", "0.3", "0.3", "1", "1", "3", "8"}));
        else if (roll < 91)
            game_.send("back");
        else if (roll < 93)
            game_.send(anyOf({"pause", "resume"}));
        else if (roll < 96)
            game_.send(anyOf({"network off", "network on", "network on", "network on", "network on"}));
        else if (roll < 97)
            game_.send("skip " + anyOf({"-90000", "60", "7300", "86400", "40000000"}));
        else
            game_.attempt("type " +
                          anyOf({"", "Mara", "1001", "<b>bold</b> %1 and more", QString(300, 'W')}));
    }

    /// Takes the ways out that each screen offers. Returns whether they led to the home screen.
    bool findsTheWayHome()
    {
        // The random actions may have left the game paused or offline, where no way out would
        // work.
        game_.play("resume\n network on");
        for (int step = 0; step < 200; ++step) {
            look();
            // The control is the sign, not the scene's name, because a dialog may still cover the
            // home screen.
            if (controls_.contains("singleplayer"))
                return true;
            game_.attempt("tap " + wayOut());
            game_.send("run 0.5");
        }
        return false;
    }

    QMap<QString, int> actionsByScene;

private:
    QString anyOf(const QStringList& choices) { return choices.at(random_.range(0, choices.size())); }

    void look()
    {
        const QJsonObject screen = game_.send("look");
        scene_ = screen["scene"].toString();
        controls_.clear();
        for (const auto& control : screen["controls"].toArray())
            controls_.append(control.toObject().value("name").toString());
        // A yes here would quit the game in the middle of the test.
        if (scene_ == "HomeScene" && screen["texts"].toArray().contains("Are you sure you want to exit?"))
            controls_.removeAll("yes");
    }

    /// Leans towards the tables, where the most can go wrong.
    QString anyControl()
    {
        QStringList choices = controls_;
        // Three extra copies raise the odds: if room0 is the one listed entry among ten controls,
        // it gets 4 chances in 13.
        for (const char* entry : {"singleplayer", "multiplayer", "tournment", "room0", "no"}) {
            if (controls_.contains(entry))
                choices += QStringList(3, entry);
        }
        return anyOf(choices);
    }

    QString wayOut()
    {
        // The order matters: answers to dialogs come before leaving the screen. At home a question
        // is declined, since yes might quit, while elsewhere yes confirms leaving.
        for (const char* exit :
             {"ok", "guest", "decline", scene_ == "HomeScene" ? "no" : "yes", "back", "exit"}) {
            if (controls_.contains(exit))
                return exit;
        }
        // With no controls this gives an empty name. The tap then fails without harm, and the run
        // that follows gives the screen time to change.
        return controls_.isEmpty() ? QString() : anyOf(controls_);
    }

    PilotProcess& game_;
    RandomSource random_;
    QString scene_;
    QStringList controls_;
};

class RandomPlay : public testing::TestWithParam<const char*> {};

TEST_P(RandomPlay, NeverCrashesWarnsOrTrapsThePlayer)
{
    constexpr int actionsInAStretch = 200;
    const int seed = LongRun::seed();
    const DevServerProcess server({"--speed", "40", "--seed", QString::number(seed)});
    PilotProcess game({.server = &server,
                       .options = {"--tables", GetParam(), "--seed", QString::number(seed)},
                       .stored = {{"_level", "60"}, {"_balance", "50000000"}}});
    game.send("speed 40");
    game.reachHome();

    Monkey monkey(game, seed);
    for (int action = 1; action <= LongRun::length(600); ++action) {
        monkey.act();
        // With 600 actions the check comes after 200, 400 and 600. Actions after the last full
        // stretch are not followed by one.
        if (action % actionsInAStretch == 0) {
            ASSERT_TRUE(monkey.findsTheWayHome())
                << "trapped after " << action << " actions at: " << game.texts().join(" | ").toStdString();
        }
    }
    for (const auto& [scene, actions] : monkey.actionsByScene.asKeyValueRange())
        std::cout << actions << " actions in " << scene.toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Tables, RandomPlay, testing::Values("3d", "2d"),
                         [](const auto& kind) { return kind.param; });

} // namespace
