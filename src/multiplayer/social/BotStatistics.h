/*
 * Holds a profile's figures as display text, with defaults that stand in for whatever the reply
 * leaves out.
 */
#pragma once

#include "core/json/Record.h"

/// The server's answer to "Bot_Stats". Every key is optional.
struct BotStatistics {
    static constexpr auto kNoFigure = "--";
    // Also serves as a marker: RoomProfilePanel compares name, balance and level with it, and
    // shows the seat's own value where it finds it.
    static constexpr auto kNotSent = "Unable to load";

    ShownText tournamentplayed = kNoFigure;
    ShownText multiplayerplayed = kNoFigure;
    ShownText totalroundsplayed = kNoFigure;
    ShownText totalbets = kNoFigure;
    ShownText totalwins = kNoFigure;
    ShownText winrate = kNoFigure;
    ShownText rewardcompleted = kNoFigure;
    ShownText badgesearned = kNoFigure;
    ShownText rank = kNoFigure;
    ShownText botname = kNotSent;
    ShownText botBalance = kNotSent;
    ShownText botLevel = kNotSent;
    RECORD(tournamentplayed, multiplayerplayed, totalroundsplayed, totalbets, totalwins, winrate,
           rewardcompleted, badgesearned, rank, botname, botBalance, botLevel)
};
