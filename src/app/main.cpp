/*
 * Prepares the process, builds the game and its window, and runs the event loop until a signal or
 * the engine asks to quit. The objects in play are locals that refer to earlier ones, so their
 * order matters: they are destroyed in reverse.
 */
#include "app/BuildConfiguration.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/GameWindow.h"
#include "app/TerminationSignal.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Heap.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>

#include <iostream>

namespace {

/// The largest 16:9 window that leaves some of the desktop free.
QSize startingSize()
{
    // With 1920 by 1040 available, 0.8 leaves 1536 by 832, and the height limits the window to
    // 1479 by 832.
    return QSize(16, 9).scaled(QGuiApplication::primaryScreen()->availableSize() * 0.8, Qt::KeepAspectRatio);
}

void play()
{
    const DesktopPlatform platform(buildConfiguration(),
                                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    SystemClock clock;
    Game game(clock, QRandomGenerator::system()->generate64());
    GameWindow window(game.engine(), startingSize(), Game::viewProperties());
    const FrameLoop loop(game.engine(), window);

    const TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::received, qApp, &QCoreApplication::quit);
    // Queued, so that quit runs from the event loop after the engine's emitting call has returned.
    QObject::connect(&game.engine(), &Engine::quitRequested, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    window.show();
    QGuiApplication::exec();
    // The event loop has ended, but the window and frame loop live until play returns.
    game.engine().quit();
}

} // namespace

int main(int argc, char** argv)
{
    keepHeapCompact();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("zendral");
    GameWindow::chooseSurfaceFormat(4);
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
