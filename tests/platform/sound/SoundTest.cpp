/*
 * Checks the sounds that are synthesised from recipes, the recipe parser, the speech decoder and
 * audio without a device. The synthesised clips are judged by their samples: how loud they get,
 * where they start and end, and how sharply the wave turns.
 */
#include "platform/desktop/MpegDecoder.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/sound/SoundRecipe.h"
#include "platform/sound/Synthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

constexpr int kFullScale = 32767;

// The sound must have at least one sample, since the extremes are read without a check.
int peakOf(const Pcm& sound)
{
    const auto [low, high] = std::minmax_element(sound.samples.begin(), sound.samples.end());
    return std::max(-int(*low), int(*high));
}

/// How sharply the wave turns at a sample, with the sound's ends joined. A click is a sharp turn.
int bendAt(const Pcm& sound, std::size_t index)
{
    const auto at = [&](std::size_t i) { return int(sound.samples[i % sound.samples.size()]); };
    // Samples 0, 100, 200 lie on a line and give 0, while 0, 100, 0 give 200. Adding the size
    // before taking 1 away keeps the unsigned index from wrapping below zero at the first sample.
    return std::abs(at(index + sound.samples.size() - 1) - 2 * at(index) + at(index + 1));
}

/// Frames of silence: MPEG-1 layer III, 44.1 kHz, 128 kbit/s, stereo.
QByteArray silentMpeg(int frames)
{
    // A frame at these settings takes 144 × 128,000 / 44,100 = 417 whole bytes, header included.
    return QByteArray::fromHex("fffb9000").leftJustified(417, '\0').repeated(frames);
}

TEST(Sound, EveryClipIsAudibleDistinctAndLeavesRoomToOverlap)
{
    std::set<std::vector<std::int16_t>> heard;
    for (const char* name :
         {"popup", "level_up_sound", "buttonclick", "click_button_sound", "close_button_sound",
          "win_bet_sound", "rewards_popup_sound", "timerdouble", "timersingle", "timer", "chipsound", "bonus",
          "spinwheelslow", "spinwheelmid", "spinwheelfast", "cheatbox"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SoundRecipe::builtInNames().contains(name));
        const Pcm sound = synthesise(SoundRecipe::builtIn(name));
        EXPECT_GT(peakOf(sound), kFullScale / 10);
        // Below half of full scale, two clips can sound at once without clipping. Starting and
        // ending at 0 spares each of them a click.
        EXPECT_LT(peakOf(sound), kFullScale / 2);
        EXPECT_EQ(sound.samples.front(), 0);
        EXPECT_EQ(sound.samples.back(), 0);
        EXPECT_TRUE(heard.insert(sound.samples).second);
    }
}

TEST(Sound, TheMusicRingsThroughItsJoinWithoutAClick)
{
    const Pcm music = synthesise(SoundRecipe::builtIn("bgmusic"));
    const std::size_t length = music.samples.size();
    int sharpestNearby = 0;
    int loudestNearby = 0;
    // Stops one short of the last sample, whose bend already reaches across the join, so these
    // bends serve as the measure for the two at the join.
    for (std::size_t i = length - 2000; i < length - 1; ++i) {
        sharpestNearby = std::max(sharpestNearby, bendAt(music, i));
        loudestNearby = std::max(loudestNearby, std::abs(int(music.samples[i])));
    }
    EXPECT_LT(peakOf(music), kFullScale / 2);
    // Without this, music that faded out would pass, as silence joins smoothly.
    EXPECT_GT(loudestNearby, peakOf(music) / 10) << "the music falls silent before it joins";
    EXPECT_LE(bendAt(music, length - 1), sharpestNearby);
    EXPECT_LE(bendAt(music, 0), sharpestNearby);
}

TEST(Sound, ARecipeGivesPitchesAndTimesOrIsRefused)
{
    const QString head = "voice v 1:1\nclip 1\n";
    const SoundRecipe recipe = SoundRecipe::parse(head + "v 0.5 A3 - C#5 Bb4 100 step=0.25");
    ASSERT_EQ(recipe.notes.size(), 4U);
    EXPECT_NEAR(recipe.notes[0].hertz, 220, 0.01);
    EXPECT_NEAR(recipe.notes[1].hertz, 554.37, 0.01);
    EXPECT_NEAR(recipe.notes[2].hertz, 466.16, 0.01);
    // The rest makes no note but takes its step, so the fifth entry starts at 0.5 + 4 × 0.25 =
    // 1.5.
    EXPECT_DOUBLE_EQ(recipe.notes[3].start, 1.5);
    // In turn: no note at all, an unknown voice, no such pitch, a start before zero, and a gain
    // that is not a number.
    for (const char* line : {"", "w 0 A4", "v 0 H4", "v -1 A4", "v 0 A4 gain=loud"})
        EXPECT_THROW(SoundRecipe::parse(head + line), std::invalid_argument) << line;
}

TEST(Sound, SpeechIsDecodedToOneChannelUpToALimit)
{
    const Pcm whole = decodeMpeg(silentMpeg(100), 30);
    EXPECT_EQ(whole.samplesPerSecond, 44100);
    EXPECT_EQ(whole.samples.size(), 100U * 1152);
    // One second is 44,100 samples, or 38.3 frames of 1,152, so decoding stops after the 39th, the
    // frame that reaches the limit.
    EXPECT_EQ(decodeMpeg(silentMpeg(100), 1).samples.size(), 39U * 1152);
}

TEST(Sound, WithoutADeviceSpeechIsStillToldFromRubbish)
{
    // Leaves OpenAL Soft without a driver, and has to be set before the audio object opens a
    // device.
    qputenv("ALSOFT_DRIVERS", "none");
    OpenAlAudio audio;
    audio.play("popup");
    audio.loop("bgmusic");
    EXPECT_TRUE(audio.speak(silentMpeg(10), 0.8));
    EXPECT_FALSE(audio.speak("<html>Too many requests</html>", 1));
    EXPECT_FALSE(audio.speak({}, 1));
}

} // namespace
