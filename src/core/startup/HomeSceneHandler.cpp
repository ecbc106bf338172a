/*
 * Spawns the boot manager first, which gives its profile load half a second before
 * MainController's services start.
 */
#include "core/startup/HomeSceneHandler.h"

#include "core/startup/CoreServices.h"
#include "core/startup/GeneralManager.h"

Routine HomeSceneHandler::EnableController()
{
    co_await seconds(0.5);
    CoreServices::instance->spawn<GeneralManager>();
    co_await seconds(0.5);
    CoreServices::instance->MainController.show();
}
