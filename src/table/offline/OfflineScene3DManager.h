/*
 * Joins the betting cycle of the offline driver to the 3D scene, with the seat, the bot and the
 * presentation all held by reference and so required to outlive it.
 */
#pragma once

#include "table/offline/DealRig.h"
#include "table/offline/OfflineDriver.h"

class OfflineBotSimulation;
class OfflineScene3DPlayer;
class OfflineScene3DUIHandler;

/// Runs the rounds of the offline 3D table.
class OfflineScene3DManager : public OfflineDriver {
    Q_OBJECT
    QML_VIEW_STATE

public:
    OfflineScene3DManager(Component* parent, BettingTable& table, OfflineScene3DPlayer& seat,
                          OfflineBotSimulation& bot, OfflineScene3DUIHandler& presentation);

    void ON_DICE_ROLL() override;
    /// Leaves at once for the chip store.
    Q_INVOKABLE void GotoStore();

private:
    void onStart() override;
    void onLeaving() override;

    // Takes the cards by value, since the coroutine goes on after the call that dealt them has
    // returned.
    Routine OnStartCalculcRoutine(RoundCards cards);
    void START_ROUND();
    void showBettingView();

    // The seat that the base class also holds, kept here under its own type to reach the chip
    // animations.
    OfflineScene3DPlayer& seat_;
    OfflineBotSimulation& bot_;
    OfflineScene3DUIHandler& presentation_;
    DealRig dealer_;
};
