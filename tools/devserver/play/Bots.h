#pragma once

#include "core/socket/ZoResponse.h"
#include "table/rules/BetMap.h"

/// The computer-run players that keep people company.
namespace Bots {

/// The answer to "Bot_Stats". The game adds the name, level and balance from the seat.
struct Statistics : ZoResponse::ZoServerBaseResponse {
    QString tournamentplayed, multiplayerplayed, totalroundsplayed, totalbets, totalwins, winrate;
    QString rewardcompleted, badgesearned, rank;
    DERIVED_RECORD(ZoServerBaseResponse, tournamentplayed, multiplayerplayed, totalroundsplayed, totalbets,
                   totalwins, winrate, rewardcompleted, badgesearned, rank)
};

/// One of the bots, with chips enough for a table of that limit.
ZoResponse::ServerPlayer draw(Chips limit);

/// What a bot does in one second of the betting time: mostly nothing.
std::optional<LineAmount> nextBet(const BetMap& stakes, const QList<Chips>& chips);

/// The request does not say which bot is meant, so they all have the same past.
Statistics statistics();

} // namespace Bots
