#include "rewards/prizes/WheelSteps.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array kStepsPerPass{1, 2, 3, 6};

/// Single precision and ties to even are part of the rule: they decide which segments can win.
int shareOf(int passes, float factor)
{
    return static_cast<int>(std::lrint(static_cast<float>(passes) * factor));
}

/// The pace of a spin. Later rounds shorten themselves as they go, so `passes` is read anew at every pass.
struct Pace {
    int passes;
    double seconds = 0.001;

    void slowDown(int round, int pass)
    {
        if (round == 4)
            passes = shareOf(passes, 0.4F);
        else if (round == 3)
            slowThirdRound(pass);
        else if (pass > shareOf(passes, 0.5F))
            seconds = round == 1 ? 0.05 : 0.1;
        else if (pass > shareOf(passes, 0.3F))
            seconds = 0.02;
    }

    void slowThirdRound(int pass)
    {
        if (pass > shareOf(passes, 0.5F))
            passes = shareOf(passes, 0.9F);
        if (pass > shareOf(passes, 0.85F))
            seconds = 0.2;
    }
};

} // namespace

std::vector<WheelStep> planWheelSpin(int passes)
{
    std::vector<WheelStep> steps;
    Pace pace{passes};
    for (int round = 1; round <= 4; ++round) {
        const int stepsPerPass = kStepsPerPass[round - 1];
        for (int pass = 0; pass < pace.passes; ++pass) {
            for (int step = 0; step < stepsPerPass; ++step) {
                pace.slowDown(round, pass);
                steps.push_back({round, kWheelSegmentDegrees / stepsPerPass, pace.seconds});
            }
        }
    }
    return steps;
}

int wheelSegmentAt(int degrees)
{
    return degrees % 360 / kWheelSegmentDegrees;
}
