/*
 * Checks the development server from the outside, through its game protocol and its web interface.
 * Protocol clients play as separate people: they send requests, wait for a named event with next,
 * or gather what has come in with catchUp. Table reports show the state the server holds, while
 * events show what it told each player. The web tests share one server and send plain requests,
 * some with text that would break careless storage.
 */
#include "core/web/WebRecords.h"
#include "journeys/ProtocolClient.h"
#include "platform/desktop/DesktopHttp.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "table/rules/Settlement.h"

#include <list>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

const ZoRequest::CreatePrivateRoom kCreate{.chips = {100, 500, 2000, 5000}, .room_index = 1};

TEST(DevServer, EchoesOnlyGoodBetsAndSettlesThemByTheRules)
{
    const DevServerProcess server({"--speed", "10"});
    ProtocolClient ada(server, "1");
    ASSERT_TRUE(ada.ask(kCreate).success);
    ada.bet("playerp", 100); // too early
    ada.table();
    ada.next("CLOCK");
    // Three of these six count: 700, 300 and the 50 that is then cleared. An unknown spot, a
    // negative amount and 8,001, one more than the player's 8,000, get no echo.
    for (const auto& [spot, amount] : {std::pair{"nowhere", 100},
                                       {"tiep", -5},
                                       {"tiep", 8'001},
                                       {"pairp", 50},
                                       {"playerp", 700},
                                       {"bonus", 300}})
        ada.bet(spot, amount);
    ada.send(ZoRequest::BaccaratClearBet{.bet_name = "pairp"});
    // The report still says 8,000, as one would that crossed the echoes.
    const QStringList events = ada.catchUp();
    EXPECT_EQ(events.count("player_bet"), 3);
    EXPECT_EQ(events.count("BACCARAT_BET"), 3);
    EXPECT_THAT(ada.table().bets_v, ElementsAre(700, 300));

    const auto cards = toRoundCards(ada.next<ZoResponse::RoundFinishedMark>("DICE_ROLLED").CARDS);
    ASSERT_TRUE(cards);
    ada.bet("tiep", 100); // too late
    const Settlement due = settle(*cards, {{BetLine::Player, 700}, {BetLine::Bonus, 300}});
    // 8,000 less the stakes of 700 and 300 leaves 7,000, to which the winnings are added.
    EXPECT_EQ(ada.next<ZoResponse::RoundBalance>("ROUND_BALANCE").BALANCE, 7'000 + due.winningBets.total());

    // A bonus stake that backs no side stays on the table, without an echo.
    ada.next("round_started");
    // Takes away what the last round may have left, so the 200 found below can only be the new
    // bonus stake.
    ada.send(ZoRequest::BaccaratClearAllBet());
    ada.bet("bonus", 200);
    ada.next("DICE_ROLLED");
    ada.catchUp();
    ada.next("round_started");
    EXPECT_THAT(ada.table().bets_v, ElementsAre(200));
    EXPECT_THAT(ada.catchUp(), Not(Contains("player_bet")));
}

TEST(DevServer, BotsGiveWayToPeopleAndLimitsHold)
{
    const DevServerProcess server;
    const ZoRequest::JoinStaticRoom join{.room_name = "Lisbon"};
    // A list builds each client in place and never moves it, also when the last one is removed.
    std::list<ProtocolClient> people;
    for (const char* id : {"1", "2", "3", "4", "5"})
        EXPECT_TRUE(people.emplace_back(server, id).ask(join).success);
    // The first player hears of the four who follow, while the last is not told of its own
    // arrival.
    EXPECT_EQ(people.front().catchUp().count("player_joined"), 4);
    EXPECT_THAT(people.back().catchUp(), Not(Contains("player_joined")));

    ProtocolClient late(server, "6");
    EXPECT_FALSE(late.ask(join).success);
    EXPECT_FALSE(late.ask(ZoRequest::JoinTournament{.tournment_name = "tournment_1"}).success);
    // Destroying the client ends its connection, which the server reports as leaving and which
    // frees the seat.
    people.pop_back();
    EXPECT_EQ(people.front().next<ZoResponse::PlayerLeft>("player_left").player, "5");
    EXPECT_TRUE(late.ask(join).success);

    late.record.balance = 50'000;
    late.catchUp();
    // The table shows the balance from the client's own record, changed just above after joining.
    EXPECT_EQ(late.table().players.last().balance, 50'000);
    late.next("CLOCK");
    late.bet("playerp", 10'000);
    // One chip beyond 10,000 is refused although the balance is 50,000, so it is the room's limit
    // that holds here.
    late.bet("tiep", 1);
    EXPECT_THAT(late.table().bets_v, ElementsAre(10'000));
}

TEST(DevServer, OnlyItsCreatorInvitesToAPrivateRoomKicksFromItAndClosesIt)
{
    const DevServerProcess server;
    ProtocolClient host(server, "1", "111");
    ProtocolClient guest(server, "2", "222");
    EXPECT_EQ(host.ask(kCreate).room_name, "111");
    host.send(ZoRequest::InviteFriend{.friend_id = "222"});
    // The invitation names the room with a prefix, "room111", where creating it returned "111".
    // Guests have to join by the name they were sent.
    const ZoRequest::JoinPrivateRoom join{
        .room_name = guest.next<ZoResponse::RoomInviteResponse>("invite_private_room").room_name};
    EXPECT_EQ(join.room_name, "room111");
    ASSERT_TRUE(guest.ask(join).success);

    // A kick from anyone but the creator has no effect, so both players are still seated. Kicks go
    // by player id, while invitations go by the second id.
    guest.send(ZoRequest::KickFriend{.friend_token = "1"});
    EXPECT_EQ(guest.table().players.size(), 2);
    host.send(ZoRequest::KickFriend{.friend_token = "2"});
    EXPECT_EQ(guest.next<ZoResponse::PlayerLeft>("player_left").player, "2");

    // Being kicked is no ban: the same invitation lets the guest in again.
    ASSERT_TRUE(guest.ask(join).success);
    // Clears the events of the guest's earlier leaving, so that the check after the closing sees
    // only newer ones.
    host.catchUp();
    host.send(ZoRequest::DynamicRequest{"leave_room_terminate"});
    guest.next("game_over");
    EXPECT_THAT(host.catchUp(), Not(Contains("player_left")));
    guest.send(ZoRequest::DynamicRequest{"leave_room"});
    EXPECT_FALSE(guest.ask(join).success);
}

class DevServerWeb : public testing::Test {
public:
    HttpReply request(const QByteArray& method, const QString& path, const QString& body = {})
    {
        const QString url = QString("http://127.0.0.1:%1/").arg(server.restPort()) + path;
        const auto reply = http.send({url, method, body.toUtf8(), true});
        waitUntil([&reply] { return reply.isComplete(); });
        return reply.value();
    }

    template <typename Header>
    Header get(const QString& path)
    {
        return fromJson<Header>(request("GET", path).body).value();
    }

    DevServerProcess server;
    DesktopHttp http;
};

TEST_F(DevServerWeb, UploadsGiftsAndFeedbackSurviveARestart)
{
    // The quote and the SQL in it must be stored and returned as ordinary text.
    const QString hostile = "x'); DROP TABLE accounts; --";
    // This balance is 2^53 + 1, the first whole number that a double cannot hold. It would come
    // back changed if it passed through one.
    const UserSession session{{.username = hostile, .balance = "9007199254740993", .userid = "77"},
                              {._language = "2"}};
    request("PATCH", "usersession/5000", toJson(session));
    request("POST", "creategift", toJson(Gift{.giftname = "500", .giftto = "77"}));
    request("POST", "feedback", toJson(FeedbackPayload{.userid = "5000", .message = hostile}));
    // Killed without a chance to save, the server must have stored each request by the time it
    // replied.
    server.kill();
    server.start();

    const RegisterUserPayload account = get<UserRegistrationHeader>("userfblogin/9/77").payload;
    // The account is found by its social id, 77, and answers with its own id, 5000.
    EXPECT_EQ(account.id, 5000);
    EXPECT_EQ(account.balance, session.balance);
    EXPECT_EQ(account._language, "2");
    EXPECT_FALSE(get<UserRegistrationHeader>("userfblogin/9/78").success);
    EXPECT_EQ(get<DashboardHeader>("userleaderboard/9/5000").message, "1");
    EXPECT_EQ(get<DashboardHeader>("tournleaderboard/9/5000").payload.last().username, hostile);
    EXPECT_EQ(get<FeedbackHeader>("feedbackhistory/9/5000").payload.value(0).message, hostile);

    const GiftsPayload gift = get<ReceivedGiftsHeader>("sendgift/9/77").payload.value(0);
    EXPECT_EQ(gift.giftname, "500");
    // Marking the gift as handled takes it off the list, so it cannot be collected twice.
    EXPECT_TRUE(request("PATCH", "giftpatch/" + QString::number(gift.giftid)).isSuccess());
    EXPECT_TRUE(get<ReceivedGiftsHeader>("sendgift/9/77").payload.isEmpty());
}

TEST_F(DevServerWeb, SpeaksAnyTextAndDrawsAnyId)
{
    // The text starts like a command-line option and holds shell syntax, yet must be spoken like
    // any other.
    EXPECT_TRUE(request("GET", "translate_tts?tl=en-US&q=--help%3B%20%24(exit)").body.startsWith('\xFF'));
    EXPECT_TRUE(request("GET", "graph/123/picture?type=large").body.startsWith("\x89PNG"));
    // The same name has to give the same answer each time, or a second login would be another
    // person.
    EXPECT_EQ(request("GET", "graph/login?name=Ada").body, request("GET", "graph/login?name=Ada").body);
    EXPECT_EQ(request("POST", "creategift", "not JSON").status, 400);
}

} // namespace
