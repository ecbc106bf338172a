#pragma once

#include <QDateTime>

/// The device's local date and time, which its owner can set to anything at any moment.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual QDateTime now() const = 0;

    /// Told of every frame, for a clock that moves with the game.
    virtual void advance(std::chrono::microseconds /*elapsed*/) {}
};

/// The operating system's clock.
class SystemClock final : public DeviceClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

/// A clock that moves with the frames and when it is told to, for reproducible games. It keeps the instant,
/// so a change of the device's time zone shows that instant in the new zone.
class ManualClock final : public DeviceClock {
public:
    explicit ManualClock(const QDateTime& start = QDateTime({2026, 3, 2}, {18, 0})) : start_(start.toUTC()) {}

    QDateTime now() const override { return start_.addMSecs(elapsed_.count() / 1000).toLocalTime(); }
    void advance(std::chrono::microseconds elapsed) override { elapsed_ += elapsed; }

    void skip(double seconds) { start_ = start_.addMSecs(qRound64(seconds * 1000)); }
    void set(const QDateTime& now)
    {
        start_ = now.toUTC();
        elapsed_ = {};
    }

private:
    QDateTime start_;
    std::chrono::microseconds elapsed_{};
};
