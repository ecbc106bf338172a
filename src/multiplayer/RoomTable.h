#pragma once

#include "core/startup/LoadingScreenGameScene.h"
#include "table/common/BettingTable.h"

/// A room's betting table. An accepted tap is only a request: chips move when the server echoes it. The
/// limit counts the stakes that are echoed and the requests that may still be; the server refuses a bet
/// by not echoing it.
class RoomTable : public BettingTable {
    Q_OBJECT
    QML_VIEW_STATE

    /// Covers the table until its first round.
    CHILD(LoadingScreenGameScene, loadingScreen)

public:
    using BettingTable::BettingTable;

    bool isCovered() const override { return loadingScreen.isActive(); }
    /// Covered, and no round has come yet to lift the cover, which takes a moment to go.
    bool isLoading() const { return loading_; }
    /// How many rounds, or results, have come to lift the cover, whether or not it was up.
    int roundsSeen() const { return roundsSeen_; }
    void cover();
    /// A round has come.
    void uncover();
    /// Empties the table for a new round, in which no earlier request can be echoed.
    void startRound();
    /// The server has staked one of the local player's bets.
    void betEchoed(BetLine line, Chips amount);

    /// Real seconds in which a request is echoed, if it is at all.
    static constexpr double kEchoSeconds = 3;

private:
    struct SentBet {
        BetLine line;
        Chips amount;
        double sentAt;
    };

    void onFrame(double dt) override;
    void writeOff(qsizetype count);

    void requestBet(BetLine line, Chips amount) override;
    void requestClear(BetLine line) override;
    void requestClearAll() override;

    bool loading_ = true;
    int roundsSeen_ = 0;
    /// Requests that have not been echoed, the oldest first.
    QList<SentBet> unechoed_;
};
