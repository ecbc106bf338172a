/*
 * Fills the profile panel after a tap on a seat. PlayerBoxClick blanks the fields, copies what it
 * needs from the seat into subject_, and then asks one of two sources: the socket for a bot,
 * answered in botStat, or the web API for a person, whose callback runs Settext. Both answers take
 * the picture from the copy, so a seat that changes hands meanwhile does not alter the profile on
 * show.
 */
#include "multiplayer/social/RoomProfilePanel.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/PlayerStatistics.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "core/web/CoreWebAPI.h"
#include "multiplayer/seat/RoomSeats.h"
#include "multiplayer/social/PrivateRoom.h"

namespace {

// Puts a person's numbers into the bot's record so that showFigures serves both. Rank, name,
// balance and level keep their defaults, which showFigures does not read.
BotStatistics asTexts(const PlayerStatistics& statistics)
{
    return {.tournamentplayed = QString::number(statistics.TourPlayNo),
            .multiplayerplayed = QString::number(statistics.MpPlayedNo),
            .totalroundsplayed = QString::number(statistics.TRoundNo),
            .totalbets = QString::number(statistics.TBetAmt),
            .totalwins = QString::number(statistics.TwinAmt),
            .winrate = QString::number(statistics.Winrate),
            .rewardcompleted = QString::number(statistics.RewardNo),
            .badgesearned = QString::number(statistics.BadgesNo)};
}

// With a seat balance of 500, a reply without a balance gives "500", and a reply of "0" stays "0".
QString sentOr(const QString& sent, const QString& known)
{
    return sent == BotStatistics::kNotSent ? known : sent;
}

} // namespace

RoomProfilePanel::RoomProfilePanel(Component* parent, const RoomSeats& seats, PrivateRoom& privateRoom)
    : Component(parent), seats_(seats), privateRoom_(privateRoom)
{
}

void RoomProfilePanel::onStart()
{
    ServerResponseHandler::SubscribeResponse("Bot_Stats", this, &RoomProfilePanel::botStat);
}

void RoomProfilePanel::PlayerBoxClick(int index)
{
    // Seats count from 1, so an index of 0 or 6 finds no seat.
    RoomSeat* seat = seats_.numbered(index);
    if (!seat || !seat->isOccupied())
        return;
    stopAllRoutines(); // drops the reply to an earlier tap
    resetPofile();
    subject_ = {seat->playerToken(), seat->occupant.PlayerAvatarId, seat->occupant.portrait, std::nullopt};
    // Offered to players who are not the admin too; KickPlayerFromRoom checks that right when the
    // button is pressed.
    RemovePlayer = privateRoom_.isPrivateRoom && subject_.token != LocalPlayer::_serverID;
    OtherPlayerBox = true;
    if (seat->isBot()) {
        // Set before the request goes out, since botStat ignores a reply while this is empty and
        // otherwise falls back on its values.
        subject_.BotStats = GetBotData(*seat);
        CoreSocket::Send(ZoRequest::DynamicRequest{"Bot_Stats"});
    } else {
        startRoutine(CoreWebAPI::instance->OtherUserData(subject_.token, [this] { Settext(); }));
    }
}

void RoomProfilePanel::OtherPlayerProfileHide()
{
    OtherPlayerBox = false;
}

void RoomProfilePanel::OnRemoveClick()
{
    privateRoom_.KickPlayerFromRoom(subject_.token);
}

BotStatistics RoomProfilePanel::GetBotData(RoomSeat& seat)
{
    return {.botname = seat.occupant.playerName,
            .botBalance = QString::number(seat.ledger().balance()),
            .botLevel = QString::number(seat.occupant.playerLevel)};
}

void RoomProfilePanel::botStat(const BotStatistics& reply)
{
    // Bot replies arrive through the subscription, which stopAllRoutines does not cancel. One that
    // comes after a person has been tapped ends here, because the new subject has no BotStats.
    if (!subject_.BotStats)
        return;
    OtherPlayerName = sentOr(reply.botname, subject_.BotStats->botname);
    OtherPlayerBalance = "$" + sentOr(reply.botBalance, subject_.BotStats->botBalance);
    OtherPlayerlevel = "Level : " + sentOr(reply.botLevel, subject_.BotStats->botLevel);
    OtherPlayerrank = "Rank : " + reply.rank;
    showFigures(reply);
    RewardsCompleted = ":" + reply.rewardcompleted;
    LoadProfilePicture({});
}

void RoomProfilePanel::Settext()
{
    const OtherPlayerHeader& reply = TAV_GameVar::PlayerData;
    OtherPlayerName = reply.payload.username;
    OtherPlayerBalance = "$" + reply.payload.balance;
    OtherPlayerlevel = "Level :" + reply.payload.level;
    // The rank travels in the message field, where "0" means none: "3" is shown as "Rank :3".
    OtherPlayerrank = reply.message == "0" ? QString("Rank :--") : "Rank :" + reply.message;
    // The statistics are JSON text inside the reply; if they cannot be read, the dashes from
    // resetPofile stay.
    if (const auto OtherPlayerstats = fromJson<PlayerStatistics>(reply.payload.userstats))
        showFigures(asTexts(*OtherPlayerstats));
    LoadProfilePicture(reply.payload.userid);
}

void RoomProfilePanel::resetPofile()
{
    OtherPlayerName = "----";
    OtherPlayerBalance = "$---";
    OtherPlayerlevel = "Level : --";
    OtherPlayerrank = "Rank : --";
    // Default figures print as dashes within the usual wording, so the win rate reads ": --%".
    showFigures({});
    Avtarindex = LocalPlayer::kNoAvatar;
    socialId = portrait = QString();
}

void RoomProfilePanel::showFigures(const BotStatistics& figures)
{
    TournmentPlayedNo = ": " + figures.tournamentplayed;
    MultiplayerPlayedNo = ": " + figures.multiplayerplayed;
    RoundsPlayedNo = ": " + figures.totalroundsplayed;
    TotalBets = ": $" + figures.totalbets;
    TotalWins = ": $" + figures.totalwins;
    WinRate = ": " + figures.winrate + "%";
    RewardsCompleted = ": " + figures.rewardcompleted;
    BadgesEarned = ": " + figures.badgesearned;
}

void RoomProfilePanel::LoadProfilePicture(const QString& id)
{
    // Both "0" and an empty id leave socialId empty; botStat passes an empty one.
    socialId = id == "0" ? QString() : id;
    Avtarindex = subject_.avatar;
    portrait = subject_.portrait;
}
