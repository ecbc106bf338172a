#pragma once

#include "table/common/DealerPayout.h"
#include "table/offline/OfflineSeat.h"

class OfflineBotSimulation;

/// The seat of the offline 3D table. The dealer attends to it first, and then to the bot.
class OfflineScene3DPlayer : public OfflineSeat {
    Q_OBJECT
    QML_VIEW_STATE

public:
    OfflineScene3DPlayer(Component* parent, BettingTable& table, OfflineBotSimulation& bot);

    Routine LostChipsAnimation();
    Routine LosinDealerPickAnimation();
    Routine WonChipsAnimation();

private:
    OfflineBotSimulation& bot_;
    DealerPayout payout_;
};
