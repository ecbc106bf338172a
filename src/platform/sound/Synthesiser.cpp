/*
 * Renders a recipe by adding every wave of every note into one buffer of doubles. Each overtone or
 * noise band is a generator that addWave() runs under the note's envelope. Echoes come next, then
 * the loop's wrap or the closing fade. Scaling to 16 bits is last, since the sum may pass full
 * scale until then.
 */
#include "platform/sound/Synthesiser.h"

#include "platform/sound/SoundRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <utility>

namespace {

using Signal = std::vector<double>;

constexpr int kRate = 32000;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kInaudible = 1e-4;
constexpr double kLongestTailSeconds = 12;

std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(seconds * kRate);
}

/// Adds one wave to the mix, under the note's swell, hold and decay.
template <typename Wave>
void addWave(Signal& mix, const Note& note, double gain, double decay, Wave nextSample)
{
    const std::size_t first = samplesIn(note.start);
    const std::size_t attack = samplesIn(note.voice.attack);
    // The fall never begins before the swell is complete, however short the hold.
    const std::size_t release = std::max(attack, samplesIn(note.hold));
    // Multiplying by this once a sample brings the level to 1/e, about 0.37, after `decay`
    // seconds.
    const double fall = std::exp(-1 / (decay * kRate));
    double level = 1;
    // Stops early once the note is inaudible, after about 9.2 decays: 0.92 seconds for a decay of
    // 0.1.
    for (std::size_t age = 0; first + age < mix.size() && level > kInaudible; ++age) {
        // An attack of 0 takes the other branch, so nothing is divided by zero.
        const double rise = age < attack ? double(age) / double(attack) : 1;
        // The cubic starts and ends level, which avoids a click; halfway up it gives 0.25 * 2 =
        // 0.5. The generator keeps state, so it must be called exactly once per sample.
        mix[first + age] += nextSample() * gain * level * rise * rise * (3 - 2 * rise);
        if (age >= release)
            level *= fall;
    }
}

/// Each sample of a steady sine follows from the two before it, at a fraction of the cost of `sin`.
auto steadySine(double step)
{
    // Uses sin(a + step) = 2 cos(step) sin(a) - sin(a - step). The start values are the sines of 0
    // and -step, so the first result is sin(step).
    return [feedback = 2 * std::cos(step), last = 0.0, beforeLast = -std::sin(step)]() mutable {
        beforeLast = std::exchange(last, feedback * last - beforeLast);
        return last;
    };
}

auto glidingSine(double step, double finalStep, double slide)
{
    return [=, phase = 0.0]() mutable {
        // Covers a fixed share of the remaining distance each sample, so about 63% of the slide is
        // done after one decay. Summing the phase keeps the wave unbroken as the pitch moves.
        step += (finalStep - step) * slide;
        return std::sin(phase += step);
    };
}

void addOvertone(Signal& mix, const Note& note, const Overtone& overtone)
{
    // Radians per sample; pi is half the sample rate, 16000 Hz.
    const double step = kTurn * note.hertz * overtone.ratio / kRate;
    const double finalStep = step * note.voice.glide;
    if (std::max(step, finalStep) >= std::numbers::pi)
        return; // too high for the sample rate: it would fold back as a wrong note
    const double gain = note.gain * overtone.gain;
    // High overtones die first, as they do on anything that is struck.
    const double decay = note.voice.decay / std::sqrt(overtone.ratio);
    // The recurrence cannot change pitch, so it serves only a glide of exactly 1.
    if (finalStep == step)
        addWave(mix, note, gain, decay, steadySine(step));
    else
        addWave(mix, note, gain, decay, glidingSine(step, finalStep, 1 / (note.voice.decay * kRate)));
}

/// White noise through a resonator tuned to the note.
void addNoise(Signal& mix, const Note& note)
{
    constexpr double kWidth = 0.35;
    const double angle = kTurn * note.hertz / kRate;
    // Below 1 for any pitch above 0, so the resonator dies away. It shrinks as the pitch rises,
    // which widens the band in proportion.
    const double radius = std::exp(-angle * kWidth / 2);
    const double feedback = 2 * radius * std::cos(angle);
    // Seeded by the note, so that a clip sounds the same in every run.
    std::minstd_rand random(1 + samplesIn(note.start) + static_cast<unsigned>(note.hertz));
    double last = 0;
    double beforeLast = 0;
    addWave(mix, note, note.gain * note.voice.noise, note.voice.decay, [&] {
        const double white = 2 * double(random()) / double(std::minstd_rand::max()) - 1;
        const double next = white * (1 - radius) + feedback * last - radius * radius * beforeLast;
        beforeLast = std::exchange(last, next);
        return next;
    });
}

/// Several dull echoes whose delays share no beat, which the ear takes for a room.
void addRoom(Signal& mix, double strength)
{
    constexpr std::array kDelays{0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0679};
    constexpr double kDecaySeconds = 0.28;
    constexpr double kBrightness = 0.45;
    // The echoes are fed from this copy, so that no delay line hears the output of another.
    const Signal dry = mix;
    for (const double delay : kDelays) {
        Signal line(samplesIn(delay));
        // Loses the same share per second whatever the delay, so all the lines fade together.
        const double feedback = std::exp(-delay / kDecaySeconds);
        double dull = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // A ring: the slot holds what was stored one delay ago, and is read before it is
            // overwritten. 0.0297 seconds makes 950 slots.
            double& slot = line[i % line.size()];
            // A low-pass filter inside the feedback path, so each repeat is duller than the last.
            dull += (slot - dull) * kBrightness;
            mix[i] += dull * strength / kDelays.size();
            slot = dry[i] + dull * feedback;
        }
    }
}

void wrapTail(Signal& mix, std::size_t length)
{
    for (std::size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

void fadeOut(Signal& mix)
{
    const std::size_t length = mix.size() / 5;
    // Fades the last fifth in a straight line down to exactly 0.
    for (std::size_t fromEnd = 0; fromEnd < length; ++fromEnd)
        mix[mix.size() - 1 - fromEnd] *= double(fromEnd) / double(length);
}

Pcm scaleToPeak(const Signal& mix, double peak)
{
    // Starting above 0 keeps a silent mix from dividing by zero.
    double loudest = kInaudible;
    for (const double sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    // The cap at 1 keeps every sample within 16 bits. A peak of 0.4 puts the loudest at 13107.
    const double scale = std::min(peak, 1.0) * std::numeric_limits<std::int16_t>::max() / loudest;
    Pcm pcm{kRate, std::vector<std::int16_t>(mix.size())};
    std::transform(mix.begin(), mix.end(), pcm.samples.begin(),
                   [scale](double sample) { return static_cast<std::int16_t>(std::lround(sample * scale)); });
    return pcm;
}

} // namespace

Pcm synthesise(const SoundRecipe& recipe)
{
    // A loop gets extra room for its notes to ring out before they are wrapped.
    Signal mix(samplesIn(recipe.seconds + (recipe.loops ? kLongestTailSeconds : 0)));
    for (const Note& note : recipe.notes) {
        for (const Overtone& overtone : note.voice.overtones)
            addOvertone(mix, note, overtone);
        if (note.voice.noise > 0)
            addNoise(mix, note);
    }
    // Comes before the wrap, so that the echoes also carry over into the loop's start.
    if (recipe.room > 0)
        addRoom(mix, recipe.room);
    if (recipe.loops)
        wrapTail(mix, samplesIn(recipe.seconds));
    else
        fadeOut(mix);
    return scaleToPeak(mix, recipe.peak);
}
