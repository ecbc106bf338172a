#include "devserver/web/Routes.h"

#include <QCache>
#include <QMutex>
#include <QProcess>
#include <QThreadPool>

namespace {

constexpr qsizetype kLongestText = 200;
constexpr qsizetype kClipsKept = 500;

/// Speech is made on threads of its own, a few clips at a time, so that other requests are answered
/// meanwhile; more requests than `kMostWaiting` are refused at once rather than queued.
constexpr int kSpeakersAtOnce = 4;
constexpr int kMostWaiting = 64;

/// What the program prints for the input; empty when it fails. No shell is involved.
QByteArray filter(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    return process.waitForFinished() && process.exitCode() == 0 ? process.readAllStandardOutput()
                                                                : QByteArray();
}

QString voiceFor(const QString& languageTag)
{
    static const QHash<QString, QString> voices{{"vi-VN", "vi"}, {"id-ID", "id"}};
    return voices.value(languageTag, "en-us") + "+f3";
}

class Speaker {
public:
    Speaker() { workers_.setMaxThreadCount(kSpeakersAtOnce); }

    void speak(const QHttpServerRequest& request, Reply reply)
    {
        if (waiting_.fetchAndAddRelaxed(1) >= kMostWaiting) {
            waiting_.fetchAndSubRelaxed(1);
            return reply(Status::ServiceUnavailable);
        }
        workers_.start([this, voice = voiceFor(parameter(request, "tl")),
                        text = parameter(request, "q").left(kLongestText), reply = std::move(reply)] {
            const QByteArray mpeg = clip(voice, text);
            reply(mpeg.isEmpty() ? QHttpServerResponse(Status::ServiceUnavailable)
                                 : QHttpServerResponse("audio/mpeg", mpeg));
            waiting_.fetchAndSubRelaxed(1);
        });
    }

private:
    QByteArray clip(const QString& voice, const QString& text)
    {
        const QString key = voice + text;
        if (const std::scoped_lock lock(mutex_); clips_.contains(key))
            return *clips_.object(key);
        const QByteArray wave =
            filter("espeak-ng", {"--stdin", "--stdout", "-s", "155", "-v", voice}, text.toUtf8());
        const QByteArray mpeg = filter("lame", {"--quiet", "-f", "-", "-"}, wave);
        if (!mpeg.isEmpty()) {
            const std::scoped_lock lock(mutex_);
            clips_.insert(key, new QByteArray(mpeg));
        }
        return mpeg;
    }

    QMutex mutex_;
    /// A dealer says the same few things over and over.
    QCache<QString, QByteArray> clips_{kClipsKept};
    QAtomicInt waiting_;
    /// Last, so that it waits for its clips before the rest goes.
    QThreadPool workers_;
};

} // namespace

Routes speechRoutes()
{
    auto speaker = std::make_shared<Speaker>();
    return {{QHttpServerRequest::Method::Get,
             "/translate_tts",
             {},
             [speaker](const QHttpServerRequest& request, Reply reply) {
                 speaker->speak(request, std::move(reply));
             }}};
}
