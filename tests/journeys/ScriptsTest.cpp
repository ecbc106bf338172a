/*
 * Turns every journey file in the script directory into a test of its own. Lines that begin with
 * "#!" set up the server, the game's options and its stored settings, and then the whole script is
 * played in one game.
 */
#include "journeys/Processes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> scriptNames()
{
    std::vector<std::string> names;
    for (const QFileInfo& script : QDir(ZENDRAL_JOURNEY_DIR).entryInfoList({"*.journey"}))
        names.push_back(script.baseName().toStdString());
    return names;
}

/// The arguments of every line that begins with "#! <directive>".
QList<QStringList> directives(const QString& script, const QString& directive)
{
    QList<QStringList> found;
    for (const QString& line : script.split('\n')) {
        if (const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            words.mid(0, 2) == QStringList{"#!", directive})
            found.append(words.mid(2));
    }
    return found;
}

class Script : public testing::TestWithParam<std::string> {};

TEST_P(Script, Plays)
{
    QFile file(ZENDRAL_JOURNEY_DIR "/" + QString::fromStdString(GetParam()) + ".journey");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(file.readAll());

    PilotProcess::Setup setup;
    std::optional<DevServerProcess> server;
    // Without a server line the game has no server. Of several, the last one replaces those before
    // it.
    for (const QStringList& options : directives(script, "server"))
        setup.server = &server.emplace(options);
    for (const QStringList& options : directives(script, "options"))
        setup.options += options;
    // "#! stored _name Big Ben" stores "Big Ben" under _name.
    for (const QStringList& entry : directives(script, "stored"))
        setup.stored.insert(entry.value(0), entry.mid(1).join(' '));

    // The game quits at the end of this statement, while the server is still running.
    PilotProcess(setup).play(script);
}

// Test names may not contain dashes, so two-friends becomes two_friends.
INSTANTIATE_TEST_SUITE_P(Journeys, Script, testing::ValuesIn(scriptNames()), [](const auto& script) {
    return QString::fromStdString(script.param).replace('-', '_').toStdString();
});

} // namespace
