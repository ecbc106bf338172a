/*
 * Covers private rooms and the profile panel: who counts as admin, who may invite or remove, and
 * whose figures are shown. The name of the private table decides the admin, by the local social id
 * or by the code of a room created here. Clicks go to the room and the panel, and the outcome is
 * read from toasts and sent messages. Profiles of people are answered over HTTP, those of bots
 * over the socket.
 */
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "table2d/rooms/ScriptedRoom.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomCompany : public BothRooms {
public:
    // The room is named after its admin's social id. The local player's is fb7, so passing kMe
    // makes them the admin and another token does not.
    void openPrivateRoom(const QString& admin)
    {
        LocalPlayer::_facebookID = "fb7";
        LocalPlayer::setLoggedIn(true);
        openPrivateRoomNamed("fb" + admin);
    }

    void openPrivateRoomNamed(const QString& name)
    {
        auto info = tableOf({kMe, "A", "B"});
        info.is_private = true;
        info.name = name;
        info.players[2].name = "<BACCARAT_BOT>0";
        send("table_info", info);
    }

    // The panel takes the rank from the message field, here 12. The payload must be JSON text,
    // with userstats as a string that holds JSON itself.
    void answerProfile(const QString& token, const QByteArray& payload)
    {
        platform.fakeHttp.answer("otherplayer/9/" + token,
                                 R"({"success":true,"message":"12","payload":)" + payload + "}");
        frame();
    }

    // Members are set up after the base class, which has built the room by then, so the manager
    // exists.
    PrivateRoom& room = *manager->privateRoom;
    RoomProfilePanel& panel = *manager->profilePanel;
};
RUN_IN_BOTH_ROOMS(RoomCompany);

TEST_P(RoomCompany, TheAdminInvitesFriendsWhoAreNotHereYet)
{
    openPrivateRoom(kMe);
    EXPECT_EQ(room.RoomCodeText.get(), "ROOM CODE : fb7");
    EXPECT_EQ(seat(1).labels.Adminbox.get(), byRoom(false, true));
    room.OnButtonClick("invite");
    EXPECT_THAT(toasts(), ElementsAre("You dont have any friends playing now! Kindly try again later."));

    LocalPlayer::friends = {{.friendName = "Cleo", .friendFacebookID = "fbC"}};
    room.OnButtonClick("invite");
    room.inviteFriend(0);
    EXPECT_THAT(sent("invite_private_room"),
                ElementsAre(R"({"type":"invite_private_room","friend_id":"fbC"})"));

    // Player C is the friend with the id fbC. The test runs 2.1 seconds after each arrival or
    // departure, so that the friend list has caught up before it is used.
    join(player("C"));
    run(2.1);
    room.inviteFriend(0);
    EXPECT_EQ(toasts().last(), "player is already in room!");
    EXPECT_THAT(sent("invite_private_room"), IsEmpty());

    leave("C");
    run(2.1);
    EXPECT_FALSE(room.friends.at(0).inRoom);
}

TEST_P(RoomCompany, OnlyTheAdminInvitesAndRemoves)
{
    openTable();
    panel.PlayerBoxClick(2);
    EXPECT_FALSE(panel.RemovePlayer);

    openPrivateRoom("A");
    run(3);
    room.OnButtonClick("invite");
    panel.PlayerBoxClick(2);
    panel.OnRemoveClick();
    EXPECT_THAT(toasts(), ElementsAre("Only Admin can invite players to the room!",
                                      "Only Admin can remove players from the room!"));
    EXPECT_THAT(sent("kick_private_room"), IsEmpty());

    openPrivateRoom(kMe);
    // Seat 1 is the admin's own, and even an admin is not offered their own removal.
    panel.PlayerBoxClick(1);
    EXPECT_FALSE(panel.RemovePlayer);
    panel.PlayerBoxClick(2);
    EXPECT_TRUE(panel.RemovePlayer);
    panel.OnRemoveClick();
    EXPECT_THAT(sent("kick_private_room"), ElementsAre(R"({"type":"kick_private_room","friend_token":"A"})"));
}

// A guest's room has a code, which is no social id: its admin is the player who created it.
TEST_P(RoomCompany, AGuestWhoCreatedTheRoomIsItsAdmin)
{
    for (const bool created : {false, true}) {
        SCOPED_TRACE(created ? "created here" : "joined");
        TAV_GameVar::createdPrivateRoom = created ? "123456" : "654321";
        openPrivateRoomNamed("123456");
        EXPECT_EQ(seat(1).labels.Adminbox.get(), byRoom(false, created));
        EXPECT_FALSE(seat(2).labels.Adminbox);
        room.OnButtonClick("invite");
        panel.PlayerBoxClick(2);
        // The panel offers removal in both passes; for a player who merely joined, the refusal
        // comes with the click, and nothing is sent.
        EXPECT_TRUE(panel.RemovePlayer);
        panel.OnRemoveClick();
        EXPECT_THAT(
            toasts(),
            ElementsAre(created ? "You dont have any friends playing now! Kindly try again later."
                                : "Only Admin can invite players to the room!",
                        created ? "Player removed!" : "Only Admin can remove players from the room!"));
        EXPECT_EQ(sent("kick_private_room").size(), created ? 1 : 0);
        // The next pass expects exactly two toasts, so those of this one must be gone.
        run(3);
    }
}

TEST_P(RoomCompany, TheProfileShowsOnlyThePlayerWhoWasTappedLast)
{
    const auto botReply = [this](const QString& keys) {
        platform.fakeSockets.feed(R"({"type":"Bot_Stats",)" + keys + "}");
        frame();
    };
    const auto shown = [this] {
        return QStringList{panel.OtherPlayerName, panel.OtherPlayerBalance, panel.OtherPlayerrank,
                           panel.TotalWins, panel.RewardsCompleted};
    };
    openPrivateRoom(kMe);
    panel.PlayerBoxClick(1);
    // Seat 3 is tapped before the first answer comes, so the answer for seat 1 is out of date and
    // the placeholders stay.
    panel.PlayerBoxClick(3);
    answerProfile(kMe, R"({"username":"Me"})");
    EXPECT_THAT(shown(), ElementsAre("----", "$---", "Rank : --", ": $--", ": --"));
    EXPECT_EQ(sent("Bot_Stats").size(), 1);
    botReply(R"("rank":"4","totalwins":"80")");
    EXPECT_THAT(shown(), ElementsAre("Mara", "$10000", "Rank : 4", ": $80", ":--"));

    panel.PlayerBoxClick(2);
    answerProfile("A", R"({"username":"Ann","balance":"55","userstats":"{\"TwinAmt\":9,\"RewardNo\":2}"})");
    // A bot's reply names no player, so it must be ignored once a person's profile is open: rank 5
    // may not replace 12.
    botReply(R"("rank":"5")");
    EXPECT_THAT(shown(), ElementsAre("Ann", "$55", "Rank :12", ": $9", ": 2"));

    panel.PlayerBoxClick(1);
    answerProfile(kMe, R"({"username":"Me","balance":"1","userstats":"{\"RewardNo\":3}"})");
    EXPECT_THAT(shown(), ElementsAre("Me", "$1", "Rank :12", ": $0", ": 3"));
}

} // namespace
