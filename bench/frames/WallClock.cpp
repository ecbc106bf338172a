/*
 * Runs the game on the wall clock, with FrameLoop in place of the stepper, to time the first frame
 * and to count the frames of an idle home screen. Everything happens while an event loop runs, so
 * waiting means letRun(), never a sleep.
 */
#include "app/FrameLoop.h"
#include "frames/BenchDesktop.h"
#include "frames/BenchGame.h"
#include "frames/Scenarios.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

/// The game as its own main function puts it together.
struct LiveGame {
    // Members are made in this order: the platform has to exist before the game that runs on it,
    // and the window before its loop.
    BenchDesktop desktop;
    SystemClock clock;
    Game game{clock, 1};
    GameWindow window{game.engine(), kWindowSize, Game::viewProperties()};
    FrameLoop loop{game.engine(), window};
};

void letRun(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void awaitHomeScreen(Screen screen)
{
    const QDeadlineTimer deadline(60s);
    while (!clearWayTo(screen, "singleplayer")) {
        if (deadline.hasExpired())
            qFatal("The home screen did not come");
        // Gives the game time to act on a tap before the next look.
        letRun(250ms);
    }
}

} // namespace

void measureFirstFrame()
{
    LiveGame live;
    showFirstFrame(live.window);
    report("first.start", millisecondsSinceLaunch());
}

void measureIdleHome()
{
    constexpr auto kWatched = 15s;

    LiveGame live;
    showFirstFrame(live.window);
    awaitHomeScreen(Screen(live.window));
    letRun(3s); // for the last tap's animations to end

    int drawn = 0;
    const QObject watcher;
    QObject::connect(&live.window, &QQuickWindow::frameSwapped, &watcher, [&drawn] { ++drawn; });
    letRun(kWatched);
    report("idle.drawn", drawn);
    report("idle.seconds", kWatched.count());
}
