/*
 * Plays clips through a fixed set of OpenAL sources. load() fills one buffer for each clip name,
 * play() ties that buffer to a source that is not playing, and stop() unties it. The calls act on
 * the context that the constructor makes current.
 */
#include "platform/desktop/OpenAlMixer.h"

#include "platform/sound/Pcm.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

namespace {

constexpr int kChannels = 32;

// A source that reaches its end stops by itself, which frees its channel without any bookkeeping.
bool isPlaying(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

std::unique_ptr<OpenAlMixer> OpenAlMixer::open()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // The limiter keeps a pile of overlapping clips from distorting. No effects are used, and room
    // for them would cost memory in every voice.
    constexpr std::array<ALCint, 5> kAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0,
                                                0};
    ALCcontext* context = alcCreateContext(device, kAttributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The mixer now owns both handles and closes them in its destructor.
    return std::make_unique<OpenAlMixer>(device, context);
}

OpenAlMixer::OpenAlMixer(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), channels_(kChannels)
{
    alcMakeContextCurrent(context_);
    for (Channel& channel : channels_)
        alGenSources(1, &channel.source);
}

OpenAlMixer::~OpenAlMixer()
{
    // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still holds.
    // The context must likewise cease to be current before it is destroyed, and the device closes
    // last.
    for (const Channel& channel : channels_)
        alDeleteSources(1, &channel.source);
    for (const ALuint buffer : std::as_const(buffers_))
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlMixer::load(const QString& clip, const Pcm& sound)
{
    // OpenAL will not refill a buffer that is attached to a source.
    stop(clip);
    ALuint& buffer = buffers_[clip];
    // A name seen for the first time is inserted with 0, which is no buffer; a known clip keeps
    // its own.
    if (buffer == 0)
        alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.samplesPerSecond);
}

void OpenAlMixer::play(const QString& clip, bool looped, double pitch)
{
    const auto channel = std::find_if(channels_.begin(), channels_.end(),
                                      [](const Channel& c) { return !isPlaying(c.source); });
    // With all channels busy the new sound is dropped, and none that is playing gets cut off.
    if (!buffers_.contains(clip) || channel == channels_.end())
        return;
    channel->clip = clip;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffers_[clip]));
    alSourcei(channel->source, AL_LOOPING, looped ? AL_TRUE : AL_FALSE);
    alSourcef(channel->source, AL_PITCH, static_cast<ALfloat>(pitch));
    alSourcePlay(channel->source);
}

void OpenAlMixer::stop(const QString& clip)
{
    for (const Channel& channel : channels_) {
        // A channel keeps its clip's name after the sound ends, so this also detaches the buffer
        // from finished sources, as load() needs.
        if (channel.clip != clip)
            continue;
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
    }
}
