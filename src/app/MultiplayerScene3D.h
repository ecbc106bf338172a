/*
 * Declares the table, then a presentation that takes the table, then a manager that takes both, so
 * each part depends only on parts declared above it.
 */
#pragma once

#include "app/FrameRateTarget.h"
#include "multiplayer/TAV_MultiplayerScene3DManager.h"
#include "multiplayer/TAV_MultiplayerScene3DUIHandler.h"

/// The 3D online room.
class MultiplayerScene3D : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(TAV_MultiplayerScene3DTable, table)
    CHILD(TAV_MultiplayerScene3DUIHandler, presentation, table)
    CHILD(TAV_MultiplayerScene3DManager, manager, table, presentation)

public:
    using Component::Component;

private:
    FrameRateTarget frameRate_{kTable3DFrameRate};
};
