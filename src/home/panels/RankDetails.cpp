/*
 * Fills the pane with one player's figures as finished texts, or with dashes for nobody. Both
 * methods write the same set of fields, so nothing of the player shown before stays behind; a
 * field added to one belongs in the other too.
 */
#include "home/panels/RankDetails.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/PlayerStatistics.h"
#include "core/profile/SharedExtensions.h"

void RankDetails::resetPlayerInfo()
{
    rank = 0;
    avatar = LocalPlayer::kNoAvatar;
    socialId = QString();
    otherplayerRank = "#--";
    otherPlayerName = "----";
    otherPlayerLevel = "LEVEL : --";
    otherPlayerBalance = "$----";
    otherRoundsPlayedNo = "--";
    otherBetAmount = "$--";
    otherWinAmount = "$--";
    otherWinRate = "--%";
    otherRewardsCompleteNo = "--";
}

void RankDetails::SetOtherPlayerData(const DashboardPayload& player, int playerRank, LeaderboardType board)
{
    // The statistics are parsed apart from the rest of the record, so a failure here leaves the
    // name, level and balance intact.
    const auto statistics = fromJson<PlayerStatistics>(player.userstats).value_or(PlayerStatistics());
    rank = playerRank;
    avatar = avatarOf(player);
    socialId = player.userid;
    otherplayerRank = '#' + QString::number(playerRank);
    otherPlayerName = player.username;
    otherPlayerLevel = "LEVEL :" + player.level;
    otherPlayerBalance = '$' + board.amountOf(player);
    otherRoundsPlayedNo = QString::number(statistics.TRoundNo);
    otherBetAmount = '$' + SharedExtensions::ToKMBT(statistics.TBetAmt);
    otherWinAmount = '$' + SharedExtensions::ToKMBT(statistics.TwinAmt);
    otherWinRate = QString::number(statistics.Winrate) + '%';
    otherRewardsCompleteNo = QString::number(statistics.RewardNo);
}
