/*
 * Resumes the first scene's splash progress, and on CloseLoading() fills the bar, lingers and
 * uncovers the home scene.
 */
#include "core/startup/SplashLoadingHome.h"

#include "core/HomeLink.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"

SplashLoadingHome::SplashLoadingHome(Component* parent) : ProgressScreen(parent)
{
    instance = this;
}

void SplashLoadingHome::CloseLoading()
{
    startRoutine(Stop());
}

void SplashLoadingHome::onStart()
{
    startRoutine(ShowLoadAnimation(TAV_GameVar::Splashfill, TAV_GameVar::SplashText));
}

Routine SplashLoadingHome::Stop()
{
    // The running animation took copies of both, so clearing them does not move its bar.
    TAV_GameVar::Splashfill = 0;
    TAV_GameVar::SplashText = 0;
    co_await complete();
    if (LocalPlayer::_logincount > 1)
        HomeLink::get().AfterSplashLoad();
    hide();
}
