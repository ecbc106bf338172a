#pragma once

#include "rewards/Deadline.h"

/// When each of the home screen's free prizes is next due, by its stamp in the profile: one interval of real
/// time after it was paid. A stamp later than now, on a clock that was set back, becomes now.
namespace TimedPrize {

Deadline bonus(double hours);
Deadline wheel();

/// Draws a new interval at every call, so for some hours the gift may come and go.
Deadline mystery();

/// The earliest that `mystery` can be.
Deadline earliestMystery();

/// The stamp of a prize that is paid now.
QString stampNow();

} // namespace TimedPrize
