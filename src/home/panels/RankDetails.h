#pragma once

#include "engine/Component.h"
#include "home/panels/RankElement.h"

/// The pane beside a leaderboard that tells more about one of its players.
class RankDetails : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    /// 0 while nobody is selected.
    OBSERVABLE(int, rank)
    OBSERVABLE(int, avatar)
    OBSERVABLE(QString, socialId)
    OBSERVABLE(QString, otherplayerRank)
    OBSERVABLE(QString, otherPlayerName)
    OBSERVABLE(QString, otherPlayerLevel)
    OBSERVABLE(QString, otherPlayerBalance)
    OBSERVABLE(QString, otherRoundsPlayedNo)
    OBSERVABLE(QString, otherBetAmount)
    OBSERVABLE(QString, otherWinAmount)
    OBSERVABLE(QString, otherWinRate)
    OBSERVABLE(QString, otherRewardsCompleteNo)

public:
    using Component::Component;

    void resetPlayerInfo();

    /// A player without readable statistics shows zeros.
    void SetOtherPlayerData(const DashboardPayload& player, int playerRank, LeaderboardType board);
};
