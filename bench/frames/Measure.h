#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QQuickWindow;

inline constexpr QSize kWindowSize{1280, 720};

/// Notes the time for a process that is about to be started.
void markLaunch();
double millisecondsSinceLaunch();

double millisecondsFor(const std::function<void()>& work);
double median(QList<double> samples);

/// This process's resident memory: now, and the most that it has ever been.
double residentMegabytes();
double peakMegabytes();

/// Hands a raw measurement to the process that started this one.
void report(const QString& name, double value);

/// Shows the window and returns when its first frame is on the screen.
void showFirstFrame(QQuickWindow& window);
