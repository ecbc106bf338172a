#include "frames/BenchGame.h"

BenchGame::BenchGame()
{
    game.engine().runFrame(0);
    showFirstFrame(window);
    playUntil([this] {
        for (const char* obstacle : {"ok", "guest"}) {
            if (screen.canTap(obstacle))
                screen.tap(obstacle);
        }
        return screen.canTap("singleplayer");
    });
    Stepper::draw(window);
}

void BenchGame::playUntil(const std::function<bool()>& isDone)
{
    if (!stepper.play(120, isDone))
        qFatal("The game is stuck in %s", qPrintable(game.engine().scenes().name()));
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
