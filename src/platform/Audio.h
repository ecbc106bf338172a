#pragma once

#include <QByteArray>
#include <QString>

/// Plays the game's named clips and the dealer's voice. No call waits for the sound device.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays a clip once, over any earlier plays of it. Names are in lower case; an unknown name
    /// plays nothing.
    virtual void play(const QString& clip) = 0;

    /// Plays a clip from its beginning, again and again until it is stopped.
    virtual void loop(const QString& clip) = 0;

    /// Stops every play of a clip, looped or not.
    virtual void stop(const QString& clip) = 0;

    /// Speaks MPEG audio in place of any earlier speech; a pitch of 1 is the recorded voice.
    /// Returns false, and changes nothing, when the bytes are not playable audio.
    virtual bool speak(const QByteArray& mpeg, double pitch) = 0;

    virtual void stopSpeech() = 0;
};
