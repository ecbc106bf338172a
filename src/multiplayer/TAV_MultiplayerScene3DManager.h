#pragma once

#include "multiplayer/RoomManager.h"
#include "table/common/DealerPayout.h"

class TAV_MultiplayerScene3DUIHandler;

/// The 3D room's betting table.
class TAV_MultiplayerScene3DTable : public RoomTable {
    Q_OBJECT
    QML_VIEW_STATE

public:
    explicit TAV_MultiplayerScene3DTable(Component* parent) : RoomTable(parent, kRoomRack) {}
};

/// The 3D room, in which a dealer shows each result and pays it seat by seat.
class TAV_MultiplayerScene3DManager : public RoomManager {
    Q_OBJECT
    QML_VIEW_STATE

public:
    TAV_MultiplayerScene3DManager(Component* parent, RoomTable& roomTable,
                                  TAV_MultiplayerScene3DUIHandler& presentation);

    /// Gives up, without a dialog, on a table that has not loaded after 15 s.
    Routine CheckLoadingScreeStatus();

private:
    void onStart() override;
    void onResume() override;

    void onRoundStarted() override;
    Routine OnStartCalculcRoutine(RoundCards cards) override;
    Routine collectLostChips();
    Routine payWinners();
    Routine LoopPlayerInfo();

    TAV_MultiplayerScene3DUIHandler& presentation_;
    DealerPayout payout_;
    bool dealing_ = false;
};
