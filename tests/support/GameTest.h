#pragma once

#include "engine/Engine.h"
#include "engine/Journal.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

class CoreServices;

/// Lets a failed expectation show a text as text.
void PrintTo(const QString& text, std::ostream* out);

/// A game without a window or a scene: the core services run on a fake platform, with a fresh profile
/// that is already loaded, at 2026-03-02 18:00. Nothing static is left from an earlier test.
class GameTest : public testing::Test {
public:
    static constexpr double kFrameSeconds = 1.0 / 40;

    explicit GameTest(quint64 seed = 1);
    ~GameTest() override;

    void frame() { engine.runFrame(kFrameSeconds); }
    void run(double seconds);

    /// Runs until the condition holds; returns false if the time runs out first.
    bool runUntil(const std::function<bool()>& condition, double seconds = 120);

    /// Makes a component that lives to the end of the test and starts in the next frame.
    template <class T, class... Arguments>
    T& spawn(Arguments&&... arguments)
    {
        return *scene_->spawn<T>(std::forward<Arguments>(arguments)...);
    }

    RoutineHandle start(Routine routine) { return scene_->startRoutine(std::move(routine)); }

    /// The texts on the screen, the oldest first.
    static QStringList toasts();
    static QStringList banners();

    /// The text of the dialog in front; empty when there is none.
    static QString dialog();

    /// Taps "yes" (which is also OK) or "no" in the dialog in front.
    static void answer(const QString& button);

    /// Puts the game's variables back as a fresh start has them.
    static void resetGameVariables();

    /// What has been recorded of one kind since the test began.
    QStringList journal(Journal::Kind kind) const { return journal_.value(kind); }

    FakePlatform platform;
    ManualClock clock;
    Engine engine;
    CoreServices& services;

private:
    Component* scene_;
    QMap<Journal::Kind, QStringList> journal_;
};
