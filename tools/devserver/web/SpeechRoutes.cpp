#include "devserver/web/Routes.h"

#include <QCache>
#include <QProcess>

namespace {

constexpr qsizetype kLongestText = 200;
constexpr qsizetype kClipsKept = 500;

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

QHttpServerResponse speak(const QHttpServerRequest& request, const QString& /*segment*/)
{
    // A dealer says the same few things over and over.
    static QCache<QString, QByteArray> clips(kClipsKept);

    const QString voice = voiceFor(parameter(request, "tl"));
    const QString text = parameter(request, "q").left(kLongestText);
    const QString key = voice + text;
    if (!clips.contains(key)) {
        const QByteArray wave =
            filter("espeak-ng", {"--stdin", "--stdout", "-s", "155", "-v", voice}, text.toUtf8());
        const QByteArray mpeg = filter("lame", {"--quiet", "-f", "-", "-"}, wave);
        if (mpeg.isEmpty())
            return Status::ServiceUnavailable;
        clips.insert(key, new QByteArray(mpeg));
    }
    return QHttpServerResponse("audio/mpeg", *clips.object(key));
}

} // namespace

Routes speechRoutes()
{
    return {{QHttpServerRequest::Method::Get, "/translate_tts", speak}};
}
