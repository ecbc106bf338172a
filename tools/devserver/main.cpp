/*
 * Starts the development server: checks the command line, builds the engine, the socket lobby and
 * the web server from it, and runs Qt's event loop. A repeating timer drives the engine with
 * measured time, scaled by the chosen speed. A standard exception on the way there ends the
 * program with one line on stderr and exit code 1.
 */
#include "devserver/play/SocketLobby.h"
#include "devserver/web/WebServer.h"
#include "engine/Engine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

constexpr std::chrono::milliseconds kTick{5};

struct Options {
    QString data;
    quint16 restPort;
    quint16 socketPort;
    double speed;
    quint64 seed;
};

Options parseOptions(const QCoreApplication& application)
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString anySeed = QString::number(QRandomGenerator::system()->generate());
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the game's server on this machine.");
    parser.addHelpOption();
    parser.addOptions({{"data", "Folder of the database.", "DIR", dataFolder},
                       {"rest-port", "Port of the web API; 0 picks a free one.", "PORT", "8000"},
                       {"socket-port", "Port of the socket; 0 picks a free one.", "PORT", "6868"},
                       {"speed", "Runs the rounds N times as fast.", "N", "1"},
                       {"seed", "Seed of the cards and the bots.", "N", anySeed}});
    parser.process(application);

    // Each conversion reports into its own flag, so a port of 70000 is refused rather than read as
    // 0. `isnormal` also refuses a speed of 0, infinity or NaN, which all parse as numbers.
    std::array<bool, 4> valid{};
    Options options{parser.value("data"), parser.value("rest-port").toUShort(&valid[0]),
                    parser.value("socket-port").toUShort(&valid[1]),
                    parser.value("speed").toDouble(&valid[2]), parser.value("seed").toULongLong(&valid[3])};
    if (std::ranges::count(valid, false) > 0 || !std::isnormal(options.speed) || options.speed < 0)
        throw std::runtime_error(
            "a port is 0 to 65535, the speed is above 0, and the seed is a whole number");
    return options;
}

int serve(const Options& options)
{
    SystemClock clock;
    Engine engine(clock, options.seed);
    // The lobby is given the engine's root, so the engine is declared first and destroyed after
    // it.
    SocketLobby lobby(&engine.root(), options.socketPort);
    const WebServer web(options.data, options.restPort);

    QElapsedTimer sinceFrame;
    sinceFrame.start();
    QTimer frames;
    // Time is measured rather than assumed to be one tick, so a late frame loses none: 20 ms at
    // speed 2 becomes 0.04 s.
    frames.callOnTimeout(
        [&] { engine.runFrame(static_cast<double>(sinceFrame.restart()) / 1000 * options.speed); });
    frames.start(kTick);

    // Comes after both servers are built; without the flush, the line could stay in the buffer
    // when stdout is a pipe.
    std::printf("ready rest=%d socket=%d\n", web.port(), lobby.port());
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    try {
        return serve(parseOptions(application));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zendral-devserver: %s\n", error.what());
        return 1;
    }
}
