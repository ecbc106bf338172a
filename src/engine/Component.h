#pragma once

#include "engine/Routine.h"
#include "engine/ViewState.h"

#include <QObject>
#include <QPointer>

/// A piece of the game that takes part in the frame loop, owns routines and shows its state to QML.
///
/// Components form a tree. One is live while it and all its parents are active; only then does it start,
/// hear frames and keys, and run routines. They start and hear frames in the order of their creation, and
/// hear of a pause, a quit or the back key in the opposite order.
class Component : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameComponent)
    QML_UNCREATABLE("Made by the game")
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged FINAL)

public:
    enum Initially { Shown, Hidden };

    explicit Component(Component* parent, Initially initially = Shown);
    ~Component() override;

    /// This component's own switch.
    bool isActive() const { return active_; }
    bool isLive() const;
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    /// Runs the routine's first step at once. On a component that is not live it runs nothing.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Makes a child that lives until it is destroyed, or its parent is.
    template <class T, class... Arguments>
    T* spawn(Arguments&&... arguments)
    {
        auto* child = new T(this, std::forward<Arguments>(arguments)...);
        static_cast<Component*>(child)->spawned_ = true;
        return child;
    }

    /// Hides the component for good. One that was spawned is deleted at the end of the frame.
    void destroy();

signals:
    void activeChanged();

protected:
    /// Once, before its first frame, when everything that was created with it exists.
    virtual void onStart() {}
    virtual void onFrame(double /*deltaSeconds*/) {}
    /// Whenever it becomes live: inside `show`, or just before `onStart` if it was created live.
    virtual void onShown() {}
    /// Whenever it stops being live, after its routines have ended.
    virtual void onHidden() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onQuit() {}
    /// Returns whether the key was used up. The long-lived components are asked before the scene's.
    virtual bool onBack() { return false; }
    /// Any other key that went down, as a `Qt::Key`.
    virtual void onKey(int /*key*/) {}

private:
    friend class Engine;

    void followLiveness();

    Component* parent_;
    bool active_;
    bool announcedLive_ = false;
    bool started_ = false;
    bool spawned_ = false;
    bool doomed_ = false;
};
