#include "frames/Measure.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <iostream>

double nowInMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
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
    return samples.value(samples.size() / 2);
}

void report(const QString& name, double value)
{
    std::cout << name.toStdString() << ' ' << value << std::endl;
}

void showFirstFrame(QQuickWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.show();
    loop.exec();
}
