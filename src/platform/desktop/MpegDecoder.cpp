/*
 * Feeds a whole clip to mpg123 from memory and collects 16-bit mono samples frame by frame.
 */
#include "platform/desktop/MpegDecoder.h"

#include <mpg123.h>

#include <memory>

Pcm decodeMpeg(const QByteArray& mpeg, double maxSeconds)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owner(mpg123_new(nullptr, nullptr),
                                                                         mpg123_delete);
    mpg123_handle* decoder = owner.get();
    if (!decoder)
        return {};
    constexpr long kAnyRate = 0;
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_MONO_MIX, 0);
    // Forbids every output format, so that the next call leaves just one, at whatever rate the
    // audio has.
    mpg123_format_none(decoder);
    mpg123_format2(decoder, kAnyRate, MPG123_MONO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder);
    mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(mpeg.constData()), mpeg.size());

    long rate = 0;
    if (mpg123_getformat(decoder, &rate, nullptr, nullptr) != MPG123_OK)
        return {};
    Pcm pcm{static_cast<int>(rate), {}};
    // Tested before each frame, so a limit of 0 still gives one: 0 <= 0 lets it in, and its
    // samples end the loop.
    while (double(pcm.samples.size()) <= maxSeconds * double(rate)) {
        unsigned char* frame = nullptr;
        std::size_t bytes = 0;
        if (mpg123_decode_frame(decoder, nullptr, &frame, &bytes) != MPG123_OK)
            break;
        const auto* samples = reinterpret_cast<const std::int16_t*>(frame);
        // Copied at once, because the decoder owns the frame and reuses its memory.
        pcm.samples.insert(pcm.samples.end(), samples, samples + bytes / sizeof *samples);
    }
    return pcm;
}
