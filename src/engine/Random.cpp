/*
 * Turns raw 64-bit draws into uniform ranges and fractions; one call may use up several draws.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

qint64 RandomSource::range(qint64 low, qint64 high)
{
    if (high <= low)
        return low;
    // Unsigned subtraction gives the right span even where `high - low` would overflow a qint64.
    const quint64 span = static_cast<quint64>(high) - static_cast<quint64>(low);
    // Draws from the last, incomplete span would favour the low numbers.
    const quint64 fairLimit = std::mt19937_64::max() - std::mt19937_64::max() % span;
    // With a span of 10 the limit ends in ...610, so the draws from ...610 to ...615 are thrown
    // away.
    quint64 draw = generator_();
    while (draw >= fairLimit)
        draw = generator_();
    return static_cast<qint64>(static_cast<quint64>(low) + draw % span);
}

double RandomSource::fraction()
{
    // A double holds each multiple of 1/2^53 below 1 exactly, so the result cannot round up to 1.
    constexpr qint64 steps = qint64{1} << std::numeric_limits<double>::digits;
    return static_cast<double>(range(0, steps)) / steps;
}

RandomSource& Random::source()
{
    return Engine::current().random();
}
