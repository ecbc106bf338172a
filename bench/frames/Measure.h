#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QQuickWindow;

inline constexpr QSize kWindowSize{1280, 720};

/// On a clock that all processes share.
double nowInMilliseconds();
double millisecondsFor(const std::function<void()>& work);
double median(QList<double> samples);

/// Hands a raw measurement to the process that started this one.
void report(const QString& name, double value);

/// Shows the window and returns when its first frame is on the screen.
void showFirstFrame(QQuickWindow& window);
