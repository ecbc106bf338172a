#pragma once

#include "core/profile/LocalPlayer.h"
#include "core/socket/ZoResponse.h"
#include "home/lobbies/OnlineLobby.h"

#include <QColor>

/// One of the server's rooms as the lobby shows it.
struct MultiplayerRoomBar {
    Q_GADGET
    FIELD(QString, tableNo)
    FIELD(QString, roomName)
    FIELD(QString, maxLimit)
    FIELD(QString, players)
    /// The level that opens it, while it is locked.
    FIELD(QString, levelNeeded)
    FIELD(bool, full)
    FIELD(QColor, felt)
    FIELD(QColor, rail)
};

/// Lists the server's static rooms, keeps the list fresh, and joins the one that the player taps.
class HomeSceneMultiplayerLobby : public OnlineLobby, public ChipsHolder {
    Q_OBJECT
    QML_VIEW_STATE

    ROWS(MultiplayerRoomBar, bars)
    /// Whether the server has sent a list yet.
    OBSERVABLE(bool, listed)

public:
    using OnlineLobby::OnlineLobby;
    ~HomeSceneMultiplayerLobby() override;

    void InatializeMultiplayer();
    Q_INVOKABLE void RoomJoinClickBtn(int index);

private:
    void onShown() override { startRoutine(UpdateLoobyActivity()); }
    void onPause() override;
    /// A pause during a join puts back the balance of the tap, which must include what was paid since.
    bool receive(Chips amount) override;
    Chips balanceToStore() override { return LocalPlayer::balance(); }
    /// Whether the profile still plays on the record that the tap's balance was taken from: an account
    /// restored since has chips of its own.
    bool isOnTappedRecord() const;

    Routine UpdateLoobyActivity();
    void OnStaticLobbyInfo(const QString& rawJson);
    void SetRoomInfo();

    Routine UpdateQuickPlayJoinroom(int index);
    void OnRoomClick(int index, const ZoResponse::Room& room);
    void OnJoinStaticRoom(const ZoResponse::SuccessMsgResponse& reply);
    void loadScene();

    QList<ZoResponse::Room> staticLobbyRooms;
    QString tappedRecord_;
};
