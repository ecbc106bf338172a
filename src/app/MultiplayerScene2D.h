#pragma once

#include "table2d/display/MultiplayerSceneUIHandler.h"
#include "table2d/room/MultiplayerSceneManager.h"

/// The 2D online room.
class MultiplayerScene2D : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(MultiplayerSceneTable, table)
    CHILD(MultiplayerSceneUIHandler, presentation, table)
    CHILD(MultiplayerSceneManager, manager, table, presentation)

public:
    using Component::Component;
};
