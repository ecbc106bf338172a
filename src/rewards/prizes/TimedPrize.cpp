#include "rewards/prizes/TimedPrize.h"

#include "core/profile/DateText.h"
#include "core/profile/LocalPlayer.h"
#include "engine/GameTime.h"
#include "engine/Random.h"

namespace {

constexpr double kFewestMysteryHours = 4;
constexpr double kMostMysteryHours = 13;

/// When the prize was last paid. A stamp later than now, from a clock that was set back, counts as now, and
/// is set to it so that the prize is due one interval later, however far the clock went back.
QDateTime paidAt(QString& stamp)
{
    const QDateTime now = GameTime::now();
    const QDateTime paid = DateText::read(stamp);
    if (!paid.isValid() || paid <= now)
        return paid;
    stamp = DateText::write(now);
    return now;
}

Deadline hoursAfter(QString& stamp, double hours)
{
    return Deadline(paidAt(stamp).addMSecs(qRound64(hours * 3'600'000)));
}

} // namespace

Deadline TimedPrize::bonus(double hours)
{
    return hoursAfter(LocalPlayer::_lastBouns, hours);
}

Deadline TimedPrize::wheel()
{
    return hoursAfter(LocalPlayer::_spinwheeltime, 24);
}

Deadline TimedPrize::mystery()
{
    return hoursAfter(LocalPlayer::_mystrytime, Random::between(kFewestMysteryHours, kMostMysteryHours));
}

Deadline TimedPrize::earliestMystery()
{
    return hoursAfter(LocalPlayer::_mystrytime, kFewestMysteryHours);
}

QString TimedPrize::stampNow()
{
    return DateText::write(GameTime::now());
}
