/*
 * Checks that a text is requested as speech in the player's language, and that the clip is played
 * in the dealer's pitch if it arrives soon enough.
 */
#include "core/services/TextToSpeech.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "support/GameTest.h"

namespace {

struct Speech : GameTest {
    RoutineHandle say(const QString& text) { return start(TextToSpeech::instance->TexttoSpeech(text)); }

    // Answers the pending request after the delay and takes what was played, leaving the fake
    // empty for the next clip.
    QByteArray heardAfter(double delay, const QByteArray& clip)
    {
        run(delay);
        platform.fakeHttp.answer("translate_tts", clip);
        frame();
        return std::exchange(platform.fakeAudio.speech, {});
    }
};

TEST_F(Speech, IsRequestedInThePlayersLanguageWhileSoundsAreOn)
{
    for (const auto& [language, tag] : {std::pair{0, "en-US"}, {1, "vi-VN"}, {2, "id-ID"}, {3, "en-US"}}) {
        LocalPlayer::_language = language;
        say("Place  bets&q=1");
        EXPECT_EQ(platform.fakeHttp.requests.last().url,
                  "http://127.0.0.1:8000/translate_tts?ie=UTF-8&tl=" + QString(tag) +
                      "&client=tw-ob&q=Place%20%20bets%26q%3D1");
    }
    LocalPlayer::_sounds = false;
    say("Quiet");
    EXPECT_EQ(platform.fakeHttp.requests.size(), 4);
}

TEST_F(Speech, IsSpokenInTheDealersPitchUnlessItIsStale)
{
    TAV_GameVar::isMaleVoice = true;
    // Stopping the caller's routine must not silence the text, as the clip is still expected
    // below.
    say("The caller leaves").stop();
    EXPECT_EQ(heardAfter(2.9, "ID3 in time"), "ID3 in time");
    EXPECT_EQ(platform.fakeAudio.speechPitch, 0.8);

    say("Late");
    // At 2.9 seconds a clip is still played and at 3.1 it is dropped, so the limit lies in
    // between.
    EXPECT_EQ(heardAfter(3.1, "ID3 late"), "");

    const RoutineHandle unanswered = say("No host");
    platform.fakeHttp.fail("translate_tts");
    frame();
    EXPECT_FALSE(unanswered.isRunning());
}

} // namespace
