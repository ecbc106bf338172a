#include "platform/desktop/SettingsFile.h"

#include "platform/desktop/DesktopPlatform.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SettingsOnDisk : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("settings.json");

    static void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray contents(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "missing";
    }
};

TEST_F(SettingsOnDisk, KeepTextsAndIntegersApartAndIgnoreAllElse)
{
    put(path, R"({"text": "7", "fraction": 1.5, "huge": 4294967296, "list": [1]})");
    SettingsFile first(path);
    first.setInteger("integer", 7);
    first.save();

    const SettingsFile second(path);
    EXPECT_EQ(second.text("text"), "7");
    EXPECT_EQ(second.integer("integer"), 7);
    for (const char* key : {"text", "fraction", "huge", "list"})
        EXPECT_EQ(second.integer(key, -1), -1) << key;
}

TEST_F(SettingsOnDisk, AreWrittenOnlyWhenChanged)
{
    const QByteArray handWritten = R"({ "a" : "1" })";
    put(path, handWritten);
    SettingsFile settings(path);
    settings.setText("a", "1");
    settings.save();
    EXPECT_EQ(contents(path), handWritten);
}

TEST_F(SettingsOnDisk, AnUnreadableFileIsSetAsideAndNeverOverwritten)
{
    for (const char* damaged : {"{\"_balance\": \"12", "[]"}) {
        put(path, damaged);
        SettingsFile settings(path);
        settings.setText("a", "1");
        settings.save();
    }
    EXPECT_EQ(contents(path + ".unreadable"), "{\"_balance\": \"12");
    EXPECT_EQ(contents(path + ".unreadable2"), "[]");
    EXPECT_EQ(SettingsFile(path).text("a"), "1");
}

TEST_F(SettingsOnDisk, AFailedSaveIsMadeUpByTheNext)
{
    const QString nested = folder.filePath("later/settings.json");
    SettingsFile settings(nested);
    settings.setText("a", "1");
    settings.save();

    QDir(folder.path()).mkdir("later");
    settings.save();
    EXPECT_EQ(SettingsFile(nested).text("a"), "1");
}

TEST_F(SettingsOnDisk, ASecondGameIsKeptOffTheProfile)
{
    QLockFile otherGame(folder.filePath("settings.lock"));
    ASSERT_TRUE(otherGame.tryLock());
    EXPECT_THAT([&] { DesktopPlatform({}, folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

constexpr int kKeyCount = 67;

/// Long enough that a save takes several writes.
QString textOfState(int state)
{
    return QString::number(state).leftJustified(500, '.');
}

/// Saves one state after another, in which every key carries the state's number.
[[noreturn]] void saveUntilKilled(const QString& path, int toParent)
{
    SettingsFile settings(path);
    for (int state = settings.integer("state") + 1;; ++state) {
        settings.setInteger("state", state);
        for (int key = 0; key < kKeyCount; ++key)
            settings.setText(QString::number(key), textOfState(state));
        settings.save();
        if (write(toParent, &state, sizeof state) < 0)
            _exit(1);
    }
}

/// Returns the last state that the process reported as saved.
int killWhileSaving(const QString& path, useconds_t delay)
{
    std::array<int, 2> pipeEnds{};
    const pid_t child = pipe(pipeEnds.data()) == 0 ? fork() : -1;
    if (child < 0)
        throw std::runtime_error("No process could be started");
    if (child == 0)
        saveUntilKilled(path, pipeEnds[1]);
    close(pipeEnds[1]);

    int saved = 0;
    const auto readReport = [&] { return read(pipeEnds[0], &saved, sizeof saved) > 0; };
    readReport();
    usleep(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (readReport()) {
    }
    close(pipeEnds[0]);
    return saved;
}

TEST_F(SettingsOnDisk, LoadAsOneWholeStateWheneverTheSavingProcessIsKilled)
{
    std::mt19937 chance(1);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int reported = killWhileSaving(path, chance() % 5000);

        const SettingsFile settings(path);
        const int state = settings.integer("state");
        ASSERT_GT(state, attempt);
        ASSERT_THAT(state, testing::AnyOf(reported, reported + 1));
        for (int key = 0; key < kKeyCount; ++key)
            ASSERT_EQ(settings.text(QString::number(key)), textOfState(state));
    }
}

} // namespace
