#pragma once

#include <QElapsedTimer>
#include <QTimer>

class Engine;
class QQuickWindow;

/// Runs the engine on the wall clock: in step with the display while the window draws, and on a timer while
/// nothing changes, the window is minimised or the scene has a FrameRateTarget.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    FrameLoop(Engine& engine, QQuickWindow& window);

private:
    void followDisplay();
    void runFrame();

    Engine& engine_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
};
