#pragma once

#include "core/json/Record.h"
#include "engine/Chips.h"

/// A player's running totals, kept in the profile and sent to the server as JSON text.
struct PlayerStatistics {
    qint64 TRoundNo = 0;
    Chips TBetAmt = 0;
    Chips TwinAmt = 0;
    int UTournment = 0;
    int uMultiplayer = 0;
    int Winrate = 0;
    Chips MaxBetNo = 0;
    Chips MaxWinNo = 0;
    int RewardNo = 0;
    int BadgesNo = 0;
    qint64 TourPlayNo = 0;
    qint64 MpPlayedNo = 0;
    RECORD(TRoundNo, TBetAmt, TwinAmt, UTournment, uMultiplayer, Winrate, MaxBetNo, MaxWinNo, RewardNo,
           BadgesNo, TourPlayNo, MpPlayedNo)

    /// Adds the total stake of one round.
    void recordBet(Chips roundTotal);

    /// Adds one win.
    void recordWin(Chips amount);

    /// Sets Winrate to the chips won as a whole percentage of the chips bet.
    void updateWinRate();
};
