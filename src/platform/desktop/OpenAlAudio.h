#pragma once

#include "platform/Audio.h"

#include <QThreadPool>

#include <functional>
#include <memory>

class OpenAlMixer;

/// The desktop's sound. One worker opens the device, renders the clips and carries out the calls
/// in order, so the game never waits; without a device the calls do nothing.
class OpenAlAudio : public Audio {
public:
    OpenAlAudio();
    ~OpenAlAudio() override;
    Q_DISABLE_COPY_MOVE(OpenAlAudio)

    void play(const QString& clip) override;
    void loop(const QString& clip) override;
    void stop(const QString& clip) override;
    bool speak(const QByteArray& mpeg, double pitch) override;
    void stopSpeech() override;

private:
    void post(std::function<void(OpenAlMixer&)> job);

    std::unique_ptr<OpenAlMixer> mixer_; ///< Touched by the worker alone.
    QThreadPool worker_;
};
