/*
 * Keeps the social ids of those present in InvitedFriendList and marks friends against it when the
 * invitation list is built. The rows are a snapshot, so a change to the ids shows only once the
 * list is built again, as refreshList does after a delay if the panel is still open. Inviting and
 * removing go to the server as requests, and sending an invitation does not mark the friend as
 * present.
 */
#include "multiplayer/social/PrivateRoom.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "multiplayer/seat/RoomSeats.h"
#include "rewards/ladder/GameRewards.h"

PrivateRoom::PrivateRoom(Component* parent, const RoomSeats& seats) : Component(parent), seats_(seats) {}

void PrivateRoom::SetPrivateRoom(bool isPrivate, const QString& name)
{
    isPrivateRoom = isPrivate;
    PrivateRoomName = name;
    if (!isPrivate)
        return;
    RoomCodeText = "ROOM CODE : " + name;
    GameRewards::RewardsTaskVariable.Privateroom = true;
}

void PrivateRoom::OnButtonClick(const QString& name)
{
    if (name == "invite") {
        showFriendList();
    } else if (name == "refresh") {
        refreshList();
        GeneralFX::instance->ShowToast("Refreshing freind list.....", 2.2);
    }
}

void PrivateRoom::showFriendList()
{
    if (!isPrivateRoom)
        return;
    // A guest admin is told that there is nobody to invite, as an admin without friends here is.
    if (!isAdmin()) {
        GeneralFX::instance->ShowToast("Only Admin can invite players to the room!", 2);
    } else if (LocalPlayer::friends.isEmpty()) {
        GeneralFX::instance->ShowToast("You dont have any friends playing now! Kindly try again later.", 2);
    } else {
        QList<FriendEntry> entries;
        for (const PlayerFriend& person : std::as_const(LocalPlayer::friends))
            entries.append({person.friendName, person.friendFacebookID,
                            InvitedFriendList.contains(person.friendFacebookID)});
        friends.assign(entries);
        FriendListPanel = true;
    }
}

void PrivateRoom::closeFriendList()
{
    FriendListPanel = false;
}

void PrivateRoom::inviteFriend(int row)
{
    // The row comes from the view, and a rebuilt list may be shorter than the one that was tapped.
    if (!friends.has(row))
        return;
    // This flag dates from the last build of the list, so a friend who has joined since then still
    // counts as absent.
    if (friends.at(row).inRoom) {
        GeneralFX::instance->ShowToast("player is already in room!", 2);
    } else {
        CoreSocket::Send(ZoRequest::InviteFriend{.friend_id = friends.at(row).friendFacebookID});
        GeneralFX::instance->ShowToast("Invitation sent!,Ask your friend to accept invite from game lobby.",
                                       4);
    }
}

void PrivateRoom::KickPlayerFromRoom(const QString& token)
{
    // The list is keyed by social id, not by token, so the id has to be read from the seat while
    // it still holds the player.
    if (const RoomSeat* seat = seats_.holding(token))
        InvitedFriendList.removeOne(seat->occupant.playerFBID);
    if (isAdmin()) {
        CoreSocket::Send(ZoRequest::KickFriend{.friend_token = token});
        GeneralFX::instance->ShowToast("Player removed!", 2);
        refreshList();
    } else {
        GeneralFX::instance->ShowToast("Only Admin can remove players from the room!", 2);
    }
}

void PrivateRoom::setPresent(const QList<ZoResponse::ServerPlayer>& players)
{
    InvitedFriendList.clear();
    for (const auto& player : players) {
        if (player.fb_id != LocalPlayer::_facebookID)
            addPresent(player.fb_id);
    }
}

void PrivateRoom::RemovePlayerfromInviteList(const QString& socialId)
{
    // removeOne tells whether the id was listed, so the departure of someone who was not listed
    // starts no reload.
    if (isPrivateRoom && InvitedFriendList.removeOne(socialId))
        refreshList();
}

void PrivateRoom::refreshList()
{
    startRoutine(reloadFriends());
}

// Nothing here waits for the fetch to finish: the rows are rebuilt from what LocalPlayer::friends
// holds two seconds later. The panel is checked after the wait, because showFriendList would open
// it again if the player had closed it meanwhile.
Routine PrivateRoom::reloadFriends()
{
    CoreFaceBook::instance->GetPrivateFriendData();
    co_await seconds(2);
    if (FriendListPanel)
        showFriendList();
}
