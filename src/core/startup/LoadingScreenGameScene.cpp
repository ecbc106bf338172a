/*
 * Goes on from the progress left in TAV_GameVar when shown, and on CloseLoading() fills the bar,
 * lingers and hides.
 */
#include "core/startup/LoadingScreenGameScene.h"

#include "core/profile/TAV_GameVar.h"

void LoadingScreenGameScene::CloseLoading()
{
    startRoutine(Stop());
}

void LoadingScreenGameScene::onShown()
{
    startRoutine(ShowLoadAnimation(TAV_GameVar::LoadingFill, TAV_GameVar::LoadingText));
}

Routine LoadingScreenGameScene::Stop()
{
    TAV_GameVar::LoadingFill = 0;
    TAV_GameVar::LoadingText = 0;
    co_await complete();
    hide();
}
