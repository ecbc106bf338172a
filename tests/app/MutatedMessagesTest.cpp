#include "app/HomeScene.h"
#include "app/MultiplayerScene2D.h"
#include "app/MultiplayerScene3D.h"
#include "app/Mutator.h"
#include "app/ServerReplies.h"
#include "core/json/Record.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/PictureLoader.h"
#include "core/services/SignedIn.h"
#include "core/socket/CoreSocket.h"
#include "core/web/WebRecords.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

namespace {

constexpr Chips kStart = 10'000;
constexpr Chips kStake = 100;
constexpr int kMessagesInAVisit = 50;
constexpr Chips kLinkBonus = 100'000;

const QString kMe =
    R"({"server_id":"7","token":"7","balance":10000,"fb_id":"f7","name":"Me","level":1,"avatar_id":2})";
const QString kBot =
    R"({"server_id":"9","token":"A","balance":500,"fb_id":"","name":"<BACCARAT_BOT>3","level":4})";
const QString kTableInfo =
    R"({"type":"table_info","max_bet":5000,"chips":[100,500,1000,2000],"card":"2","can_bet":true,
    "is_private":true,"players":[)" +
    kMe + "," + kBot + R"(],"bets_t":["A"],"bets_l":["tiep"],"bets_v":[100]})";

QString betOf(const QString& event, const QString& player)
{
    return R"({"type":")" + event + R"(","player":)" + player + R"(,"bet_name":"playerp","bet_value":100})";
}

/// Each of these would change the local player's balance if it were accepted.
const QStringList kMovesChips{
    betOf("player_bet", kMe),
    betOf("BACCARAT_BET", kMe),
    R"({"type":"player_clear","player":)" + kMe + R"(,"bet_name":"playerp"})",
    R"({"type":"BACCARAT_CLEAR","player":)" + kMe + R"(,"bet_name":"playerp"})",
    R"({"type":"player_clear_all","TOKEN":"7"})",
    R"({"type":"BACCARAT_CLEAR_ALL","TOKEN":"7"})",
    R"({"type":"DICE_ROLLED","CARDS":["c4","d5","00","h1","s2","00"]})",
    R"({"type":"ROUND_BALANCE","TOKEN":"7","BALANCE":77777})",
    R"({"type":"table_update","players":[)" + kMe + "]}",
    kTableInfo,
};

const QStringList kRoomMessages =
    kMovesChips +
    QStringList{
        betOf("player_bet", kBot),
        betOf("BACCARAT_BET", kBot),
        R"({"type":"round_started"})",
        R"({"type":"ROUND_STARTED"})",
        R"({"type":"COLLECT_CARD"})",
        R"({"type":"CLOCK","TIME":3,"TOTAL":25})",
        R"({"type":"player_joined","player":)" + kBot + "}",
        R"({"type":"player_left","player":"A"})",
        R"({"type":"PLAYER_LEFT","player":"A"})",
        R"({"type":"timestamp","timestamp":"2026-03-02T18:00:00"})",
        R"({"type":"Bot_Stats","botname":"Mara","botBalance":"500","botLevel":"4","totalbets":"9","rank":"3"})",
        R"({"type":"game_over"})",
    };

const QStringList kHomeMessages{
    R"({"type":"valid_info"})",
    R"({"type":"static_lobby_info","rooms":[{"name":"R","max_bet":5000,"max_players":5,"active_players":4}]})",
    R"({"type":"join_static_room","success":false,"msg":"No"})",
    R"({"type":"join_tournment","success":false,"msg":"No"})",
    R"({"type":"create_private_room","success":true,"room_name":"1234","room_index":1})",
    R"({"type":"join_private_room","success":false,"msg":"No","room_index":1})",
    R"({"type":"invite_private_room","friend_name":"Mara","room_name":"room1"})",
};

const QString kFriends = R"({"data":[{"id":"f8","name":"Mara"},{"id":"f9","name":"Ola"}],"paging":{}})";

bool isAccountLookup(const QString& address)
{
    return address.contains("userfblogin") || address.contains("usergmaillogin");
}

bool isUpload(const QString& address)
{
    return address.contains("usersession/");
}

/// What a reply to the account lookup tells of the link bonus.
enum class Lookup {
    /// Nothing: it is asked again.
    Unheard,
    /// The server knows no such account, which is to be named on the player's record before the bonus.
    NotFound,
    /// The account's record is the player's own, which an earlier upload may have named; it is named there
    /// again before the bonus, as for an account that has none.
    OwnRecord,
    /// Another record, to be restored: no bonus.
    Restore,
};

Lookup heard(const HttpReply& reply)
{
    const auto header = fromJson<UserRegistrationHeader>(reply.body);
    if (reply.isNetworkError() || reply.status >= 500 || !header)
        return Lookup::Unheard;
    if (!header->success)
        return Lookup::NotFound;
    return QString::number(header->payload.id) == "7" ? Lookup::OwnRecord : Lookup::Restore;
}

struct Verdict {
    bool success = false;
    RECORD(success)
};

bool isAccepted(const HttpReply& reply)
{
    const auto verdict = fromJson<Verdict>(reply.body);
    return reply.isSuccess() && verdict && verdict->success;
}

/// Visits a scene again and again while the server talks nonsense. The sanitizers are the judges.
class MutatedMessages : public GameTest {
protected:
    MutatedMessages()
    {
        spawn<GameRewards>();
        spawn<GiftCourier>();
        engine.scenes().add<HomeScene>("HomeScene");
        engine.scenes().add<MultiplayerScene3D>("MultiplayerScene3D");
        engine.scenes().add<MultiplayerScene2D>("MultiplayerScene2D");
        TAV_GameVar::IsLogActive = false;
        // So that the rooms ask for their speech.
        LocalPlayer::_sounds = true;
    }

    void enter(const QString& scene)
    {
        engine.scenes().leaveScene();
        LocalPlayer::_serverID = "7";
        LocalPlayer::setBalance(kStart);
        LocalPlayer::setLevelProgress(0);
        TAV_GameVar::joinedUpperLimit = 5000;
        CoreSocket::instance->CreateAndConnectSocket();
        Scenes::load(scene);
        frame();
    }

    void sitDownAndBet(const QString& room)
    {
        enter(room);
        const QStringList opening{kTableInfo, R"({"type":"round_started"})", R"({"type":"ROUND_STARTED"})",
                                  betOf("player_bet", kMe), betOf("BACCARAT_BET", kMe)};
        for (const QString& message : opening)
            deliver(message);
        ASSERT_EQ(LocalPlayer::balance(), kStart - kStake);
    }

    /// Spoils the message, now and then to be delivered twice. Now and then a picture is wanted too.
    void deliverSpoilt(const QString& message)
    {
        if (mutator.oneIn(8))
            PictureLoader::instance->request(
                PictureLoader::socialPictureAddress(QString("f%1").arg(++pictures)));
        deliver(mutator.oneIn(10) ? mutator.strain(message) : mutator.mutate(message),
                mutator.oneIn(20) ? 2 : 1);
    }

    /// Answers the requests that wait, and then delivers the message. The answers are heard in a frame of
    /// their own, so that a room that the message joins cannot end the home screen first.
    void deliver(const QString& message, int times = 1)
    {
        answerRequests();
        engine.runFrame(0.3);
        // An answer may have ended the connection, and the message with it.
        if (!CoreSocket::instance->IsConnectionOpen())
            return;
        for (int fed = 0; fed < times; ++fed)
            platform.fakeSockets.feed(message);
        platform.fakeSockets.takeSent();
        do
            engine.runFrame(0.3);
        while (mutator.oneIn(2));
    }

    /// Answers the web requests and the social network's, each in its own way. Some wait, to be answered
    /// later and out of order, or to end at the time limit.
    void answerRequests()
    {
        takeRequests(true);
        for (const Kept& kept : std::exchange(waiting, {})) {
            if (kept.request.reply.isComplete())
                continue;
            if (mutator.oneIn(6)) {
                waiting.append(kept);
                continue;
            }
            const QString& url = kept.request.url;
            const HttpReply reply = isPicture(url) || isSpeech(url) ? mutator.bytesReply(goodBytesTo(url))
                                                                    : mutator.reply(replyTo(url));
            if (kept.number == awaitedLookup) {
                const Lookup lookup = heard(reply);
                // Either way the bonus waits for the verdict on the upload that names the account.
                const bool names = lookup == Lookup::NotFound || lookup == Lookup::OwnRecord;
                linkBonusIsDue = false;
                namedAfter = names ? numbered : 0;
                awaitedLookup = 0;
            } else if (namedAfter > 0 && kept.number > namedAfter && isUpload(url)) {
                // The first upload after such an answer names the account; the bonus waits for its verdict.
                linkBonusIsDue = isAccepted(reply);
                namedAfter = 0;
            }
            kept.request.reply.complete(reply);
        }
        for (const QString& path : platform.fakeSocial.requests.keys()) {
            if (!mutator.oneIn(4))
                platform.fakeSocial.answer(path, mutator.oneIn(4) ? mutator.strain(kFriends)
                                                                  : mutator.mutate(kFriends));
        }
    }

    /// Keeps the requests sent since last time, to be answered now or later.
    void takeRequests(bool isHomeAlive)
    {
        for (const FakeHttp::Exchange& request : std::exchange(platform.fakeHttp.requests, {})) {
            waiting.append({request, ++numbered});
            // A lookup asked afresh replaces the one under way, which hears no answer from then on.
            if (isHomeAlive && isAccountLookup(request.url)) {
                awaitedLookup = numbered;
                namedAfter = 0;
                linkBonusIsDue = false;
            }
        }
    }

    /// The home screen's lookup ends with it.
    void forgetLookup()
    {
        takeRequests(false);
        awaitedLookup = 0;
        namedAfter = 0;
        linkBonusIsDue = false;
    }

    void forEachVisit(const std::function<void()>& visit)
    {
        for (int sent = 0; sent < LongRun::length(1500) && !HasFailure(); sent += kMessagesInAVisit)
            visit();
    }

    Mutator mutator{static_cast<quint64>(LongRun::seed())};

    struct Kept {
        FakeHttp::Exchange request;
        int number = 0;
    };

    /// The requests that the test has not answered yet.
    QList<Kept> waiting;
    int numbered = 0;
    int pictures = 0;
    /// The number of the account lookup that the game would hear an answer to; 0 for none.
    int awaitedLookup = 0;
    /// After a lookup has heard that the account has no record or that it is the player's own, the number of
    /// the last request before the upload that names the account; 0 for none.
    int namedAfter = 0;
    /// Whether the game has heard all that it pays the link bonus on, and no lookup has been asked since.
    bool linkBonusIsDue = false;
};

class MutatedRoomMessages : public MutatedMessages, public testing::WithParamInterface<const char*> {};

TEST_P(MutatedRoomMessages, NeverCrashTheRoom)
{
    forEachVisit([this] {
        sitDownAndBet(GetParam());
        for (int sent = 0; sent < kMessagesInAVisit && !HasFailure(); ++sent) {
            if (auto* profile = engine.scenes().scene()->findChild<RoomProfilePanel*>();
                profile && mutator.oneIn(8))
                profile->PlayerBoxClick(sent % 3);
            deliverSpoilt(mutator.anyOf(kRoomMessages));
            EXPECT_GE(LocalPlayer::balance(), 0);
        }
    });
}

TEST_P(MutatedRoomMessages, MoveNoChipWhenTheyAreRejected)
{
    forEachVisit([this] {
        sitDownAndBet(GetParam());
        for (int sent = 0; sent < kMessagesInAVisit && !HasFailure(); ++sent) {
            const QString message = mutator.corrupt(mutator.anyOf(kMovesChips));
            deliver(message);
            EXPECT_EQ(LocalPlayer::balance(), kStart - kStake) << message.toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, MutatedRoomMessages, testing::Values("MultiplayerScene3D", "MultiplayerScene2D"),
                         [](const auto& room) { return room.param; });

TEST_F(MutatedMessages, NeverCrashTheHomeSceneOrMoveItsChips)
{
    const QStringList panels{"multiplayer", "tournment", "privateroom", "rank",
                             "stats",       "gift",      "feedback",    "dailytask"};
    platform.fakeSocial.loggedIn = true;
    int visits = 0;
    forEachVisit([&] {
        LocalPlayer::setLoggedIn(true);
        LocalPlayer::_facebookID = "f7";
        forgetLookup();
        enter("HomeScene");
        for (int sent = 0; sent < kMessagesInAVisit && HomeSceneUIHandler::Instance && !HasFailure();
             ++sent) {
            if (mutator.oneIn(3))
                HomeSceneUIHandler::Instance->OnUIButtonClick(mutator.anyOf(panels));
            if (mutator.oneIn(40))
                platform.fakeSockets.drop();
            // The home screen connects again by itself, unless a room that it has joined takes its place.
            ASSERT_TRUE(runUntil(
                [] { return CoreSocket::instance->IsConnectionOpen() || !HomeSceneUIHandler::Instance; },
                10));
            if (HomeSceneUIHandler::Instance)
                deliverSpoilt(mutator.anyOf(kHomeMessages));
        }
        // Paid once, on the first lookup that is answered so.
        ++visits;
        if (linkBonusIsDue)
            RecordProperty("visit that paid the link bonus", visits);
        EXPECT_EQ(LocalPlayer::balance(), kStart + (std::exchange(linkBonusIsDue, false) ? kLinkBonus : 0));
    });
}

} // namespace
