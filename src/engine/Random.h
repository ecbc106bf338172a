#pragma once

#include <QtGlobal>

#include <random>

/// Chance that depends on nothing but its seed, with any standard library.
class RandomSource {
public:
    explicit RandomSource(quint64 seed) : generator_(seed) {}

    /// A uniform whole number from `low` up to but not including `high`; `low` when there is none.
    qint64 range(qint64 low, qint64 high);
    /// A uniform fraction from 0 up to but not including 1.
    double fraction();

private:
    std::mt19937_64 generator_;
};

/// The running engine's one random source.
namespace Random {

RandomSource& source();

/// A uniform whole number from `low` up to but not including `high`; `low` when there is none.
template <std::integral Low, std::integral High>
std::common_type_t<Low, High> range(Low low, High high)
{
    return static_cast<std::common_type_t<Low, High>>(source().range(low, high));
}

/// A uniform real number from `low` up to `high`.
inline double between(double low, double high)
{
    return low + source().fraction() * (high - low);
}

} // namespace Random
