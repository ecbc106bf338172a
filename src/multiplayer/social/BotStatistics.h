#pragma once

#include "core/json/Record.h"

/// The server's answer to "Bot_Stats". Every key is optional.
struct BotStatistics {
    static constexpr auto kNoFigure = "--";
    static constexpr auto kNotSent = "Unable to load";

    QString tournamentplayed = kNoFigure;
    QString multiplayerplayed = kNoFigure;
    QString totalroundsplayed = kNoFigure;
    QString totalbets = kNoFigure;
    QString totalwins = kNoFigure;
    QString winrate = kNoFigure;
    QString rewardcompleted = kNoFigure;
    QString badgesearned = kNoFigure;
    QString rank = kNoFigure;
    QString botname = kNotSent;
    QString botBalance = kNotSent;
    QString botLevel = kNotSent;
    RECORD(tournamentplayed, multiplayerplayed, totalroundsplayed, totalbets, totalwins, winrate,
           rewardcompleted, badgesearned, rank, botname, botBalance, botLevel)
};
