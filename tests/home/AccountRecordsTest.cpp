#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/AccountLookup.h"
#include "core/services/SignedIn.h"
#include "core/socket/ZoResponse.h"
#include "core/startup/CoreServices.h"
#include "core/startup/HomeSceneController.h"
#include "home/HomeSceneUIHandler.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <random>

// Two devices share one server, which owns the records and the gifts. Players log in and out with two
// social accounts and a Google one, on one device and then on the other before either has played, kits
// forget their logins, games are killed, chips are won, gifts arrive and are collected on both devices,
// a room is joined while a lookup answers, and every lookup, registration, upload and name ends in any
// way, some of them late. The server judges the game by what it has answered and been sent: a record
// never serves two accounts, an account never has two records, a bonus is paid once to each account, and
// once all has settled each account's record holds the chips that the account was last seen with.

namespace {

using P = LocalPlayer;

/// How the server ends a request. One that is never answered hangs until the game ends it at its time limit,
/// a while later, or is killed; the server has acted on it as it came, or not at all. A network error is a
/// connection that the server refused, so that the request never reached it.
enum class Ending { Accepted, NetworkError, ServerError, Refused, CutShort, NeverAnswered };
constexpr std::array kEndings{Ending::Accepted, Ending::NetworkError, Ending::ServerError,
                              Ending::Refused,  Ending::CutShort,     Ending::NeverAnswered};

constexpr auto kBonusText = "Congratulation you have recieved 100K Chips";
constexpr Chips kBonus = 100'000;
/// Far above all that is ever won, so that each gift shows in the balance as itself.
constexpr Chips kGiftChips = 1'000'000'000'000;

/// The account that a lookup asks about.
QString accountLookedUp(const QString& url)
{
    return (url.contains("userfblogin/9/") ? "social " : "google ") + url.section('/', -1);
}

QString nameOf(const QString& account)
{
    static const QMap<QString, QString> names{
        {"social 11", "Ada"}, {"social 12", "Carol"}, {"google 9", "Gia"}};
    return names.value(account);
}

/// A request as the server sees it: which device sent it, and for an upload, the Google account that
/// the server links to the upload's record by means of its own, for it told this device just before that
/// the account has none.
struct Request {
    FakeHttp::Exchange exchange;
    int device = 0;
    QString namesGoogle;
};

/// What the server told a device in answer to a lookup that reached the game.
struct Told {
    QString account;
    std::optional<Chips> restored; // none: the account has no record
};

/// The server's records and gifts. A social account's record is the one whose last upload carried its
/// id; a Google account's is the one that the server linked to it.
class RecordServer {
public:
    struct Record {
        QJsonObject uploaded;
        QString owner;
        qint64 writes = 0;
    };

    /// Acts on a request as the server would, and gives its full answer.
    QByteArray act(const Request& request)
    {
        const QString url = request.exchange.url;
        if (url.contains("usercreate")) {
            const qint64 id = nextId_++;
            records_[id] = {};
            return R"({"success":true,"payload":{"id":)" + QByteArray::number(id) + "}}";
        }
        if (url.contains("usersession/"))
            return upload(url.section('/', -1).toLongLong(), request);
        if (url.contains("login/9/"))
            return lookUp(accountLookedUp(url));
        if (url.contains("sendgift/9/"))
            return giftsOf(url.section('/', -1));
        if (url.contains("giftpatch/"))
            return gifts_.remove(url.section('/', -1).toLongLong())
                       ? R"({"success":true})"
                       : R"({"message":"Not found","success":false})";
        return R"({"success":false})";
    }

    /// The record that the server now names as the account's; none when it names none.
    std::optional<qint64> recordOf(const QString& account) const
    {
        if (account.startsWith("google"))
            return googleRecord_ ? std::optional(googleRecord_) : std::nullopt;
        std::optional<qint64> newest;
        for (auto record = records_.cbegin(); record != records_.cend(); ++record) {
            if (socialIdOf(*record) == account && (!newest || record->writes > records_[*newest].writes))
                newest = record.key();
        }
        return newest;
    }

    std::optional<Chips> chipsOf(const QString& account) const
    {
        const auto record = recordOf(account);
        if (!record)
            return std::nullopt;
        return records_[*record].uploaded["balance"].toString().toLongLong();
    }

    QString ownerOf(qint64 id) const { return records_.value(id).owner; }

    /// What the server would answer to a lookup of the account now.
    Told wouldTell(const QString& account) const
    {
        const auto chips = chipsOf(account);
        return {account, chips};
    }

    void sendGift(qint64 id, const QString& socialId) { gifts_[id] = socialId; }
    bool takeGift(qint64 id) { return gifts_.remove(id) > 0; }
    bool lists(qint64 gift) const { return gifts_.contains(gift); }

    /// The accounts that more than one record names now.
    QStringList accountsWithTwoRecords() const
    {
        QMap<QString, int> named;
        for (const Record& record : records_) {
            if (const QString account = socialIdOf(record); !account.isEmpty())
                ++named[account];
        }
        QStringList twice;
        for (auto account = named.cbegin(); account != named.cend(); ++account) {
            if (*account > 1)
                twice << account.key();
        }
        return twice;
    }

    /// Whom the server has told each device about, by account.
    std::array<QMap<QString, Told>, 2> told;

private:
    static QString socialIdOf(const Record& record)
    {
        const QString id = record.uploaded["userid"].toString().section(',', 0, 0);
        return id.isEmpty() || id == "0" ? QString() : "social " + id;
    }

    QByteArray upload(qint64 id, const Request& request)
    {
        if (!records_.contains(id))
            return R"({"success":false})";
        Record& record = records_[id];
        const QJsonObject session = QJsonDocument::fromJson(request.exchange.body).object();
        const QString socialId = session["userid"].toString().section(',', 0, 0);
        const QString claimed = socialId == "0" ? QString() : "social " + socialId;
        if (!claimed.isEmpty() && !told[request.device].contains(claimed))
            ADD_FAILURE() << "record " << id << " is named for " << claimed.toStdString()
                          << ", of which the server never told this device";
        const QString account = !claimed.isEmpty()    ? claimed
                                : id == googleRecord_ ? QString("google 9")
                                                      : request.namesGoogle;
        if (!account.isEmpty()) {
            if (record.owner.isEmpty() && account.startsWith("google")) {
                if (googleRecord_ && googleRecord_ != id)
                    ADD_FAILURE() << "google 9 has record " << googleRecord_ << " and is named on " << id;
                else
                    googleRecord_ = id;
            }
            if (record.owner.isEmpty())
                record.owner = account;
            else if (record.owner != account)
                ADD_FAILURE() << "record " << id << " of " << record.owner.toStdString()
                              << " is uploaded for " << account.toStdString();
        }
        const QString name = session["username"].toString();
        // A guest plays under a name of the device's own, which may be that of an account not yet named.
        for (const QString other : {"social 11", "social 12", "google 9"}) {
            if (!account.isEmpty() && name == nameOf(other) && other != account)
                ADD_FAILURE() << "record " << id << " is named " << name.toStdString() << " for "
                              << (account.isEmpty() ? "a guest" : account.toStdString());
        }
        record.uploaded = session;
        record.writes = ++writes_;
        return R"({"message":"Done","success":true})";
    }

    QByteArray lookUp(const QString& account) const
    {
        const auto id = recordOf(account);
        if (!id)
            return R"({"message":"Not found","success":false})";
        QJsonObject payload = records_[*id].uploaded;
        payload["id"] = *id;
        return QJsonDocument(QJsonObject{{"success", true}, {"payload", payload}}).toJson();
    }

    QByteArray giftsOf(const QString& socialId) const
    {
        QJsonArray listed;
        for (auto gift = gifts_.cbegin(); gift != gifts_.cend(); ++gift) {
            if (*gift == socialId)
                listed.append(QJsonObject{{"giftid", gift.key()},
                                          {"giftfrom", "22"},
                                          {"from_username", "Bo"},
                                          {"giftname", QString::number(kGiftChips + gift.key())},
                                          {"gifttype", 1}});
        }
        return QJsonDocument(QJsonObject{{"success", true}, {"payload", listed}}).toJson();
    }

    qint64 nextId_ = 100;
    qint64 writes_ = 0;
    qint64 googleRecord_ = 0;
    QMap<qint64, Record> records_;
    QMap<qint64, QString> gifts_;
};

/// What a device keeps while it is put away: its stored settings and its kits' logins.
struct Device {
    StoredSettings::Entries saved;
    bool socialLoggedIn = false;
    /// The account whose login the social kit has, whether or not it still holds it.
    QString socialUser;
    QString googleUser;
};

/// What the server has seen of a device, and the chips that the device must show for it.
struct Seen {
    /// Whom the device's last upload or registration was for; empty for a guest.
    QString holding;
    /// What the server last told the device in answer to a lookup that reached it.
    Told lastTold;
    /// The Google account that the server told the device has no record, until the device next uploads.
    QString namingGoogle;
    Chips balance = 0;
    /// Each gift's chips paid on this device, less those taken back.
    QMap<qint64, int> giftsPaid;
    /// The gifts that a request of this device may have taken while its answer never came.
    QSet<qint64> unheardConsumes;
    /// The gifts paid here before a record was restored over their chips.
    QSet<qint64> restoredOver;
};

class AccountRecords : public GameTest {
protected:
    AccountRecords() : GameTest(LongRun::seed()), random_(LongRun::seed())
    {
        engine.scenes().add<Component>("HomeScene");
        engine.scenes().add<Component>("MultiplayerScene3D");
        platform.fakeSocial.initialized = true;
        services.socket.CreateAndConnectSocket();
        P::SaveLocalPlayer();
        devices_[1].saved = platform.fakeSettings.saved;
        seen_[0].balance = seen_[1].balance = P::balance();
        startGame();
    }

    void step()
    {
        const int move = std::uniform_int_distribution(0, 15)(random_);
        SCOPED_TRACE("move " + std::to_string(move) + " on device " + std::to_string(current_));
        switch (move) {
        case 0: logInSocial(pick({"11", "12"})); break;
        case 1: logInGoogle(); break;
        case 2: logOut(); break;
        case 3:
            // A kit that forgets its login, as an expired one does, leaves the profile holding the account.
            platform.fakeSocial.loggedIn = false;
            platform.fakeGoogle.userId.clear();
            restart();
            break;
        case 4: restart(); break;
        case 5: changeDevice(); break;
        case 6: win(); break;
        case 7: start(services.web.UpdateUserSeesion()); break;
        case 8: sendGift(); break;
        case 9: collectGifts(); break;
        case 10: joinARoomWhileTheLookupAnswers(); break;
        case 11: answerNames(true); break;
        case 12: collectGifts(true); break;
        case 13: leaveWhileTheNameComes(); break;
        case 14: logInWhileAnUploadIsOnItsWay(); break;
        default: break;
        }
        serve(0.7);
        checkPaidOnce();
    }

    /// Lets every device come back on a healthy server, and each held account upload what it holds and
    /// collect what it is sent.
    void settle()
    {
        for (int round = 0; round < 2; ++round) {
            changeDevice();
            serve(0);
            // A player whose kit forgot the login logs in again to the account that the profile holds.
            const SignedIn::Account kept = SignedIn::held();
            if (!P::isLoggedIn() && kept.provider == SignedIn::Account::Social)
                logInSocial(kept.id);
            else if (!P::isLoggedIn() && kept.provider == SignedIn::Account::Google)
                logInGoogle();
            serve(0);
            answerNames(false);
            collectGifts();
            start(services.web.UpdateUserSeesion());
            serve(0);
            run(7);
            serve(0);
            EXPECT_EQ(logoutsUnderWay_, 0) << "a logout on a healthy server ends";
            // Once the server answers, the account that the player is signed in to reaches its record.
            const SignedIn::Account held = SignedIn::held();
            if (held.provider != SignedIn::Account::None) {
                const QString account =
                    (held.provider == SignedIn::Account::Social ? "social " : "google ") + held.id;
                EXPECT_EQ(seen().holding, account) << "device " << current_ << " never reached its record";
            }
        }
        for (const QString& account : lastSeen_.keys()) {
            SCOPED_TRACE(account.toStdString());
            EXPECT_EQ(server_.chipsOf(account), lastSeen_[account]);
        }
        for (const qint64 gift : std::as_const(giftsSent_)) {
            SCOPED_TRACE("gift " + std::to_string(gift));
            EXPECT_FALSE(server_.lists(gift) && paidOn(gift) > 0) << "a gift paid is taken off the list";
            // A request of one device that took the gift, or did not, while its answer was lost, and
            // another device that took it: nothing in the protocol tells these apart. Nor can a device
            // take back chips that a restored record has replaced.
            bool excused = false;
            for (const Seen& device : seen_)
                excused |= device.unheardConsumes.contains(gift) || device.restoredOver.contains(gift);
            if (!server_.lists(gift) && !excused) {
                EXPECT_EQ(paidOn(gift), 1);
            }
        }
    }

private:
    Seen& seen() { return seen_[current_]; }

    int paidOn(qint64 gift) const
    {
        return seen_[0].giftsPaid.value(gift) + seen_[1].giftsPaid.value(gift) + paidElsewhere_.value(gift);
    }

    const char* pick(std::initializer_list<const char*> choices)
    {
        return choices.begin()[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random_)];
    }

    /// The player can log in only from the login button, which a logged-in player does not see.
    void logInSocial(const QString& id)
    {
        if (P::isLoggedIn())
            return;
        platform.fakeSocial.loggedIn = false;
        services.facebook.LoginFacebook();
        platform.fakeSocial.acceptLogin(id);
        kitUser_ = "social " + id;
        takeNameRequests();
    }

    void logInGoogle()
    {
        if (P::isLoggedIn())
            return;
        services.google.OnSignIn();
        platform.fakeGoogle.finish(GoogleUser{"9", nameOf("google 9"), {}});
    }

    void logOut()
    {
        if (!P::isLoggedIn())
            return;
        ++logoutsUnderWay_;
        const auto ended = [this, kill = kills_](bool) {
            if (kill == kills_)
                --logoutsUnderWay_;
        };
        if (!SignedIn::leave(services.facebook, SignedIn::Telling::Toast, ended))
            --logoutsUnderWay_;
    }

    /// The player logs in to one social account and then, on a healthy server, out and in to the other,
    /// before the network has given the first one's name.
    void leaveWhileTheNameComes()
    {
        if (P::isLoggedIn())
            return;
        const QString first = pick({"11", "12"});
        logInSocial(first);
        const auto firstNames = std::exchange(nameRequests_, {});
        serve(0);
        logOut();
        serve(0);
        logInSocial(first == "11" ? "12" : "11");
        serve(0);
        // The first account's name comes last.
        nameRequests_ += firstNames;
        answerNames(false);
        start(services.web.UpdateUserSeesion());
    }

    /// The network answers a request for the name of the account whose login it holds.
    void takeNameRequests()
    {
        for (const auto& done : platform.fakeSocial.requests.values("me?fields=id,name"))
            nameRequests_.append({kitUser_, done});
        platform.fakeSocial.requests.remove("me?fields=id,name");
    }

    /// Answers the names that the network was asked for, each for its own account, some of them late.
    void answerNames(bool late)
    {
        QList<std::pair<QString, SocialKit::Completion>> waiting;
        for (const auto& [account, done] : std::as_const(nameRequests_)) {
            if (late && std::bernoulli_distribution(0.5)(random_)) {
                waiting.append({account, done});
                continue;
            }
            const QString name = nameOf(account);
            done({{}, false, R"({"name":")" + name + "\"}", {{"name", name}}});
        }
        nameRequests_ = waiting;
    }

    void sendGift()
    {
        const qint64 gift = ++lastGift_;
        server_.sendGift(gift, pick({"11", "12"}));
        giftsSent_.append(gift);
    }

    /// A player signed in to the network opens the gifts and collects each that is listed. Meanwhile
    /// another device of the account, `elsewhere`, may collect one of them first, as the player's list
    /// still shows it.
    void collectGifts(bool elsewhere = false)
    {
        if (!P::isLoggedIn() || P::_facebookID.isEmpty())
            return;
        HomeSceneGift& gifts = home_->GiftPanel;
        gifts.Display();
        serve(0);
        std::optional<qint64> takenElsewhere;
        if (elsewhere && !gifts.recievedGifts.all().isEmpty()) {
            const qint64 gift = gifts.recievedGifts.all().first().giftId.toLongLong();
            if (server_.takeGift(gift)) {
                ++paidElsewhere_[gift];
                takenElsewhere = gift;
            }
        }
        // Each collect takes its row off the list.
        const QList<ReceivedGiftRow> rows = gifts.recievedGifts.all();
        for (const ReceivedGiftRow& row : rows)
            gifts.OnGiftCollectButtonClick(row.giftId, row.amount);
        frame();
        noteNewRequests();
        see();
        if (takenElsewhere)
            checkTakenBack(*takenElsewhere);
        gifts.Hide();
    }

    /// This device has been paid a gift that another took first. Its request to take the gift is refused,
    /// or never reaches the server, and the next list, from a healthy server, lacks the gift: the chips go
    /// back at once.
    void checkTakenBack(qint64 gift)
    {
        constexpr std::array kNothingTaken{Ending::Accepted, Ending::Refused, Ending::NetworkError};
        QList<Request> others;
        for (const Request& request : std::as_const(pending_)) {
            if (request.exchange.url.endsWith("giftpatch/" + QString::number(gift)))
                end(request, kNothingTaken[std::uniform_int_distribution(0, 2)(random_)]);
            else
                others.append(request);
        }
        pending_ = others;
        const int restores = restores_;
        serve(0);
        // A record restored meanwhile may hold the chips, or not.
        if (restores_ == restores) {
            EXPECT_EQ(seen().giftsPaid.value(gift), 0) << "gift " << gift << " is not taken back";
        }
    }

    /// A guest logs in to an account that has no record yet while an upload is on its way, and the server
    /// acts on the requests then on their way in the reverse order of their sending.
    void logInWhileAnUploadIsOnItsWay()
    {
        if (P::isLoggedIn() || SignedIn::held().provider != SignedIn::Account::None || P::_serverID.isEmpty())
            return;
        start(services.web.UpdateUserSeesion());
        logInSocial(QString::number(++newcomers_));
        noteNewRequests();
        QList<Request> lookups;
        QList<Request> others;
        for (const Request& request : std::as_const(pending_))
            (request.exchange.url.contains("login/9/") ? lookups : others).append(request);
        pending_ = others;
        for (const Request& lookup : std::as_const(lookups))
            end(lookup, Ending::Accepted);
        for (int frames = 0; frames < 5; ++frames) {
            frame();
            noteNewRequests();
        }
        const QList<Request> onTheirWay = std::exchange(pending_, {});
        for (auto request = onTheirWay.crbegin(); request != onTheirWay.crend(); ++request)
            end(*request, Ending::Accepted);
        frame();
        noteNewRequests();
        see();
    }

    /// The player taps a room while the account's lookup is on its way, which answers before the join
    /// does, and the game is put away.
    void joinARoomWhileTheLookupAnswers()
    {
        // The lookup is asked again at each connection, until the server has answered it.
        AccountLookup::askIfDue(*keeper_, true);
        noteNewRequests();
        QList<Request> lookups;
        QList<Request> others;
        for (const Request& request : std::as_const(pending_))
            (request.exchange.url.contains("login/9/") ? lookups : others).append(request);
        if (lookups.isEmpty())
            return;
        pending_ = others;
        home_->OnUIButtonClick("multiplayer");
        ZoResponse::LobbyInfo lobby;
        lobby.rooms =
            QList<ZoResponse::Room>{{.name = "R0", .max_bet = 5000, .max_players = 5, .active_players = 1}};
        platform.fakeSockets.feed(ZoResponse::eventText("static_lobby_info", lobby));
        frame();
        home_->MultiplayerPanel.RoomJoinClickBtn(0);
        frame();
        for (const Request& lookup : std::as_const(lookups))
            end(lookup, Ending::Accepted);
        frame();
        noteNewRequests();
        see();
        engine.pause();
        engine.resume();
        frame();
        see();
        home_->MultiplayerPanel.Hide();
    }

    void startGame()
    {
        platform.fakeSettings.restart();
        P::LoadLocalPlayer();
        platform.fakeSocial.initialized = false;
        services.facebook.InitFacebookSDK();
        spawn<GameRewards>().GetRewardData();
        spawn<GiftCourier>();
        home_ = &spawn<HomeSceneUIHandler>();
        keeper_ = &spawn<HomeSceneController>();
        frame();
    }

    /// Kills the game and starts it again on what the device holds.
    void restart()
    {
        see();
        kill();
        startGame();
        see();
    }

    /// Puts the device away and takes up the other.
    void changeDevice()
    {
        see();
        P::SaveLocalPlayer();
        devices_[current_] = {platform.fakeSettings.saved, platform.fakeSocial.loggedIn, kitUser_,
                              platform.fakeGoogle.userId};
        kill();
        current_ = 1 - current_;
        const Device& next = devices_[current_];
        platform.fakeSettings.saved = next.saved;
        platform.fakeSocial.loggedIn = next.socialLoggedIn;
        kitUser_ = next.socialUser;
        platform.fakeGoogle.userId = next.googleUser;
        startGame();
        see();
    }

    /// Ends the game with whatever is on its way: the server has acted on each request as it came, or not.
    /// What the game was waiting for dies with it: its requests, its logout, the names that the network was
    /// asked for and its dialogs.
    void kill()
    {
        for (const Request& request : std::as_const(pending_)) {
            if (request.exchange.url.contains("giftpatch/"))
                seen_[request.device].unheardConsumes.insert(
                    request.exchange.url.section('/', -1).toLongLong());
            if (std::bernoulli_distribution(0.5)(random_))
                server_.act(request);
        }
        pending_.clear();
        hanging_.clear();
        keeper_->destroy();
        home_->destroy();
        GiftCourier::instance->destroy();
        GameRewards::instance->destroy();
        for (Component* service :
             std::initializer_list<Component*>{&services.facebook, &services.google, &services.web})
            service->stopAllRoutines();
        frame();
        while (!dialog().isEmpty())
            answer("yes");
        // What the killed game had asked is never answered to the game that starts, nor waited for by it.
        for (const auto& exchange : std::as_const(platform.fakeHttp.requests))
            exchange.reply.complete({.error = "The game was killed"});
        platform.fakeHttp.requests.clear();
        platform.fakeSocial.requests.clear();
        nameRequests_.clear();
        seenRequests_ = 0;
        ++kills_;
        logoutsUnderWay_ = 0;
    }

    /// Chips won at a wheel, which may be while requests are on their way.
    void win()
    {
        const Chips won = std::uniform_int_distribution<Chips>(1, 50'000)(random_);
        P::payAndStore(won);
        seen().balance += won;
    }

    /// Runs the game for a while. Each request ends as drawn, some of them late, to be answered after later
    /// ones or in a later step, or, with `failing` at 0, is accepted.
    void serve(double failing)
    {
        for (int round = 0; round < 30; ++round) {
            // A step may have sent some at once.
            noteNewRequests();
            see();
            // What hangs is ended by the game at its time limit of web requests.
            bool answered = !hanging_.isEmpty();
            for (const FakeHttp::Exchange& exchange : std::as_const(hanging_))
                exchange.reply.complete({0, {}, "Operation timed out"});
            hanging_.clear();
            QList<Request> late;
            for (const Request& request : std::as_const(pending_)) {
                if (std::bernoulli_distribution(failing / 2)(random_)) {
                    late.append(request);
                    continue;
                }
                const Ending ending = std::bernoulli_distribution(failing)(random_)
                                          ? kEndings[std::uniform_int_distribution(1, 5)(random_)]
                                          : Ending::Accepted;
                end(request, ending);
                answered = true;
            }
            pending_ = late;
            if (!late.isEmpty() && std::bernoulli_distribution(0.3)(random_))
                win();
            for (int frames = 0; frames < 20; ++frames) {
                frame();
                noteNewRequests();
                takeNameRequests();
                see();
            }
            if (pending_.isEmpty() && !answered) {
                EXPECT_EQ(logoutsUnderWay_, 0) << "a logout whose requests have all ended has ended";
            }
            if (!answered && round > 4)
                return;
        }
    }

    void end(const Request& request, Ending ending)
    {
        const FakeHttp::Exchange& exchange = request.exchange;
        const bool isLookup = exchange.url.contains("login/9/");
        const bool isConsume = exchange.url.contains("giftpatch/");
        // A consume that never reached the server, or that it answered in full, is no unheard one.
        if (isConsume && ending != Ending::Accepted && ending != Ending::Refused &&
            ending != Ending::NetworkError)
            seen_[request.device].unheardConsumes.insert(exchange.url.section('/', -1).toLongLong());
        // Both of these tell the truth about the account's record, in full.
        if (isLookup && (ending == Ending::Accepted || ending == Ending::Refused)) {
            Seen& device = seen_[request.device];
            device.lastTold = server_.wouldTell(accountLookedUp(exchange.url));
            server_.told[request.device][device.lastTold.account] = device.lastTold;
            if (!device.lastTold.restored && device.lastTold.account.startsWith("google"))
                device.namingGoogle = device.lastTold.account;
        }
        switch (ending) {
        case Ending::Accepted: exchange.reply.complete({200, server_.act(request)}); break;
        case Ending::NetworkError:
            exchange.reply.complete({.error = "Connection refused", .unsent = true});
            break;
        case Ending::ServerError: exchange.reply.complete({500, "<html>Internal Server Error</html>"}); break;
        case Ending::Refused:
            // A lookup that is refused says that the server knows no record of the account: only the truth.
            exchange.reply.complete(
                {200, isLookup ? server_.act(request) : QByteArray(R"({"success":false})")});
            break;
        case Ending::CutShort: {
            const QByteArray answer = server_.act(request);
            exchange.reply.complete({200, answer.left(answer.size() / 2)});
            break;
        }
        case Ending::NeverAnswered:
            if (std::bernoulli_distribution(0.5)(random_))
                server_.act(request);
            hanging_.append(exchange);
            break;
        }
    }

    /// Notes each request with the device that sends it, and whom the server takes it to be for.
    void noteNewRequests()
    {
        const QList<FakeHttp::Exchange>& requests = platform.fakeHttp.requests;
        for (; seenRequests_ < requests.size(); ++seenRequests_) {
            Request request{requests[seenRequests_], current_, {}};
            const QString url = request.exchange.url;
            if (url.contains("usersession/")) {
                const qint64 record = url.section('/', -1).toLongLong();
                const QJsonObject session = QJsonDocument::fromJson(request.exchange.body).object();
                const QString socialId = session["userid"].toString().section(',', 0, 0);
                if (!seen().namingGoogle.isEmpty() && session["username"].toString() == nameOf("google 9"))
                    request.namesGoogle = std::exchange(seen().namingGoogle, {});
                const QString owner = server_.ownerOf(record);
                seen().holding = socialId != "0"                  ? "social " + socialId
                                 : !request.namesGoogle.isEmpty() ? request.namesGoogle
                                 : owner.startsWith("google")     ? owner
                                                                  : QString();
            } else if (url.contains("usercreate")) {
                seen().holding.clear();
            }
            pending_.append(request);
        }
    }

    /// Follows the chips that the device must show from what the server told it and the player did, takes
    /// the dialogs in front, and notes the chips of the account that the server takes the device to hold.
    void see()
    {
        Seen& device = seen();
        bool restored = false;
        for (QString shown = dialog(); !shown.isEmpty(); shown = dialog()) {
            if (shown == kBonusText) {
                const QString account = device.lastTold.account;
                if (++bonuses_[account] > 1)
                    ADD_FAILURE() << account.toStdString() << " is paid the link bonus again";
                device.balance += kBonus;
            } else if (shown.startsWith("You have logged in with")) {
                if (!device.lastTold.restored)
                    ADD_FAILURE() << "the game restores a record that the server never named";
                device.balance = device.lastTold.restored.value_or(device.balance);
                restored = true;
                ++restores_;
                // The gifts paid here are no longer in the chips, whatever becomes of them.
                for (auto gift = device.giftsPaid.cbegin(); gift != device.giftsPaid.cend(); ++gift)
                    device.restoredOver.insert(gift.key());
            } else if (shown.startsWith("You have recieved")) {
                const Chips chips = shown.section('$', 1).section(' ', 0, 0).toLongLong();
                device.balance += chips;
                ++device.giftsPaid[chips - kGiftChips];
            }
            answer("yes");
        }
        // Gifts that another device took are taken back without a word, several at a time.
        if (!restored && device.balance > P::balance())
            takeBack(device, device.balance - P::balance());
        EXPECT_EQ(P::balance(), device.balance) << "device " << current_;
        // The bonus is paid once the server has named the account's record, which it then keeps.
        for (const QString& account : bonuses_.keys()) {
            if (account.startsWith("social") && !server_.recordOf(account))
                ADD_FAILURE() << account.toStdString() << " is paid the link bonus and has no record";
        }
        device.balance = P::balance();
        // Chips count for an account only once it has a record; a naming that never reached the server
        // leaves them a guest's.
        if (!device.holding.isEmpty() && server_.recordOf(device.holding))
            lastSeen_[device.holding] = device.balance;
        for (const QString& account : server_.accountsWithTwoRecords())
            ADD_FAILURE() << account.toStdString() << " has two records";
    }

    /// Notes the gifts whose chips the device has taken back, if `chips` are just those of some of them
    /// that it was paid and that the server no longer lists.
    void takeBack(Seen& device, Chips chips)
    {
        const qint64 count = chips / kGiftChips;
        QList<qint64> candidates;
        for (auto gift = device.giftsPaid.cbegin(); gift != device.giftsPaid.cend(); ++gift) {
            if (*gift > 0 && !server_.lists(gift.key()))
                candidates << gift.key();
        }
        QList<qint64> chosen;
        const std::function<bool(qsizetype, qint64, qint64)> choose = [&](qsizetype from, qint64 left,
                                                                          qint64 idsLeft) {
            if (left == 0)
                return idsLeft == 0;
            for (qsizetype index = from; index < candidates.size(); ++index) {
                chosen << candidates[index];
                if (choose(index + 1, left - 1, idsLeft - candidates[index]))
                    return true;
                chosen.removeLast();
            }
            return false;
        };
        if (count == 0 || !choose(0, count, chips % kGiftChips))
            return;
        for (const qint64 gift : std::as_const(chosen))
            --device.giftsPaid[gift];
        device.balance -= chips;
    }

    /// No device pays a gift twice.
    void checkPaidOnce()
    {
        for (const Seen& device : seen_) {
            for (auto gift = device.giftsPaid.cbegin(); gift != device.giftsPaid.cend(); ++gift)
                EXPECT_LE(*gift, 1) << "gift " << gift.key() << " is paid twice on one device";
        }
    }

    std::mt19937 random_;
    RecordServer server_;
    std::array<Device, 2> devices_;
    std::array<Seen, 2> seen_;
    int current_ = 0;
    HomeSceneUIHandler* home_ = nullptr;
    HomeSceneController* keeper_ = nullptr;
    qsizetype seenRequests_ = 0;
    QList<Request> pending_;
    QList<FakeHttp::Exchange> hanging_;
    QList<std::pair<QString, SocialKit::Completion>> nameRequests_;
    QMap<QString, Chips> lastSeen_;
    QMap<QString, int> bonuses_;
    QList<qint64> giftsSent_;
    /// Gifts collected by a third device of their account, which the server alone sees.
    QMap<qint64, int> paidElsewhere_;
    qint64 lastGift_ = 0;
    /// The account whose login the social kit of the device in hand has.
    QString kitUser_;
    int logoutsUnderWay_ = 0;
    int kills_ = 0;
    int restores_ = 0;
    /// The accounts that first log in while an upload is on its way, each one new.
    int newcomers_ = 20;
};

TEST_F(AccountRecords, NoRecordEverServesTwoAccountsAndEachKeepsTheChipsItWasLastSeenWith)
{
    for (int played = 0; played < LongRun::length(1000) && !HasFailure(); ++played)
        step();
    settle();
}

} // namespace
