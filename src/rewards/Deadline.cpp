/*
 * Compares a stored moment with the game's clock and formats the time left.
 */
#include "rewards/Deadline.h"

#include "engine/GameTime.h"

bool Deadline::isDue() const
{
    return !moment_.isValid() || moment_ < GameTime::now();
}

QString Deadline::countdown(const QString& separator) const
{
    // Something due shows zeros, never negative numbers. Part seconds are dropped: 90061.9 seconds
    // left give "25:01:01".
    const qint64 seconds = isDue() ? 0 : GameTime::now().msecsTo(moment_) / 1000;
    const auto twoDigits = [](qint64 number) { return QString::number(number).rightJustified(2, '0'); };
    return twoDigits(seconds / 3600) + separator + twoDigits(seconds / 60 % 60) + separator +
           twoDigits(seconds % 60);
}
