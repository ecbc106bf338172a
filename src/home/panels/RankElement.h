#pragma once

#include "core/web/WebRecords.h"
#include "engine/ViewState.h"

/// One of the four leaderboards.
struct LeaderboardType {
    bool tournament = false;
    bool friends = false;

    /// The amount by which the board ranks, as a short label without a currency sign.
    QString amountOf(const DashboardPayload& player) const;
};

/// The avatar index of a row, which has no picture when the server's text is not a number.
int avatarOf(const DashboardPayload& player);

/// A row of a leaderboard.
struct RankElement {
    Q_GADGET
    FIELD(int, rank)
    FIELD(QString, playerrank)
    FIELD(QString, playername)
    FIELD(QString, playerlevel)
    FIELD(QString, playerbalance)
    FIELD(int, avatar)
    FIELD(QString, socialId)
    FIELD(bool, isLocalPlayer)

    static RankElement of(const DashboardPayload& player, int rank, LeaderboardType board);
};
