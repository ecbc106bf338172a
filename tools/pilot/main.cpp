/*
 * Plays a script from standard input against the real game and window, with one command per line
 * and one line of compact JSON per answer. Logs go to standard error, so they never mix with the
 * answers. No Qt event loop is started here: the loop over the input drives everything through the
 * pilot. The exit code tells of failure if the pilot failed, QML warned or a runtime error was
 * thrown.
 */
#include "app/BuildConfiguration.h"
#include "app/Game.h"
#include "app/GameWindow.h"
#include "pilot/Options.h"
#include "pilot/Pilot.h"
#include "pilot/SwitchedNetwork.h"
#include "platform/Device.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Heap.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <atomic>
#include <iostream>

namespace {

// Atomic because Qt calls the message handler on whichever thread logs.
std::atomic<bool> qmlWarned = false;

/// A warning of a QML file, or one of the QML engine about the views, such as a component that is not ready.
bool isFromQml(const QMessageLogContext& context, const QString& line, const QString& message)
{
    return line.contains(".qml") || QByteArray(context.file).endsWith(".qml") || message.startsWith("QQml") ||
           QByteArray(context.category).startsWith("qt.qml");
}

void logAndWatchForQml(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString line = qFormatLogMessage(type, context, message);
    // Both mild types are named because QtInfoMsg has the highest number in the enum, so a
    // comparison by order would count it as severe.
    if (isFromQml(context, line, message) && type != QtDebugMsg && type != QtInfoMsg)
        qmlWarned = true;
    std::cerr << line.toStdString() << '\n';
}

// Must run before the application object is built, which is when Qt picks its platform plugin.
void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The other render loops drive animations by the display.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(logAndWatchForQml);
}

/// Addresses are reported as events, and open nowhere.
class NoBrowser : public Browser {
    void launch(const QUrl& /*address*/) override {}
};

bool playScript(const Options& options, const QString& dataFolder)
{
    DesktopPlatform platform(buildConfiguration(), dataFolder);
    platform.config.useLocalServer(options.restPort, options.socketPort);
    platform.config.use2DTables = options.use2DTables;
    platform.browser = std::make_unique<NoBrowser>();
    platform.network = std::make_unique<SwitchedNetwork>();
    // The platform owns the network. This reference lets the pilot switch it during the script,
    // and holds as long as the platform keeps that object.
    auto& network = static_cast<SwitchedNetwork&>(*platform.network);
    network.reachable = !options.offline;

    // The locals below refer to those above and are destroyed in reverse, so the pilot and window
    // go before the game, and the game before its clock and platform.
    ManualClock clock(options.now);
    Game game(clock, options.seed);
    GameWindow window(game.engine(), options.size, Game::viewProperties());
    Pilot pilot(game.engine(), window, clock, network);
    window.show();

    for (std::string input; std::getline(std::cin, input);) {
        const QString line = QString::fromStdString(input).trimmed();
        // Blank lines and comments get no answer, so a caller must not wait for one.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // `std::endl` flushes, without which a caller on a pipe could wait for an answer still in
        // the buffer.
        std::cout << QJsonDocument(pilot.answer(line)).toJson(QJsonDocument::Compact).toStdString()
                  << std::endl;
        if (pilot.hasQuit())
            break;
    }
    // Reached after a quit command and at the end of the input alike.
    game.engine().quit();
    return !pilot.hasFailed();
}

} // namespace

int main(int argc, char** argv)
{
    keepHeapCompact();
    prepareEnvironment();
    const QGuiApplication application(argc, argv);
    GameWindow::chooseSurfaceFormat(4);
    const Options options = Options::parse(QCoreApplication::arguments());
    // Outlives `playScript`, so the folder is removed only after the platform that uses it is
    // gone.
    const QTemporaryDir temporary;
    try {
        const bool succeeded =
            playScript(options, options.dataFolder.isEmpty() ? temporary.path() : options.dataFolder);
        // `qmlWarned` is read after `playScript` returns, so warnings from tearing down the views
        // count too.
        return succeeded && !qmlWarned ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
