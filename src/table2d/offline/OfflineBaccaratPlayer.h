/*
 * Joins an offline seat to a payout made for the same table, and hands itself to the payout for
 * both chip animations.
 */
#pragma once

#include "table/common/FlatPayout.h"
#include "table/offline/OfflineSeat.h"

/// The seat of the offline 2D table.
class OfflineBaccaratPlayer : public OfflineSeat {
    Q_OBJECT
    QML_VIEW_STATE

public:
    OfflineBaccaratPlayer(Component* parent, BettingTable& table)
        : OfflineSeat(parent, table, kOffline2DSeat), payout_(table, kOffline2DPayout)
    {
    }

    void LostChipsAnimation() { payout_.LostChipsAnimation(this); }
    // Gives the caller a routine to wait for, which LostChipsAnimation() does not.
    Routine WonChipsAnimation() { return payout_.WonChipsAnimation(this); }

private:
    FlatPayout payout_;
};
