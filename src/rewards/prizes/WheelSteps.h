#pragma once

#include <vector>

/// One step of a spin: the wheel turns by `degrees` and the next step follows after `seconds`.
struct WheelStep {
    int round;
    int degrees;
    double seconds;
};

inline constexpr int kWheelSegmentDegrees = 30;

/// The steps of a whole spin: four rounds, each slower than the last, the first `passes` segments long.
/// Every round turns the wheel by whole segments.
std::vector<WheelStep> planWheelSpin(int passes);

/// The segment, 0 to 11, of a wheel that has turned by this many degrees.
int wheelSegmentAt(int degrees);
