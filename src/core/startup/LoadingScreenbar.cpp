/*
 * Shows the shared load percentage frame by frame, and leaves progress in TAV_GameVar for the
 * table scene's own screen to start from.
 */
#include "core/startup/LoadingScreenbar.h"

#include "core/profile/TAV_GameVar.h"

LoadingScreenbar::LoadingScreenbar(Component* parent) : ProgressScreen(parent, Hidden) {}

void LoadingScreenbar::onShown()
{
    startRoutine(followLoad());
}

Routine LoadingScreenbar::followLoad()
{
    float& loaded = TAV_GameVar::RealtimeLoadingPercentage;
    // Cleared first, since a value above 0.9 left by an earlier load would end the loop at once.
    loaded = 0;
    display(0, 0);
    co_await nextFrame();

    for (float counter = kCreepStep; loaded <= kCreepLimit; counter += kCreepStep) {
        display(loaded, percentOf(loaded), loaded < 0.8F ? "Loading graphics" : "Loading Table");
        TAV_GameVar::LoadingFill = counter;
        TAV_GameVar::LoadingText = percentOf(loaded);
        co_await nextFrame();
    }
}
