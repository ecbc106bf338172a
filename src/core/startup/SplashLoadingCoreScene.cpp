/*
 * Creeps from zero and records each step in TAV_GameVar, where SplashLoadingHome picks it up.
 */
#include "core/startup/SplashLoadingCoreScene.h"

#include "core/profile/TAV_GameVar.h"

void SplashLoadingCoreScene::onStart()
{
    startRoutine(ShowLoadAnimation(0, 0));
}

void SplashLoadingCoreScene::onCrept(float value)
{
    TAV_GameVar::Splashfill = value;
    TAV_GameVar::SplashText = percentOf(value);
}
