#pragma once

#include "engine/Component.h"
#include "multiplayer/seat/RoomAdmin.h"

#include <QStringList>

class RoomSeats;
namespace ZoResponse {
struct ServerPlayer;
}

/// A friend in the list of invitations.
struct FriendEntry {
    Q_GADGET
    FIELD(QString, friendName)
    FIELD(QString, friendFacebookID)
    FIELD(bool, inRoom)
};

/// What a private room adds: its code, and its admin's right to invite friends and remove players.
class PrivateRoom : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(bool, isPrivateRoom)
    OBSERVABLE(QString, RoomCodeText)
    /// Whether the list of invitations is shown.
    OBSERVABLE(bool, FriendListPanel)
    ROWS(FriendEntry, friends)

public:
    PrivateRoom(Component* parent, const RoomSeats& seats);

    /// "invite" or "refresh".
    Q_INVOKABLE void OnButtonClick(const QString& name);
    Q_INVOKABLE void inviteFriend(int row);
    Q_INVOKABLE void closeFriendList();

    void SetPrivateRoom(bool isPrivate, const QString& name);
    void KickPlayerFromRoom(const QString& token);

    /// Takes these players, but for the local one, as all who are in the room.
    void setPresent(const QList<ZoResponse::ServerPlayer>& players);
    void addPresent(const QString& socialId) { InvitedFriendList << socialId; }
    void RemovePlayerfromInviteList(const QString& socialId);
    void refreshList();

private:
    bool isAdmin() const { return isPrivateRoom && RoomAdmin::isLocalPlayer(PrivateRoomName); }
    void showFriendList();
    Routine reloadFriends();

    const RoomSeats& seats_;
    QString PrivateRoomName;
    /// The social ids of those who are known to be in the room.
    QStringList InvitedFriendList;
};
