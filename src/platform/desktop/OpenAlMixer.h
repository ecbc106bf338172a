#pragma once

#include <AL/alc.h>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

struct Pcm;

/// An open sound device with the clips loaded into it. Its calls may block.
class OpenAlMixer {
public:
    /// The default device, or null when there is none.
    static std::unique_ptr<OpenAlMixer> open();

    OpenAlMixer(ALCdevice* device, ALCcontext* context);
    ~OpenAlMixer();
    Q_DISABLE_COPY_MOVE(OpenAlMixer)

    /// Gives a clip its sound, stopping and replacing any that it had.
    void load(const QString& clip, const Pcm& sound);
    void play(const QString& clip, bool looped, double pitch = 1);
    void stop(const QString& clip);

private:
    /// An OpenAL source, and the clip that it was last given.
    struct Channel {
        unsigned source = 0;
        QString clip;
    };

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Channel> channels_;
    QHash<QString, unsigned> buffers_;
};
