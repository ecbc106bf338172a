#pragma once

#include "core/socket/ZoResponse.h"
#include "table/rules/BetMap.h"

/// How the server's table information is laid out over the five seats.
namespace SeatingPlan {

bool isLocal(const ZoResponse::ServerPlayer& player, const QString& serverId);

/// One record for each seat: the local player first, nobody twice, and blanks for the free seats.
QList<ZoResponse::ServerPlayer> arrange(QList<ZoResponse::ServerPlayer> players, const QString& serverId);

/// The stakes that the table information lists for a token. Incomplete entries are passed over.
BetMap stakesOf(const QString& token, const ZoResponse::TableInfo& info);

} // namespace SeatingPlan
