/*
 * Joins a script to a running game: each line goes in through `answer`, and a JSON object comes
 * out. The private command methods share one signature so that `execute` can call them through a
 * table. They leave results in `answer_`, while failure and quitting are kept in flags that
 * outlast the line.
 */
#pragma once

#include "pilot/Screen.h"
#include "pilot/Stepper.h"

#include <QJsonArray>
#include <QJsonObject>

class Engine;
class ManualClock;
class SwitchedNetwork;

/// Carries out the commands of a script on a running game. See docs/pilot.md.
class Pilot {
public:
    Pilot(Engine& engine, QQuickWindow& window, ManualClock& clock, SwitchedNetwork& network);
    ~Pilot();
    // The journal's listener and the quit handler hold this object's address, so it must stay in
    // place.
    Q_DISABLE_COPY_MOVE(Pilot)

    QJsonObject answer(const QString& line);
    bool hasFailed() const { return failed_; }
    /// Whether the player chose to leave the game.
    bool hasQuit() const { return quit_; }

private:
    /// Fills `answer_`, or throws a `CommandError`.
    void execute(const QString& line);

    void run(const QString& seconds);
    void speed(const QString& cap);
    void until(const QString& secondsAndText);
    void await(const QString& secondsAndName);
    void home(const QString&);
    void look(const QString&);
    void tap(const QString& name);
    void type(const QString& text);
    void back(const QString&);
    void pause(const QString&);
    void resume(const QString&);
    void network(const QString& state);
    void skip(const QString& seconds);
    void profile(const QString&);
    void expect(const QString& keyAndValue);
    void events(const QString&);
    void shot(const QString& file);
    void negate(const QString& command);

    // These four are only borrowed and must outlive the pilot.
    Engine& engine_;
    QQuickWindow& window_;
    ManualClock& clock_;
    SwitchedNetwork& network_;
    Screen screen_;
    Stepper stepper_;
    QJsonArray events_;
    QJsonObject answer_;
    // Set by a failing line without "try", and not cleared by later successes.
    bool failed_ = false;
    bool quit_ = false;
};
