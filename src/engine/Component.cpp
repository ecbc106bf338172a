/*
 * Keeps a component's liveness in step with its own switch and its parents'. A change in setActive
 * runs down the tree through followLiveness, which ends routines and then announces the change.
 * Construction only enrols the component; the engine starts it later.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"

Component::Component(Component* parent, Initially initially)
    : QObject(parent), parent_(parent), active_(initially == Shown)
{
    Engine::current().enrol(*this);
}

Component::~Component()
{
    stopAllRoutines();
    // While this is still a component, which its children take it for.
    qDeleteAll(findChildren<Component*>(Qt::FindDirectChildrenOnly));
}

bool Component::isLive() const
{
    return active_ && (!parent_ || parent_->isLive());
}

void Component::setActive(bool active)
{
    // A doomed component can still be hidden, which destroy() relies on, but never shown again.
    if (active == active_ || (active && doomed_))
        return;
    active_ = active;
    followLiveness();
    emit activeChanged();
}

void Component::followLiveness()
{
    if (!isLive())
        stopAllRoutines();
    // Compared with what was last announced, so a child that is itself switched off hears nothing
    // when its parent is shown.
    if (const bool live = isLive(); live != announcedLive_) {
        announcedLive_ = live;
        if (live)
            onShown();
        else
            onHidden();
    }
    for (Component* child : findChildren<Component*>(Qt::FindDirectChildrenOnly))
        child->followLiveness();
}

RoutineHandle Component::startRoutine(Routine routine)
{
    return isLive() ? Engine::current().scheduler().start(*this, std::move(routine)) : RoutineHandle();
}

void Component::stopAllRoutines()
{
    Engine::current().scheduler().endAllOf(*this);
}

void Component::destroy()
{
    doomed_ = true;
    hide();
}
