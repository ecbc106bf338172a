#pragma once

#include "engine/Component.h"
#include "multiplayer/social/BotStatistics.h"

#include <optional>

class PrivateRoom;
class RoomSeat;
class RoomSeats;
struct PlayerStatistics;

/// Shows who sits in a seat: a bot as the game server describes it, a person as the web API does.
class RoomProfilePanel : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    /// Whether the panel is shown, and whether it offers to remove the player.
    OBSERVABLE(bool, OtherPlayerBox)
    OBSERVABLE(bool, RemovePlayer)

    OBSERVABLE(QString, OtherPlayerName)
    OBSERVABLE(QString, OtherPlayerBalance)
    OBSERVABLE(QString, OtherPlayerlevel)
    OBSERVABLE(QString, OtherPlayerrank)
    OBSERVABLE(int, Avtarindex)
    OBSERVABLE(QString, socialId)
    OBSERVABLE(QString, portrait)

    OBSERVABLE(QString, TournmentPlayedNo)
    OBSERVABLE(QString, MultiplayerPlayedNo)
    OBSERVABLE(QString, RoundsPlayedNo)
    OBSERVABLE(QString, TotalBets)
    OBSERVABLE(QString, TotalWins)
    OBSERVABLE(QString, WinRate)
    OBSERVABLE(QString, RewardsCompleted)
    OBSERVABLE(QString, BadgesEarned)

public:
    RoomProfilePanel(Component* parent, const RoomSeats& seats, PrivateRoom& privateRoom);

    Q_INVOKABLE void PlayerBoxClick(int index);
    Q_INVOKABLE void OtherPlayerProfileHide();
    Q_INVOKABLE virtual void OnRemoveClick();

private:
    /// The seat as it was when it was tapped.
    struct Subject {
        QString token;
        int avatar = -1;
        QString portrait;
        /// Only for a bot.
        std::optional<BotStatistics> BotStats;
    };

    void onStart() override;

    static BotStatistics GetBotData(RoomSeat& seat);
    void botStat(const BotStatistics& reply);
    void Settext();
    void resetPofile();
    void showFigures(const BotStatistics& figures);
    void LoadProfilePicture(const QString& id);

    const RoomSeats& seats_;
    PrivateRoom& privateRoom_;
    Subject subject_;
};
