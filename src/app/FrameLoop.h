#pragma once

#include <QElapsedTimer>
#include <QTimer>

class Engine;
class QQuickWindow;

/// Runs the engine on the wall clock: in step with the display while the window draws, and on a timer while
/// nothing changes or the window is minimised.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    FrameLoop(Engine& engine, QQuickWindow& window);

private:
    void runFrame();

    Engine& engine_;
    QTimer idleTimer_;
    QElapsedTimer sinceLastFrame_;
};
