/*
 * Drives the component tree frame by frame. A frame starts new components, moves the clocks, calls
 * onFrame, resumes due routines, deletes what was destroyed and only then changes the scene.
 * Components are held through QPointer, so one deleted midway turns null and is skipped. Events
 * from outside, such as pause or the back key, reach started, live components through tell.
 */
#include "engine/Engine.h"

#include "engine/GameTime.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace {

/// After a stall the game goes on from where it was, rather than leap over an animation.
constexpr double kLongestStepSeconds = 1.0 / 3;

Engine* currentEngine = nullptr;

std::chrono::microseconds inMicroseconds(double seconds)
{
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

} // namespace

Engine::Engine(DeviceClock& clock, quint64 seed)
    : clock_(clock), random_(seed), scheduler_(std::make_unique<Scheduler>())
{
    Q_ASSERT(!currentEngine);
    // Must precede the root, whose constructor enrols itself through Engine::current().
    currentEngine = this;
    root_ = std::make_unique<Component>(nullptr);
}

Engine::~Engine()
{
    scenes_.leaveScene();
    root_->destroy();
    root_.reset();
    // Cleared last, because every component's destructor still reaches the scheduler through
    // Engine::current().
    currentEngine = nullptr;
}

Engine& Engine::current()
{
    Q_ASSERT(currentEngine);
    return *currentEngine;
}

bool Engine::exists()
{
    return currentEngine != nullptr;
}

void Engine::runFrame(double elapsedSeconds)
{
    startNewComponents();
    advanceTime(elapsedSeconds);
    tell(components_, [delta = GameTime::delta()](Component& component) { component.onFrame(delta); });
    scheduler_->resumeDue(time_.frame);
    deleteDoomedComponents();
    scenes_.changeScene();
    // Lets components of a new scene start in this frame, ahead of the next one's onFrame.
    startNewComponents();
}

void Engine::advanceTime(double elapsedSeconds)
{
    ++time_.frame;
    // Only game time is capped: at a timeScale_ of 1, a stall of 2 seconds adds 333,333
    // microseconds to scaled, but 2,000,000 to real and to the device clock.
    time_.delta = inMicroseconds(std::min(elapsedSeconds, kLongestStepSeconds) * timeScale_);
    time_.scaled += time_.delta;
    time_.real += inMicroseconds(elapsedSeconds);
    clock_.advance(inMicroseconds(elapsedSeconds));
}

void Engine::startNewComponents()
{
    const auto isDue = [](const Component* component) {
        return component && !component->started_ && component->isLive();
    };
    // Searched anew each time, because starting one component may create or show others.
    for (auto due = std::ranges::find_if(components_, isDue); due != components_.end();
         due = std::ranges::find_if(components_, isDue)) {
        Component& component = **due;
        component.started_ = true;
        // A component that setActive made live has had its onShown there; the flag keeps it from a
        // second one.
        if (!std::exchange(component.announcedLive_, true))
            component.onShown();
        component.onStart();
    }
}

void Engine::deleteDoomedComponents()
{
    // Deleting a component deletes its children too, and their pointers in this copy turn null
    // before the loop reaches them. A doomed component that was not spawned stays, hidden, for its
    // owner to delete.
    for (const QPointer<Component>& component : Components(components_)) {
        if (component && component->doomed_ && component->spawned_)
            delete component.data();
    }
    std::erase(components_, nullptr);
}

void Engine::tell(const Components& components, const std::function<void(Component&)>& event)
{
    // A copy, because a listener may create components.
    for (const QPointer<Component>& component : Components(components)) {
        // Checked just before each call, so a listener hidden or deleted by an earlier one is
        // passed over.
        if (component && component->started_ && component->isLive())
            event(*component);
    }
}

void Engine::pause()
{
    if (!std::exchange(paused_, true))
        tell(newestFirst(), &Component::onPause);
}

void Engine::resume()
{
    if (std::exchange(paused_, false))
        tell(newestFirst(), &Component::onResume);
}

void Engine::quit()
{
    if (!std::exchange(quitting_, true))
        tell(newestFirst(), &Component::onQuit);
}

void Engine::pressBack()
{
    // Climbs the parents: a chain that reaches the root is long-lived, one that ends in null is
    // not.
    const auto isLongLived = [this](const Component* component) {
        while (component && component != root_.get())
            component = component->parent_;
        return component != nullptr;
    };
    Components listeners = newestFirst();
    // Stable, so that each group stays newest first.
    std::stable_partition(listeners.begin(), listeners.end(), isLongLived);

    bool used = false;
    // Once a listener returns true, the short circuit keeps the rest from being asked.
    tell(listeners, [&used](Component& component) { used = used || component.onBack(); });
}

void Engine::pressKey(int key)
{
    tell(components_, [key](Component& component) { component.onKey(key); });
}
