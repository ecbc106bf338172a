/*
 * Assembles each of the four tables from its parts and registers the results as loadable scenes.
 * Every part is a direct member that is given the scene itself and references to the parts it
 * works with. The table comes first, what sits at it or shows it follows, and the manager that
 * takes them all is last. A test loads a scene by name and then reaches its parts as members.
 */
#pragma once

#include "engine/Scenes.h"
#include "multiplayer/TAV_MultiplayerScene3DManager.h"
#include "multiplayer/TAV_MultiplayerScene3DUIHandler.h"
#include "table/offline/OfflineBotSimulation.h"
#include "table/offline/OfflineScene3DManager.h"
#include "table/offline/OfflineScene3DPlayer.h"
#include "table/offline/OfflineScene3DTable.h"
#include "table/stage/OfflineScene3DUIHandler.h"
#include "table2d/display/MultiplayerSceneUIHandler.h"
#include "table2d/display/OfflineBaccaratUIHandler.h"
#include "table2d/offline/OfflineBaccaratPlayer.h"
#include "table2d/offline/OfflineBaccaratTable.h"
#include "table2d/offline/OfflineSceneManager.h"
#include "table2d/room/MultiplayerSceneManager.h"

// The four tables, each as its scene holds it, for the tests that visit them by loading their scenes.

struct Offline3DScene : Component {
    using Component::Component;
    // Members are constructed in the order they are declared, so each reference below points to a
    // finished part; the seat needs the bot and must follow it.
    OfflineScene3DTable table{this};
    OfflineBotSimulation bot{this, table};
    OfflineScene3DPlayer seat{this, table, bot};
    OfflineScene3DUIHandler presentation{this, table};
    OfflineScene3DManager manager{this, table, seat, bot, presentation};
};

struct Offline2DScene : Component {
    using Component::Component;
    OfflineBaccaratTable table{this};
    OfflineBaccaratPlayer seat{this, table};
    OfflineBaccaratUIHandler presentation{this, table};
    OfflineSceneManager manager{this, table, seat, presentation};
};

struct Room3DScene : Component {
    using Component::Component;
    // A room scene holds no separate seat, so its manager takes only the table and the
    // presentation.
    TAV_MultiplayerScene3DTable table{this};
    TAV_MultiplayerScene3DUIHandler presentation{this, table};
    TAV_MultiplayerScene3DManager manager{this, table, presentation};
};

struct Room2DScene : Component {
    using Component::Component;
    MultiplayerSceneTable table{this};
    MultiplayerSceneUIHandler presentation{this, table};
    MultiplayerSceneManager manager{this, table, presentation};
};

/// Makes the four scenes loadable under the names by which the game loads its tables.
inline void addTableScenes(SceneDirector& scenes)
{
    scenes.add<Offline3DScene>("OfflineScene3D");
    scenes.add<Offline2DScene>("OfflineScene2D");
    scenes.add<Room3DScene>("MultiplayerScene3D");
    scenes.add<Room2DScene>("MultiplayerScene2D");
}
