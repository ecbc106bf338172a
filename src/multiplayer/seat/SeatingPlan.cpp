/*
 * Turns the server's player list into seat order and picks one token's bets out of parallel lists,
 * with no state kept between calls.
 */
#include "multiplayer/seat/SeatingPlan.h"

#include <QSet>

bool SeatingPlan::isLocal(const ZoResponse::ServerPlayer& player, const QString& serverId)
{
    // Without an own id nobody is local; otherwise a record whose server_id is empty too would
    // match.
    return !serverId.isEmpty() && player.server_id == serverId;
}

QList<ZoResponse::ServerPlayer> SeatingPlan::arrange(QList<ZoResponse::ServerPlayer> players,
                                                     const QString& serverId)
{
    for (qsizetype i = 1; i < players.size(); ++i) {
        if (isLocal(players[i], serverId))
            players.swapItemsAt(0, i);
    }
    QSet<QString> tokens;
    QList<ZoResponse::ServerPlayer> seated;
    for (const auto& player : std::as_const(players)) {
        if (player.token.isEmpty() || !tokens.contains(player.token))
            seated << player;
        tokens << player.token;
    }
    // Pads with default records or cuts the tail: of five seats, three players leave two blank,
    // and a sixth player is dropped.
    seated.resize(kSeatCount);
    return seated;
}

BetMap SeatingPlan::stakesOf(const QString& token, const ZoResponse::TableInfo& info)
{
    BetMap stakes;
    for (qsizetype i = 0; i < info.bets_t.size(); ++i) {
        const auto line = betLineNamed(info.bets_l.value(i));
        if (line && info.bets_t[i] == token)
            stakes.add(*line, info.bets_v.value(i));
    }
    return stakes;
}
