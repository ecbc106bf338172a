/*
 * Plays the real game by tapping its controls and stepping game time, so that a scenario need not
 * wait on the wall clock. Waiting is polling: clearWayTo() looks for a control and taps popups
 * away, and the stepper moves the game on between looks.
 */
#include "frames/BenchGame.h"

#include "app/OfflineScene3D.h"

bool clearWayTo(Screen& screen, const QString& control)
{
    if (screen.canTap(control))
        return true;
    for (const char* obstacle : {"ok", "no", "decline", "guest"}) {
        if (screen.canTap(obstacle))
            screen.tap(obstacle);
    }
    // False even if a tap has just cleared the way: the caller looks again after the next step.
    return false;
}

BenchGame::BenchGame()
{
    game.engine().runFrame(0);
    showFirstFrame(window);
    playUpTo("singleplayer");
    Stepper::draw(window);
}

void BenchGame::playUntil(const std::function<bool()>& isDone)
{
    if (!stepper.play(120, isDone))
        qFatal("The game is stuck in %s", qPrintable(game.engine().scenes().name()));
}

void BenchGame::playUpTo(const QString& control)
{
    playUntil([&] { return clearWayTo(screen, control); });
}

void BenchGame::stakeEverySpotAndDeal()
{
    stepper.play(1.5);
    for (const BetLine line : kBetLines) {
        playUpTo(betLineName(line));
        screen.tap(betLineName(line));
        stepper.step();
    }
    stepper.play(0.5);
    screen.tap("deal");
}

bool BenchGame::isRoundOver()
{
    // Call this only in OfflineScene3D; in any other scene the cast gives null.
    return qobject_cast<OfflineScene3D*>(game.engine().scenes().scene())->table.canPlaceBets;
}

double BenchGame::medianFrameUntil(const std::function<bool()>& isDone)
{
    QList<double> frames;
    while (!isDone()) {
        frames.append(millisecondsFor([this] {
            stepper.step();
            Stepper::draw(window);
        }));
    }
    return median(frames);
}
