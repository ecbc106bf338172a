#pragma once

#include <cstdint>
#include <vector>

/// One channel of sampled sound.
struct Pcm {
    int samplesPerSecond = 0;
    std::vector<std::int16_t> samples;
};
