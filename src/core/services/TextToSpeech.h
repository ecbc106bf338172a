#pragma once

#include "engine/Component.h"

#include <QPointer>

/// The dealer's voice: fetches a spoken clip for a text and plays it.
class TextToSpeech : public Component {
public:
    static inline QPointer<TextToSpeech> instance;

    explicit TextToSpeech(Component* parent);

    /// Speaks the text while sounds are on. The download finishes even when the caller goes away.
    Routine TexttoSpeech(QString speechtxt);

    void StopAudio();

private:
    Routine GetAudioClip(QString url);
};
