#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

/// A development server on free ports, with a database of its own. It may open as many files as a usual
/// desktop lets a program open, `kFiles`, or as many as it is given, so that a test sees what uses them up.
class DevServerProcess {
public:
    explicit DevServerProcess(QStringList options = {}, int files = kFiles);
    ~DevServerProcess() { kill(); }

    void kill();
    /// Stops it without closing its ports, so that it takes connections and answers none until it is killed.
    void freeze();
    /// Starts it again on the same ports and the same database.
    void start();

    static constexpr int kFiles = 1024;

    /// Its resident memory, as the system counts it.
    qint64 residentBytes() const;
    qint64 processId() const { return process_.processId(); }

    int restPort() const { return restPort_; }
    int socketPort() const { return socketPort_; }

private:
    QStringList options_;
    QTemporaryDir data_;
    QProcess process_;
    int restPort_ = 0;
    int socketPort_ = 0;
};

/// A game in a pilot, with a profile of its own. Whatever fails throws.
class PilotProcess {
public:
    struct Setup {
        /// Without one, the game's ports lead nowhere.
        const DevServerProcess* server = nullptr;
        /// Another way to the server's socket than its own port, if not 0.
        int socketPort = 0;
        QStringList options;
        /// What the stored settings hold at the first start.
        QJsonObject stored;
    };

    PilotProcess() : PilotProcess(Setup()) {}
    explicit PilotProcess(Setup setup);
    /// Fails the test unless the game quits cleanly.
    ~PilotProcess();

    /// The answer to one command, be it a failure.
    QJsonObject attempt(const QString& command);
    QJsonObject send(const QString& command);
    /// Sends every line of a script.
    void play(const QString& script);

    /// Goes through the splash, and past any dialog or login choice, to a home screen that takes taps.
    void reachHome();
    /// Logs in to the social network from the home screen. It does not wait for the server.
    void logInAs(const QString& name);
    /// Plays several games side by side, in short turns, until `isDone` holds.
    static void playTogether(const QList<PilotProcess*>& games, double seconds,
                             const std::function<bool()>& isDone);

    QString scene();
    QStringList texts();
    QStringList controls();
    QStringList cards();
    bool shows(const QString& text);
    QJsonObject profile();
    qint64 balance();
    /// The texts of this kind among the events since the last call.
    QStringList events(const QString& kind);

    /// Quits as closing the window does, or dies at once, and then starts again on the same profile.
    void restart();
    void killAndRestart();

private:
    void start();
    void quit();

    Setup setup_;
    QTemporaryDir data_;
    QProcess process_;
};
