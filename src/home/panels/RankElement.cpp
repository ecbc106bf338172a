/*
 * Turns a leaderboard record into the texts and flags of one row. The board's two flags steer it:
 * tournament picks which balance is shown, and friends picks the wording of rank and level.
 */
#include "home/panels/RankElement.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"

namespace {

constexpr int kMedals = 3;

/// The first word, unless that is a mere initial or title.
QString shortName(const QString& name)
{
    const QString first = name.section(' ', 0, 0);
    const QString second = name.section(' ', 1, 1);
    // "Al Smith" gives "Smith", since "Al" has only two letters; "Anna Smith" gives "Anna", and a
    // lone "Al" stays.
    return first.size() > 2 || second.isEmpty() ? first : second;
}

QString rankText(int rank, LeaderboardType board)
{
    if (!board.friends)
        return '#' + QString::number(rank);
    // On a friends board rank 3 gives an empty text and rank 4 gives "4", where the other boards
    // show "#4".
    return rank > kMedals ? QString::number(rank) : QString();
}

} // namespace

QString LeaderboardType::amountOf(const DashboardPayload& player) const
{
    // An amount that does not convert counts as 0.
    return SharedExtensions::ToKMBT((tournament ? player.multibalance : player.balance).toLongLong());
}

int avatarOf(const DashboardPayload& player)
{
    bool isNumber = false;
    const int avatar = player.avatar_id.toInt(&isNumber);
    return isNumber ? avatar : LocalPlayer::kNoAvatar;
}

RankElement RankElement::of(const DashboardPayload& player, int rank, LeaderboardType board)
{
    // The ids are compared as text, so an empty _serverID matches no row.
    return {.rank = rank,
            .playerrank = rankText(rank, board),
            .playername = shortName(player.username),
            .playerlevel = (board.friends ? "LEVEL " : "LEVEL : ") + player.level,
            .playerbalance = "$ " + board.amountOf(player),
            .avatar = avatarOf(player),
            .socialId = player.userid,
            .isLocalPlayer = QString::number(player.id) == LocalPlayer::_serverID};
}
