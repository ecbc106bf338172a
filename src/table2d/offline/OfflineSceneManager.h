#pragma once

#include "table/offline/OfflineDriver.h"
#include "table/rules/Shoe.h"

class OfflineBaccaratPlayer;
class OfflineBaccaratUIHandler;

/// Runs the rounds of the offline 2D table, whose dealer never steers and needs no stake to deal.
class OfflineSceneManager : public OfflineDriver {
    Q_OBJECT
    QML_VIEW_STATE

    /// Covers the table while the application is paused.
    OBSERVABLE(bool, loadingScreen)

public:
    OfflineSceneManager(Component* parent, BettingTable& table, OfflineBaccaratPlayer& seat,
                        OfflineBaccaratUIHandler& presentation);

    void ON_DICE_ROLL() override;
    Q_INVOKABLE void OtherplayerClick() { table_.flashRedBox(); }

private:
    void onPause() override { loadingScreen = true; }
    void onResume() override { loadingScreen = false; }
    void onLeaving() override;

    Routine OnStartCalculcRoutine(RoundCards cards);
    void START_ROUND();

    OfflineBaccaratPlayer& seat_;
    OfflineBaccaratUIHandler& presentation_;
    Shoe shoe_;
};
