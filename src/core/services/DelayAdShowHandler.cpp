/*
 * Adds up frame time and, after 300 seconds, sets the flag that lets CoreAdmob::offerInterstitial
 * show one advert, then counts afresh.
 */
#include "core/services/DelayAdShowHandler.h"

#include "core/profile/TAV_GameVar.h"

namespace {

constexpr double kSecondsBetweenAdverts = 300;

} // namespace

DelayAdShowHandler::DelayAdShowHandler(Component* parent) : Component(parent)
{
    Instance = this;
}

void DelayAdShowHandler::onFrame(double dt)
{
    timer += dt;
    if (timer < kSecondsBetweenAdverts)
        return;
    TAV_GameVar::canShowAd = true;
    timer = 0;
}
