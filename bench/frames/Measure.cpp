/*
 * Takes times and memory figures, and prints them as lines of a name and a number for the parent
 * process to parse. The launch time passes from parent to child in an environment variable, so
 * markLaunch() has to run before the child starts.
 */
#include "frames/Measure.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace {

constexpr auto kLaunchVariable = "ZENDRAL_BENCH_LAUNCH";

/// On a clock that all processes share.
double nowInMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double megabytesInStatus(const QString& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("%s", qPrintable(status.errorString()));
    // From "VmRSS:  204800 kB" this cuts out 204800, which makes 200 megabytes.
    const QString kilobytes = QString(status.readAll()).section(field + ':', 1).section("kB", 0, 0);
    return kilobytes.toDouble() / 1024;
}

} // namespace

void markLaunch()
{
    // The default format keeps six significant digits, too few for a clock reading in
    // milliseconds.
    qputenv(kLaunchVariable, QByteArray::number(nowInMilliseconds(), 'f'));
}

double millisecondsSinceLaunch()
{
    return nowInMilliseconds() - qgetenv(kLaunchVariable).toDouble();
}

double millisecondsFor(const std::function<void()>& work)
{
    const double start = nowInMilliseconds();
    work();
    return nowInMilliseconds() - start;
}

double median(QList<double> samples)
{
    std::ranges::sort(samples);
    // Of 1, 2, 3 and 4 this takes index 2, the 3. An empty list gives 0.
    return samples.value(samples.size() / 2);
}

double residentMegabytes()
{
    return megabytesInStatus("VmRSS");
}

double peakMegabytes()
{
    return megabytesInStatus("VmHWM");
}

void report(const QString& name, double value)
{
    std::cout << name.toStdString() << ' ' << value << std::endl;
}

void showFirstFrame(QQuickWindow& window)
{
    QEventLoop loop;
    // Queued, so that a frame swapped during show() still ends the loop, which is not running yet.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.show();
    loop.exec();
}
