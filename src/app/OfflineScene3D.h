#pragma once

#include "app/FrameRateTarget.h"
#include "table/offline/OfflineBotSimulation.h"
#include "table/offline/OfflineScene3DManager.h"
#include "table/offline/OfflineScene3DPlayer.h"
#include "table/offline/OfflineScene3DTable.h"
#include "table/stage/OfflineScene3DUIHandler.h"

/// The single-player table in 3D. The driver comes last, because its start opens the betting.
class OfflineScene3D : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(OfflineScene3DTable, table)
    CHILD(OfflineBotSimulation, bot, table)
    CHILD(OfflineScene3DPlayer, seat, table, bot)
    CHILD(OfflineScene3DUIHandler, presentation, table)
    CHILD(OfflineScene3DManager, manager, table, seat, bot, presentation)

public:
    using Component::Component;

private:
    FrameRateTarget frameRate_{kTable3DFrameRate};
};
