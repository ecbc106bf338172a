/*
 * Keeps the current scene and swaps it in two steps: `request` stores only a name, and
 * `changeScene` later destroys the old scene before it builds the new one. The `Scenes` functions
 * do this for the running engine.
 */
#include "engine/Scenes.h"

#include "engine/Engine.h"

#include <QDebug>

void SceneDirector::add(const QString& name, Factory factory)
{
    factories_[name] = std::move(factory);
}

void SceneDirector::changeScene()
{
    // Emptied before anything else runs, so a request made while the scenes change is kept for the
    // next call.
    const QString name = std::exchange(requested_, {});
    if (name.isEmpty())
        return;
    // An unknown name leaves the current scene as it is.
    if (!factories_.contains(name)) {
        qWarning() << "There is no scene called" << name;
        return;
    }
    leaveScene();
    // Set after `leaveScene`, which clears it, and before the factory, so that the new scene's
    // constructor already sees its own name.
    name_ = name;
    scene_ = factories_.value(name)();
    emit sceneEntered();
}

void SceneDirector::leaveScene()
{
    if (!scene_)
        return;
    emit sceneLeaving();
    scene_->destroy();
    scene_.reset();
    name_.clear();
}

SceneDirector& Scenes::director()
{
    return Engine::current().scenes();
}

void Scenes::load(const QString& name)
{
    director().request(name);
}

Routine Scenes::loadInBackground(QString name, std::function<void(double)> onProgress)
{
    if (onProgress)
        onProgress(0);
    co_await nextFrame();
    emit director().sceneExpected(name);
    if (onProgress)
        onProgress(kReady);
    co_await nextFrame();
    load(name);
    co_await nextFrame();
}
