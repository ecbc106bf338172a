/*
 * Declares the command line's options with their defaults, converts the values and then checks
 * them together. Text that cannot be converted becomes zero or an invalid value, which the check
 * at the end turns into the help text and a failing exit.
 */
#include "pilot/Options.h"

#include <QCommandLineParser>

Options Options::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Zendral Baccarat from commands on standard input.");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Folder of settings.json; by default a temporary one.", "DIR"},
        {"seed", "Seed of the random source.", "N", "1"},
        {"now", "The device's local time at start.", "TIME", "2026-03-02T18:00:00"},
        {"rest-port", "The web server's port on this machine.", "PORT", "8000"},
        {"socket-port", "The game server's port on this machine.", "PORT", "6868"},
        {"size", "Window size.", "WxH", "1280x720"},
        {"tables", "The tables that the lobbies load: 3d or 2d.", "KIND", "3d"},
        {"offline", "The network starts unreachable."},
    });
    parser.process(arguments);

    // A failed conversion gives 0, which is also a valid seed, so the seed needs a flag of its
    // own.
    bool seedIsNumber = false;
    const QString size = parser.value("size");
    const QString tables = parser.value("tables").toLower();
    Options options{.dataFolder = parser.value("data"),
                    .seed = parser.value("seed").toULongLong(&seedIsNumber),
                    .now = QDateTime::fromString(parser.value("now"), Qt::ISODate),
                    .restPort = parser.value("rest-port").toUShort(),
                    .socketPort = parser.value("socket-port").toUShort(),
                    .size = {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()},
                    .use2DTables = tables == "2d",
                    .offline = parser.isSet("offline")};
    // `toUShort` gives 0 for 70000 as well as for text, so one test covers both. A size of "1280"
    // has no height, becomes 1280 by 0 and counts as empty.
    if (!seedIsNumber || !options.now.isValid() || options.restPort == 0 || options.socketPort == 0 ||
        options.size.isEmpty() || (tables != "2d" && tables != "3d"))
        parser.showHelp(EXIT_FAILURE);
    return options;
}
