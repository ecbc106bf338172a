#pragma once

#include "table2d/display/OfflineBaccaratUIHandler.h"
#include "table2d/offline/OfflineBaccaratPlayer.h"
#include "table2d/offline/OfflineBaccaratTable.h"
#include "table2d/offline/OfflineSceneManager.h"

/// The single-player table in 2D. The driver comes last, because its start opens the betting.
class OfflineScene2D : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(OfflineBaccaratTable, table)
    CHILD(OfflineBaccaratPlayer, seat, table)
    CHILD(OfflineBaccaratUIHandler, presentation, table)
    CHILD(OfflineSceneManager, manager, table, seat, presentation)

public:
    using Component::Component;
};
