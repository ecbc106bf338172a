#pragma once

#include "engine/DeviceClock.h"
#include "engine/Random.h"
#include "engine/Scenes.h"

#include <chrono>
#include <vector>

class Scheduler;

/// Where the engine's clocks stand in the current frame.
struct FrameTime {
    qint64 frame = 0;
    std::chrono::microseconds delta{};
    std::chrono::microseconds scaled{};
    std::chrono::microseconds real{};
};

/// Runs the game one frame at a time. It neither draws nor looks at a wall clock: whoever calls `runFrame`
/// says how much time has passed. There is one at a time, and it outlives every component.
class Engine : public QObject {
    Q_OBJECT

public:
    Engine(DeviceClock& clock, quint64 seed);
    ~Engine() override;

    static Engine& current();
    static bool exists();

    /// Updates the components, resumes the routines, destroys what was marked and changes the scene.
    void runFrame(double elapsedSeconds);

    void pause();
    void resume();
    void pressBack();
    void pressKey(int key);
    /// Asks whoever runs the frames to quit.
    void requestQuit() { emit quitRequested(); }
    /// Tells the components, once, that the game is ending.
    void quit();

    /// The parent of the components that survive scene changes.
    Component& root() { return *root_; }
    SceneDirector& scenes() { return scenes_; }
    Scheduler& scheduler() { return *scheduler_; }
    RandomSource& random() { return random_; }
    const DeviceClock& clock() const { return clock_; }
    const FrameTime& time() const { return time_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

signals:
    void quitRequested();

private:
    friend class Component;
    using Components = std::vector<QPointer<Component>>;

    void enrol(Component& component) { components_.emplace_back(&component); }
    void advanceTime(double elapsedSeconds);
    void startNewComponents();
    void deleteDoomedComponents();
    Components newestFirst() const { return {components_.rbegin(), components_.rend()}; }
    static void tell(const Components& components, const std::function<void(Component&)>& event);

    DeviceClock& clock_;
    RandomSource random_;
    FrameTime time_;
    double timeScale_ = 1;
    bool paused_ = false;
    bool quitting_ = false;
    Components components_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Component> root_;
    SceneDirector scenes_;
};
