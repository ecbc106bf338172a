#pragma once

/// Asks the frame loop for a fixed rate for as long as it lives. The newest target holds.
class FrameRateTarget {
public:
    explicit FrameRateTarget(int framesPerSecond) : framesPerSecond_(framesPerSecond) { newest_ = this; }
    ~FrameRateTarget()
    {
        if (newest_ == this)
            newest_ = nullptr;
    }
    FrameRateTarget(const FrameRateTarget&) = delete;
    FrameRateTarget& operator=(const FrameRateTarget&) = delete;

    /// Frames per second, or 0 while the loop may follow the display.
    static int current() { return newest_ ? newest_->framesPerSecond_ : 0; }

private:
    static inline const FrameRateTarget* newest_ = nullptr;
    int framesPerSecond_;
};

/// The 3D tables are the costliest scenes to draw, and need no more than this.
inline constexpr int kTable3DFrameRate = 40;
