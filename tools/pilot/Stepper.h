#pragma once

#include <QAnimationDriver>

#include <functional>

class Engine;
class QQuickWindow;

/// Moves the game and its views' animations forward in fixed frames, and keeps the window from drawing
/// on its own.
class Stepper : public QAnimationDriver {
public:
    static constexpr int kFramesPerSecond = 40;

    Stepper(Engine& engine, QQuickWindow& window);

    /// Game seconds for each real second, at the most. Zero lifts the cap.
    void setSpeed(double speed) { speed_ = speed; }

    void step();
    /// Plays that much time, or less if `isDone` comes to hold. Returns whether it did.
    bool play(double seconds, const std::function<bool()>& isDone = {});

    static void handleEvents();
    /// Draws one whole frame now, whether or not anything has changed.
    static void draw(QQuickWindow& window);

    qint64 elapsed() const override { return animatedMilliseconds_; }

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Engine& engine_;
    double speed_ = 0;
    qint64 animatedMilliseconds_ = 0;
};
