/*
 * Turns the game's calls into jobs for one worker thread, which run in the order they were posted.
 * The device is opened first and the built-in clips are loaded next, so an early play waits for
 * its clip.
 */
#include "platform/desktop/OpenAlAudio.h"

#include "platform/desktop/MpegDecoder.h"
#include "platform/desktop/OpenAlMixer.h"
#include "platform/sound/SoundRecipe.h"
#include "platform/sound/Synthesiser.h"

namespace {

// Must differ from every built-in clip's name, since speech is loaded into the same table.
constexpr auto kSpeechClip = "<speech>";
constexpr double kLongestSpeechSeconds = 30;

} // namespace

OpenAlAudio::OpenAlAudio()
{
    worker_.setMaxThreadCount(1);
    worker_.setExpiryTimeout(-1);
    worker_.start([this] { mixer_ = OpenAlMixer::open(); });
    for (const QString& clip : SoundRecipe::builtInNames())
        post([clip](OpenAlMixer& mixer) { mixer.load(clip, synthesise(SoundRecipe::builtIn(clip))); });
}

OpenAlAudio::~OpenAlAudio()
{
    // Drops the jobs not yet begun and waits for the running one, which still uses this object.
    worker_.clear();
    worker_.waitForDone();
}

void OpenAlAudio::play(const QString& clip)
{
    post([clip](OpenAlMixer& mixer) { mixer.play(clip, false); });
}

void OpenAlAudio::loop(const QString& clip)
{
    post([clip](OpenAlMixer& mixer) {
        // Keeps a repeated call from layering a second loop over the first.
        mixer.stop(clip);
        mixer.play(clip, true);
    });
}

void OpenAlAudio::stop(const QString& clip)
{
    post([clip](OpenAlMixer& mixer) { mixer.stop(clip); });
}

bool OpenAlAudio::speak(const QByteArray& mpeg, double pitch)
{
    // One frame tells whether this is audio; the worker decodes the rest.
    if (decodeMpeg(mpeg, 0).samples.empty())
        return false;
    post([mpeg, pitch](OpenAlMixer& mixer) {
        mixer.load(kSpeechClip, decodeMpeg(mpeg, kLongestSpeechSeconds));
        mixer.play(kSpeechClip, false, pitch);
    });
    return true;
}

void OpenAlAudio::stopSpeech()
{
    stop(kSpeechClip);
}

void OpenAlAudio::post(std::function<void(OpenAlMixer&)> job)
{
    worker_.start([this, job = std::move(job)] {
        // Tested on the worker, since the device may not be open yet when the job is posted.
        if (mixer_)
            job(*mixer_);
    });
}
