/*
 * Checks how the settings file is loaded and saved, and how the platform keeps a second game off
 * the same profile through a lock beside it. The tests look at the disk itself and read saved
 * values back through a fresh SettingsFile, so that nothing held in memory can hide a failed
 * write. SmallDisk mounts a tiny file system to run out of room for real, and one lock test moves
 * a child process into namespaces of its own. Both need root and skip themselves without it.
 */
#include "platform/desktop/SettingsFile.h"

#include "platform/desktop/DesktopPlatform.h"

#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct SettingsOnDisk : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("settings.json");

    // Static, as contents() is, so that code outside this fixture can use it. The file is flushed
    // and closed when it goes out of scope.
    static void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray contents(const QString& name)
    {
        QFile file(name);
        // The word stands for a file that cannot be opened, which keeps it apart from an empty
        // one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "missing";
    }
};

/// Collects the warnings written while it lives.
class Warnings {
public:
    // Qt has one message handler for the whole process, so while this lives other kinds of message
    // are dropped instead of being passed on. Two of these should not overlap, as the first to go
    // clears the lines of both.
    Warnings() { previous_ = qInstallMessageHandler(collect); }
    ~Warnings()
    {
        qInstallMessageHandler(previous_);
        lines().clear();
    }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    // Shared by the whole process, because Qt's handler is a plain function pointer that cannot
    // carry an object.
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> collected;
        return collected;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
    {
        if (type == QtWarningMsg)
            lines().push_back(message.toStdString());
    }

    QtMessageHandler previous_ = nullptr;
};

/// A file system of a few pages, which fills for real.
struct SmallDisk : testing::Test {
    QTemporaryDir mountPoint;
    QString folder = mountPoint.path();
    QString filler = mountPoint.filePath("filler");
    bool mounted = false;

    void SetUp() override
    {
        // 64 KiB is sixteen pages of 4,096 bytes. The flag keeps TearDown(), which runs after a
        // skip too, from unmounting what was not mounted.
        mounted = mount("tmpfs", qPrintable(folder), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
        if (!mounted)
            GTEST_SKIP() << "No small disk could be mounted (" << std::strerror(errno)
                         << "); these tests need to run as root";
    }

    void TearDown() override
    {
        if (mounted)
            umount2(qPrintable(folder), MNT_DETACH);
    }

    void fill() const
    {
        QFile file(filler);
        // Unbuffered, so that each write reaches the disk and reports its failure; a buffer would
        // accept pages for which there is no room.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (file.write(page) == page.size()) {
        }
    }

    void makeRoom() const { QFile::remove(filler); }

    // Hidden files count as well, so that a temporary file left behind would show up.
    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(SmallDisk, ASaveThatDoesNotFitLeavesThePreviousFileAndIsLoggedAndTheNextMakesItUp)
{
    const QString path = folder + "/settings.json";
    SettingsFile settings(path);
    settings.setText("_balance", "12345");
    settings.save();
    const QByteArray previous = SettingsOnDisk::contents(path);

    fill();
    const Warnings warnings;
    // A profile's worth, which the file's buffer holds whole: only its flush meets the full disk.
    for (int key = 0; key < 60; ++key)
        settings.setText(QString::number(key), "a text as long as most of a profile's");
    settings.setText("_balance", "0");
    settings.save();
    EXPECT_EQ(SettingsOnDisk::contents(path), previous);
    // A fresh object reads what is on the disk, while the first one still holds the 0 that it
    // could not save.
    EXPECT_EQ(SettingsFile(path).text("_balance"), "12345");
    EXPECT_THAT(files(), testing::UnorderedElementsAre("settings.json", "filler"));
    EXPECT_THAT(Warnings::lines(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(path.toStdString()),
                                                                       testing::HasSubstr("No space left"))));

    makeRoom();
    // Nothing was set since the failed save. As unchanged settings are not written, this works
    // only if the failure left them marked as unsaved.
    settings.save();
    EXPECT_EQ(SettingsFile(path).text("_balance"), "0");
}

TEST_F(SmallDisk, ALockThatCannotBeWrittenIsToldOf)
{
    const std::string lockPath = QDir(folder).filePath("settings.lock").toStdString();
    {
        fill();
        const Warnings warnings;
        // Built and destroyed within the statement. That it does not throw is part of the test: a
        // lock that cannot be written gives a warning, not a refusal to start.
        DesktopPlatform({}, folder);
        EXPECT_THAT(Warnings::lines(), testing::Contains(testing::HasSubstr(lockPath)));
    }
    {
        // Where nothing can be written, no second game can save either.
        makeRoom();
        ASSERT_EQ(mount(nullptr, qPrintable(folder), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        const Warnings warnings;
        DesktopPlatform({}, folder);
        EXPECT_THAT(Warnings::lines(), testing::Contains(testing::HasSubstr(lockPath)));
    }
}

TEST_F(SettingsOnDisk, KeepTextsAndIntegersApartAndIgnoreAllElse)
{
    // The huge number is 2^32, one more than 32 bits can hold.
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
    // The odd spacing is the witness: writing the same value again would lay the file out
    // differently.
    const QByteArray handWritten = R"({ "a" : "1" })";
    put(path, handWritten);
    SettingsFile settings(path);
    settings.setText("a", "1");
    settings.save();
    EXPECT_EQ(contents(path), handWritten);
}

TEST_F(SettingsOnDisk, AnUnreadableFileIsSetAsideAndNeverOverwritten)
{
    // The first is cut off in the middle of a text; the second is valid JSON, but an array and not
    // an object.
    for (const char* damaged : {"{\"_balance\": \"12", "[]"}) {
        put(path, damaged);
        SettingsFile settings(path);
        settings.setText("a", "1");
        settings.save();
    }
    EXPECT_EQ(contents(path + ".unreadable"), "{\"_balance\": \"12");
    // The first name was taken by the round before, so the second file gets a number and both
    // survive.
    EXPECT_EQ(contents(path + ".unreadable2"), "[]");
    EXPECT_EQ(SettingsFile(path).text("a"), "1");
}

TEST_F(SettingsOnDisk, AFileLargerThanAnyProfileIsNeitherReadNorWritten)
{
    const auto profileOfSize = [](qint64 size) {
        const QByteArray frame = R"({"a": ""})";
        // The frame is 9 bytes long and position 7 lies between its last two quotes, so the filler
        // becomes the value. For a size of 100 that is 91 filler bytes, which is why the text
        // below is 9 short of the limit.
        return QByteArray(frame).insert(7, QByteArray(size - frame.size(), 'x'));
    };
    put(path, profileOfSize(SettingsFile::kLargestFile));
    EXPECT_EQ(SettingsFile(path).text("a").size(), SettingsFile::kLargestFile - 9);

    const QByteArray tooLarge = profileOfSize(SettingsFile::kLargestFile + 1);
    put(path, tooLarge);
    EXPECT_EQ(SettingsFile(path).text("a").size(), 0);
    EXPECT_EQ(contents(path + ".unreadable").size(), tooLarge.size());

    const Warnings warnings;
    SettingsFile settings(path);
    settings.setText("a", "1");
    settings.save();
    // The text alone fills the limit, so with the JSON around it the file would go past it.
    settings.setText("a", QString(SettingsFile::kLargestFile, 'x'));
    settings.save();
    // Shortened so that a failure does not print millions of characters.
    EXPECT_EQ(SettingsFile(path).text("a").left(10), "1");
    EXPECT_THAT(Warnings::lines(), testing::ElementsAre(testing::HasSubstr("too large")));
}

TEST_F(SettingsOnDisk, AFailedSaveIsMadeUpByTheNext)
{
    // The folder does not exist yet, so the first save has nowhere to write.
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
    // Taken in this same process, which is enough, since a second QLockFile on the path is refused
    // while the first holds it.
    QLockFile otherGame(folder.filePath("settings.lock"));
    ASSERT_TRUE(otherGame.tryLock());
    EXPECT_THAT([&] { DesktopPlatform({}, folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

/// Takes the lock in a process that is told it runs on another machine, of that host name, and ends
/// without giving the lock up. Returns whether it could.
bool leaveLockOfAnotherMachine(const QString& lockPath, const QByteArray& host)
{
    const QTemporaryDir machine;
    const QString machineId = machine.filePath("machine-id");
    SettingsOnDisk::put(machineId, "0123456789abcdef0123456789abcdef\n");
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: sethostname() runs only after unshare() has given the child its own
        // host name, or it would rename the real machine. Making the mounts private keeps the ones
        // below from spreading back to the parent.
        bool moved = unshare(CLONE_NEWUTS | CLONE_NEWNS) == 0 &&
                     sethostname(host.constData(), host.size()) == 0 &&
                     mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        int ids = 0;
        for (const char* id : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            // A bind mount needs an existing target. If neither file is there, ids stays 0 and the
            // child reports failure, as its identity was not changed.
            if (QFile::exists(id)) {
                moved = moved && mount(qPrintable(machineId), id, nullptr, MS_BIND, nullptr) == 0;
                ++ids;
            }
        }
        QLockFile lock(lockPath);
        // Leaves without running destructors, so the lock file stays behind as after a crash, and
        // the parent keeps its temporary folder.
        _exit(moved && ids > 0 && lock.tryLock() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SettingsOnDisk, ALockThatNoGameOfThisMachineHoldsNamesTheFileToRemove)
{
    const QString lockPath = folder.filePath("settings.lock");
    const auto refusal = [&](const QString& owner) {
        return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
            testing::HasSubstr(owner.toStdString()), testing::HasSubstr("remove " + lockPath.toStdString())));
    };

    put(lockPath, "");
    EXPECT_THAT([&] { DesktopPlatform({}, folder.path()); }, refusal("unknown game"));

    // The second round uses this machine's own host name with a foreign machine id, so that the
    // name alone cannot pass the lock off as a local one.
    for (const QString& host : {QString("far-away"), QSysInfo::machineHostName()}) {
        // A lock left by the step before would keep the child from taking it.
        QFile::remove(lockPath);
        if (!leaveLockOfAnotherMachine(lockPath, host.toUtf8()))
            GTEST_SKIP() << "No process could be moved to another machine; this test needs to run as root";
        EXPECT_THAT([&] { DesktopPlatform({}, folder.path()); }, refusal("on " + host)) << host.toStdString();
    }
}

} // namespace
