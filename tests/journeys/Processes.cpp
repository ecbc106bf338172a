#include "journeys/Processes.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

constexpr int kPatienceMilliseconds = 300'000;

[[noreturn]] void fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

QString neighbour(const QString& program)
{
    return QCoreApplication::applicationDirPath() + '/' + program;
}

QByteArray readLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kPatienceMilliseconds))
            fail(process.program() + " did not answer: " + process.errorString());
    }
    return process.readLine();
}

QStringList stringsOf(const QJsonValue& list)
{
    return list.toVariant().toStringList();
}

} // namespace

DevServerProcess::DevServerProcess(QStringList options, int files) : options_(std::move(options))
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Its memory is measured, so a sanitizer holds little of what it frees.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList sanitizer{environment.value("ASAN_OPTIONS"), "quarantine_size_mb=16"};
    environment.insert("ASAN_OPTIONS", sanitizer.join(':'));
    process_.setProcessEnvironment(environment);
    process_.setChildProcessModifier([files] {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min<rlim_t>(files, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    });
    start();
}

qint64 DevServerProcess::residentBytes() const
{
    QFile status(QString("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly))
        fail("the server is gone");
    const auto kilobytes = QRegularExpression(R"(VmRSS:\s*(\d+) kB)").match(status.readAll());
    if (!kilobytes.hasMatch())
        fail("the server has no resident memory");
    return kilobytes.captured(1).toLongLong() * 1024;
}

void DevServerProcess::start()
{
    const QStringList place{"--data",        data_.path(),
                            "--rest-port",   QString::number(restPort_),
                            "--socket-port", QString::number(socketPort_)};
    process_.start(neighbour("zendral-devserver"), place + options_);
    const auto ready = QRegularExpression(R"(rest=(\d+) socket=(\d+))").match(readLine(process_));
    if (!ready.hasMatch())
        fail("the server did not name its ports");
    restPort_ = ready.captured(1).toInt();
    socketPort_ = ready.captured(2).toInt();
}

void DevServerProcess::kill()
{
    process_.kill();
    process_.waitForFinished();
}

void DevServerProcess::freeze()
{
    ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
}

PilotProcess::PilotProcess(Setup setup) : setup_(std::move(setup))
{
    if (!setup_.stored.isEmpty()) {
        QFile settings(data_.filePath("settings.json"));
        if (!settings.open(QIODevice::WriteOnly))
            fail(settings.errorString());
        settings.write(QJsonDocument(setup_.stored).toJson());
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DISPLAY");
    // Stored times carry the zone's offset.
    environment.insert("TZ", "UTC");
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start();
}

PilotProcess::~PilotProcess()
{
    quit();
}

void PilotProcess::start()
{
    constexpr int closedPort = 1;
    const DevServerProcess* server = setup_.server;
    const int serverPort = server ? server->socketPort() : closedPort;
    const int socketPort = setup_.socketPort != 0 ? setup_.socketPort : serverPort;
    const QStringList place{"--data",        data_.path(),
                            "--rest-port",   QString::number(server ? server->restPort() : closedPort),
                            "--socket-port", QString::number(socketPort)};
    process_.start(neighbour("zendral-pilot"), place + setup_.options);
}

void PilotProcess::quit()
{
    process_.closeWriteChannel();
    process_.waitForFinished(kPatienceMilliseconds);
    process_.readAll();
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit) << "the game crashed";
    EXPECT_EQ(process_.exitCode(), 0) << "QML warned, or a sanitizer did";
}

void PilotProcess::restart()
{
    quit();
    start();
}

void PilotProcess::killAndRestart()
{
    process_.kill();
    process_.waitForFinished();
    start();
}

QJsonObject PilotProcess::attempt(const QString& command)
{
    process_.write("try " + command.toUtf8() + '\n');
    return QJsonDocument::fromJson(readLine(process_)).object();
}

QJsonObject PilotProcess::send(const QString& command)
{
    const QJsonObject answer = attempt(command);
    if (!answer["ok"].toBool()) {
        fail(QString("%1: %2\nScene: %3\nTexts: %4\nControls: %5")
                 .arg(command, answer["error"].toString(), scene(), texts().join(" | "),
                      controls().join(' ')));
    }
    return answer;
}

void PilotProcess::play(const QString& script)
{
    for (const QString& line : script.split('\n')) {
        if (const QString command = line.trimmed(); !command.isEmpty() && !command.startsWith('#'))
            send(command);
    }
}

void PilotProcess::reachHome()
{
    send("home");
}

void PilotProcess::logInAs(const QString& name)
{
    play("tap fblogin\n await 20 entry\n tap entry\n type " + name + "\n tap accept");
}

void PilotProcess::playTogether(const QList<PilotProcess*>& games, double seconds,
                                const std::function<bool()>& isDone)
{
    constexpr double turn = 0.25;
    for (int turns = 0; !isDone(); ++turns) {
        if (turns * turn >= seconds) {
            QString message = "the games did not get there in time";
            for (PilotProcess* game : games)
                message += "\nTexts: " + game->texts().join(" | ");
            fail(message);
        }
        for (PilotProcess* game : games)
            game->process_.write(QString("run %1\n").arg(turn).toUtf8());
        for (PilotProcess* game : games)
            game->process_.waitForBytesWritten();
        for (PilotProcess* game : games)
            readLine(game->process_);
    }
}

QString PilotProcess::scene()
{
    return send("look")["scene"].toString();
}

QStringList PilotProcess::texts()
{
    return stringsOf(send("look")["texts"]);
}

QStringList PilotProcess::controls()
{
    QStringList names;
    for (const auto& control : send("look")["controls"].toArray())
        names.append(control.toObject()["name"].toString());
    return names;
}

QStringList PilotProcess::cards()
{
    return stringsOf(send("look")["cards"]);
}

bool PilotProcess::shows(const QString& text)
{
    return !texts().filter(text).isEmpty();
}

QJsonObject PilotProcess::profile()
{
    return send("profile")["profile"].toObject();
}

qint64 PilotProcess::balance()
{
    return profile().value("_balance").toString().toLongLong();
}

QStringList PilotProcess::events(const QString& kind)
{
    QStringList texts;
    for (const auto& event : send("events")["events"].toArray()) {
        if (event.toObject().value("kind") == kind)
            texts.append(event.toObject().value("text").toString());
    }
    return texts;
}
