#include "rewards/prizes/TimedPrize.h"

#include "core/profile/DateText.h"
#include "core/profile/LocalPlayer.h"
#include "engine/GameTime.h"
#include "engine/Random.h"

namespace {

constexpr double kFewestMysteryHours = 4;
constexpr double kMostMysteryHours = 13;

Deadline hoursAfter(const QString& stamp, double hours)
{
    return Deadline(DateText::read(stamp).addMSecs(qRound64(hours * 3'600'000)));
}

} // namespace

Deadline TimedPrize::bonus(double hours)
{
    return hoursAfter(LocalPlayer::_lastBouns, hours);
}

Deadline TimedPrize::wheel()
{
    return Deadline(DateText::read(LocalPlayer::_spinwheeltime).addDays(1));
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
