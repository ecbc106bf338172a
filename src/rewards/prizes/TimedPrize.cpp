#include "rewards/prizes/TimedPrize.h"

#include "core/profile/DateText.h"
#include "core/profile/LocalPlayer.h"
#include "engine/GameTime.h"
#include "engine/Random.h"

namespace {

constexpr double kFewestMysteryHours = 4;
constexpr double kMostMysteryHours = 13;

/// A prize paid later than now counts as paid now, so that it is due one interval later, however far the
/// clock went back.
Deadline hoursAfter(QString& stamp, double hours)
{
    using namespace std::chrono_literals;
    const QDateTime now = GameTime::now();
    const QDateTime paidAt = DateText::readStamp(stamp, now, 0ms, now);
    return Deadline(paidAt.addMSecs(qRound64(hours * 3'600'000)));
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
