/*
 * A text becomes a request address in the profile's language, and GetAudioClip awaits the reply
 * and hands its bytes to the audio player. A failed request or an unplayable reply ends in the
 * log, and the caller is not told.
 */
#include "core/services/TextToSpeech.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "engine/GameTime.h"
#include "engine/Journal.h"
#include "platform/Audio.h"
#include "platform/Http.h"
#include "platform/Platform.h"

#include <QUrl>

namespace {

/// An announcement that arrives later than this is stale, and is not spoken.
constexpr double kAnswerLimitSeconds = 3;
constexpr double kMalePitch = 0.8;

QString languageTag(int language)
{
    switch (language) {
    case 1: return "vi-VN";
    case 2: return "id-ID";
    default: return "en-US";
    }
}

} // namespace

TextToSpeech::TextToSpeech(Component* parent) : Component(parent)
{
    instance = this;
}

Routine TextToSpeech::TexttoSpeech(QString speechtxt)
{
    if (!LocalPlayer::_sounds)
        co_return;
    Journal::record(Journal::Speech, speechtxt);
    // Percent-encoding keeps the text inside its parameter: "Win & go" travels as
    // "Win%20%26%20go", where a bare ampersand would end it.
    const QString url = Platform::get().config.speechBase +
                        "translate_tts?ie=UTF-8&tl=" + languageTag(LocalPlayer::_language) +
                        "&client=tw-ob&q=" + QUrl::toPercentEncoding(speechtxt);
    co_await startRoutine(GetAudioClip(url));
}

void TextToSpeech::StopAudio()
{
    Platform::get().audio->stopSpeech();
}

Routine TextToSpeech::GetAudioClip(QString url)
{
    const double requestedAt = GameTime::realElapsed();
    const HttpReply reply = co_await Platform::get().http->get(url);
    if (reply.isNetworkError()) {
        TAV_GameVar::LogString("Text to speech response failed : " + reply.error);
        co_return;
    }
    // The limit is measured in real time from the request: a reply after 2.9 s is spoken, one
    // after exactly 3 s is dropped.
    if (GameTime::realElapsed() - requestedAt >= kAnswerLimitSeconds)
        co_return;
    if (!Platform::get().audio->speak(reply.body, TAV_GameVar::isMaleVoice ? kMalePitch : 1))
        TAV_GameVar::LogString("Exception in text to speech :the reply is not playable audio");
}
