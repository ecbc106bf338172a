/*
 * Puts the engine, the services and the scenes together, and enters the boot scene before the
 * constructor returns.
 */
#include "app/Game.h"

#include "app/BootScene.h"
#include "app/HomeScene.h"
#include "app/MultiplayerScene2D.h"
#include "app/MultiplayerScene3D.h"
#include "app/OfflineScene2D.h"
#include "app/OfflineScene3D.h"
#include "core/startup/CoreServices.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"

Game::Game(DeviceClock& clock, quint64 seed) : engine_(clock, seed)
{
    // Spawned under the root before any scene is entered, so that they are there when the boot
    // scene begins.
    engine_.root().spawn<CoreServices>();
    engine_.root().spawn<GameRewards>();
    engine_.root().spawn<GiftCourier>();

    SceneDirector& scenes = engine_.scenes();
    scenes.add<BootScene>("BootScene");
    scenes.add<HomeScene>("HomeScene");
    scenes.add<OfflineScene3D>("OfflineScene3D");
    scenes.add<MultiplayerScene3D>("MultiplayerScene3D");
    scenes.add<MultiplayerScene2D>("MultiplayerScene2D");
    scenes.add<OfflineScene2D>("OfflineScene2D");

    scenes.request("BootScene");
    scenes.changeScene();
}

QVariantMap Game::viewProperties()
{
    // The pointers are read at the time of the call, so LiveGame and BenchGame make their Game
    // before their window.
    return {{"fx", QVariant::fromValue(GeneralFX::instance.data())},
            {"standInSheet", QVariant::fromValue(StandInSheet::instance.data())}};
}
