#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

class Engine;
class Viewport;

/// The window that shows the engine's current scene and hands it the keys that no text entry wanted.
class GameWindow : public QQuickWindow {
    Q_OBJECT

public:
    /// Must be called before any window exists.
    static void chooseSurfaceFormat(int samples);

    /// `properties` are the required properties of Main.qml, other than the scene director.
    GameWindow(Engine& engine, QSize size, QVariantMap properties = {});
    ~GameWindow() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitStage();

    Engine& engine_;
    QQmlEngine qml_;
    Viewport* viewport_ = nullptr;
    std::unique_ptr<QQuickItem> stage_;
};
