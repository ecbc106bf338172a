#pragma once

#include "engine/Component.h"

#include <QHash>

/// Holds the one current scene and replaces it on request, always between two frames. A scene is a
/// component whose children are everything that ends with it.
class SceneDirector : public QObject {
    Q_OBJECT
    QML_VIEW_STATE
    Q_PROPERTY(Component* scene READ scene NOTIFY sceneEntered FINAL)
    Q_PROPERTY(QString name READ name NOTIFY sceneEntered FINAL)

public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    void add(const QString& name, Factory factory);

    template <class Scene>
    void add(const QString& name)
    {
        add(name, [] { return std::make_unique<Scene>(nullptr); });
    }

    Component* scene() const { return scene_.get(); }
    QString name() const { return name_; }

    /// The latest request of a frame wins.
    void request(const QString& name) { requested_ = name; }
    /// Carries out the request, if there is one. The new scene's components have yet to start.
    void changeScene();
    void leaveScene();

signals:
    /// The scene will be asked for shortly: the time to get its view ready.
    void sceneExpected(const QString& name);
    /// The current scene is about to be destroyed.
    void sceneLeaving();
    /// A new scene was created, and none of it has started yet.
    void sceneEntered();

private:
    QHash<QString, Factory> factories_;
    std::unique_ptr<Component> scene_;
    QString name_;
    QString requested_;
};

/// Scene changes of the running engine.
namespace Scenes {

SceneDirector& director();

/// Replaces the current scene at the end of this frame.
void load(const QString& name);

/// The progress at which a scene is ready and only waits to be entered.
inline constexpr double kReady = 0.9;

/// Lets a frame be drawn before and after the scene's view is prepared, so that a loading bar can show,
/// and then enters the scene. Reports 0 at once and `kReady` later.
Routine loadInBackground(QString name, std::function<void(double)> onProgress = {});

} // namespace Scenes
