/*
 * Forwards to the current engine. Its frame clocks hold whole microseconds and leave here as
 * fractional seconds, so 16667 becomes 0.016667.
 */
#include "engine/GameTime.h"

#include "engine/Engine.h"

namespace {

double inSeconds(std::chrono::microseconds time)
{
    return std::chrono::duration<double>(time).count();
}

} // namespace

double GameTime::delta()
{
    return inSeconds(Engine::current().time().delta);
}

double GameTime::elapsed()
{
    return inSeconds(Engine::current().time().scaled);
}

double GameTime::realElapsed()
{
    return inSeconds(Engine::current().time().real);
}

QDateTime GameTime::now()
{
    return Engine::current().clock().now();
}

void GameTime::setScale(double scale)
{
    Engine::current().setTimeScale(scale);
}
