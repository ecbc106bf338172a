#pragma once

#include <QDateTime>

/// The running engine's clocks, in seconds. Scaled time is what the game is played in: it can be slowed
/// or stopped, and does not leap after a stall. Real time does neither.
namespace GameTime {

/// Scaled time since the previous frame.
double delta();
/// Scaled time since the game started.
double elapsed();
double realElapsed();
/// The device's local date and time.
QDateTime now();

void setScale(double scale);

} // namespace GameTime
