#include "core/profile/LocalPlayer.h"
#include "core/services/SignedIn.h"
#include "core/startup/CoreServices.h"
#include "core/startup/HomeSceneController.h"
#include "support/GameTest.h"
#include "support/LongRun.h"
#include "support/ObservedHome.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <random>

// Two devices share one server, which owns the records. Players log in and out with two social accounts
// and a Google one, kits forget their logins, games are killed, chips are won, and every lookup,
// registration and upload ends in any way. A record must never serve two accounts, and once all has
// settled each account's record must hold the chips that the account was last seen with.

namespace {

using P = LocalPlayer;

/// How the server ends a request. One that is never answered hangs until the game ends it at its time limit
/// or is killed; the server has acted on it as it came, or not at all. A server that acted on it only after
/// a later request would write older chips over newer ones, which nothing in the protocol can tell apart.
enum class Ending { Accepted, NetworkError, ServerError, Refused, CutShort, NeverAnswered };
constexpr std::array kEndings{Ending::Accepted, Ending::NetworkError, Ending::ServerError,
                              Ending::Refused,  Ending::CutShort,     Ending::NeverAnswered};

/// The account that the player is logged in to, as the server names it; empty for a guest.
QString heldAccount()
{
    const SignedIn::Account account = SignedIn::held();
    if (account.provider == SignedIn::Account::None)
        return {};
    return (account.provider == SignedIn::Account::Social ? "social " : "google ") + account.id;
}

/// The account that a lookup asks about.
QString accountLookedUp(const QString& url)
{
    return (url.contains("userfblogin/9/") ? "social " : "google ") + url.section('/', -1);
}

/// The server's records. An account's record is the one that it was first uploaded to; the model links a
/// Google account to it in the same way as a social id, which the real server does by its own means.
class RecordServer {
public:
    struct Record {
        QJsonObject uploaded;
        QString account;
    };

    /// Acts on a request as the server would, and gives its full answer.
    QByteArray act(const FakeHttp::Exchange& exchange, const QString& uploader)
    {
        const QString url = exchange.url;
        if (url.contains("usercreate")) {
            const qint64 id = nextId_++;
            records_[id] = {};
            return R"({"success":true,"payload":{"id":)" + QByteArray::number(id) + "}}";
        }
        if (url.contains("usersession/"))
            return upload(url.section('/', -1).toLongLong(), exchange.body, uploader);
        if (url.contains("userfblogin/9/"))
            return lookUp("social " + url.section('/', -1));
        if (url.contains("usergmaillogin/9/"))
            return lookUp("google " + url.section('/', -1));
        ADD_FAILURE() << "unexpected request " << url.toStdString();
        return {};
    }

    /// The chips on the account's record; none when it has no record.
    std::optional<Chips> chipsOf(const QString& account) const
    {
        if (!links_.contains(account))
            return std::nullopt;
        return records_[links_[account]].uploaded["balance"].toString().toLongLong();
    }

private:
    QByteArray upload(qint64 id, const QByteArray& body, const QString& uploader)
    {
        if (!records_.contains(id))
            return R"({"success":false})";
        Record& record = records_[id];
        const QJsonObject session = QJsonDocument::fromJson(body).object();
        const QString socialId = session["userid"].toString();
        if (socialId != "0" && "social " + socialId != uploader)
            ADD_FAILURE() << "record " << id << " carries social id " << socialId.toStdString() << " for "
                          << (uploader.isEmpty() ? "a guest" : uploader.toStdString());
        if (uploader.isEmpty() && !record.account.isEmpty())
            ADD_FAILURE() << "a guest plays on record " << id << " of " << record.account.toStdString();
        if (!uploader.isEmpty()) {
            if (record.account.isEmpty() && links_.contains(uploader))
                ADD_FAILURE() << uploader.toStdString() << " has record " << links_[uploader]
                              << " and is uploaded to record " << id << " too";
            else if (!record.account.isEmpty() && record.account != uploader)
                ADD_FAILURE() << uploader.toStdString() << " is uploaded to record " << id << " of "
                              << record.account.toStdString();
            if (record.account.isEmpty() && !links_.contains(uploader)) {
                record.account = uploader;
                links_[uploader] = id;
            }
        }
        record.uploaded = session;
        return R"({"message":"Done","success":true})";
    }

    QByteArray lookUp(const QString& account) const
    {
        if (!links_.contains(account))
            return R"({"message":"Not found","success":false})";
        const qint64 id = links_[account];
        QJsonObject payload = records_[id].uploaded;
        payload["id"] = id;
        return QJsonDocument(QJsonObject{{"success", true}, {"payload", payload}}).toJson();
    }

    qint64 nextId_ = 100;
    QMap<qint64, Record> records_;
    QMap<QString, qint64> links_;
};

/// What a device keeps while it is put away: its stored settings and its kits' logins.
struct Device {
    StoredSettings::Entries saved;
    bool socialLoggedIn = false;
    QString googleUser;
};

class AccountRecords : public GameTest {
protected:
    AccountRecords() : GameTest(LongRun::seed()), random_(LongRun::seed())
    {
        platform.fakeSocial.initialized = true;
        services.socket.CreateAndConnectSocket();
        P::SaveLocalPlayer();
        devices_[1].saved = platform.fakeSettings.saved;
        startGame();
    }

    void step()
    {
        switch (std::uniform_int_distribution(0, 9)(random_)) {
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
        default: break;
        }
        serve(0.7);
    }

    /// Lets every device come back on a healthy server, and each held account upload what it holds.
    void settle()
    {
        for (int round = 0; round < 2; ++round) {
            changeDevice();
            serve(0);
            start(services.web.UpdateUserSeesion());
            serve(0);
        }
        for (const QString& account : lastSeen_.keys()) {
            SCOPED_TRACE(account.toStdString());
            EXPECT_EQ(server_.chipsOf(account), lastSeen_[account]);
        }
    }

private:
    const char* pick(std::initializer_list<const char*> choices)
    {
        return choices.begin()[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random_)];
    }

    /// The player can log in only from the login button, which a logged-in player does not see. An account
    /// that the server does not know yet is not begun on two devices at once: both would be told that it
    /// has no record, and the protocol cannot tell which of theirs becomes its own.
    bool mayLogIn(const QString& key, const QString& account) const
    {
        const Device& other = devices_[1 - current_];
        return !P::isLoggedIn() &&
               (server_.chipsOf(account) ||
                std::get<QString>(other.saved.value(key, QString())) != account.section(' ', 1));
    }

    void logInSocial(const QString& id)
    {
        if (!mayLogIn("_facebookID", "social " + id))
            return;
        platform.fakeSocial.loggedIn = false;
        services.facebook.LoginFacebook();
        platform.fakeSocial.acceptLogin(id);
    }

    void logInGoogle()
    {
        if (!mayLogIn("_googleId", "google 9"))
            return;
        services.google.OnSignIn();
        platform.fakeGoogle.finish(GoogleUser{"9", "Gia", {}});
    }

    void logOut()
    {
        if (!P::isLoggedIn())
            return;
        if (!P::_facebookID.isEmpty())
            services.facebook.LogoutFacebook();
        else
            services.google.OnSignOut();
    }

    void startGame()
    {
        P::LoadLocalPlayer();
        platform.fakeSocial.initialized = false;
        services.facebook.InitFacebookSDK();
        home_.emplace();
        keeper_ = &spawn<HomeSceneController>();
        wasHeld_ = uploaderOf();
        frame();
    }

    /// Kills the game with whatever is on its way: the server has acted on each request as it came, or not.
    void restart()
    {
        for (const auto& [exchange, uploader] : std::as_const(pending_)) {
            if (std::bernoulli_distribution(0.5)(random_))
                server_.act(exchange, uploader);
        }
        pending_.clear();
        keeper_->destroy();
        home_.reset();
        for (Component* service :
             std::initializer_list<Component*>{&services.facebook, &services.google, &services.web})
            service->stopAllRoutines();
        frame();
        platform.fakeHttp.requests.clear();
        seenRequests_ = 0;
        platform.fakeSettings.restart();
        startGame();
    }

    void changeDevice()
    {
        P::SaveLocalPlayer();
        Device& away = devices_[current_];
        away = {platform.fakeSettings.saved, platform.fakeSocial.loggedIn, platform.fakeGoogle.userId};
        current_ = 1 - current_;
        const Device& next = devices_[current_];
        platform.fakeSettings.saved = next.saved;
        platform.fakeSocial.loggedIn = next.socialLoggedIn;
        platform.fakeGoogle.userId = next.googleUser;
        restart();
    }

    /// Chips won at a table or a wheel, which may be while requests are on their way.
    void win()
    {
        P::addToBalance(std::uniform_int_distribution<Chips>(1, 50'000)(random_));
        P::SaveLocalPlayer();
    }

    /// Runs the game for a while. Each request ends as drawn, some of them late, or, with `failing` at 0,
    /// is accepted.
    void serve(double failing)
    {
        for (int round = 0; round < 30; ++round) {
            noteNewRequests();
            bool answered = false;
            QList<std::pair<FakeHttp::Exchange, QString>> late;
            for (const auto& [exchange, uploader] : std::as_const(pending_)) {
                if (std::bernoulli_distribution(failing / 2)(random_)) {
                    late.append({exchange, uploader});
                    continue;
                }
                const Ending ending = std::bernoulli_distribution(failing)(random_)
                                          ? kEndings[std::uniform_int_distribution(1, 5)(random_)]
                                          : Ending::Accepted;
                end(exchange, uploader, ending);
                answered = true;
            }
            pending_ = late;
            if (!late.isEmpty() && std::bernoulli_distribution(0.3)(random_))
                win();
            for (int frames = 0; frames < 20; ++frames) {
                frame();
                noteNewRequests();
                seeAccount();
            }
            if (!answered && late.isEmpty() && round > 4)
                return;
        }
    }

    void end(const FakeHttp::Exchange& exchange, const QString& uploader, Ending ending)
    {
        const bool isLookup = exchange.url.contains("login/9/");
        // Both of these tell the truth about the account's record, in full.
        if (isLookup && (ending == Ending::Accepted || ending == Ending::Refused) &&
            accountLookedUp(exchange.url) == heldAccount())
            answered_[current_] = accountLookedUp(exchange.url);
        switch (ending) {
        case Ending::Accepted: exchange.reply.complete({200, server_.act(exchange, uploader)}); break;
        case Ending::NetworkError: exchange.reply.complete({0, {}, "Connection refused"}); break;
        case Ending::ServerError: exchange.reply.complete({500, "<html>Internal Server Error</html>"}); break;
        case Ending::Refused:
            // A lookup that is refused says that the server knows no record of the account: only the truth.
            exchange.reply.complete(
                {200, isLookup ? server_.act(exchange, uploader) : R"({"success":false})"});
            break;
        case Ending::CutShort: {
            const QByteArray answer = server_.act(exchange, uploader);
            exchange.reply.complete({200, answer.left(answer.size() / 2)});
            break;
        }
        case Ending::NeverAnswered:
            if (std::bernoulli_distribution(0.5)(random_))
                server_.act(exchange, uploader);
            break;
        }
    }

    /// Who a request is made for: the account that the player is logged in to, once the server has told
    /// this device which record is that account's and the game has taken it in, or else a guest.
    QString uploaderOf()
    {
        const QString held = heldAccount();
        QString& answered = answered_[current_];
        if (answered != held)
            answered.clear();
        // A game may drop an answer that it no longer waits for, but it may never make one up.
        if (!held.isEmpty() && SignedIn::isOnServer() && answered.isEmpty())
            ADD_FAILURE() << held.toStdString() << " is taken as named by a server that never named it";
        return SignedIn::isOnServer() ? answered : QString();
    }

    /// Each request is made for whoever the profile holds when it leaves.
    void noteNewRequests()
    {
        const QList<FakeHttp::Exchange>& requests = platform.fakeHttp.requests;
        for (; seenRequests_ < requests.size(); ++seenRequests_)
            pending_.append({requests[seenRequests_], uploaderOf()});
    }

    /// Notes the chips of the account that the profile holds. One that has just been left must have left
    /// its chips on its record.
    void seeAccount()
    {
        const QString account = uploaderOf();
        if (!account.isEmpty())
            lastSeen_[account] = P::balance();
        if (!wasHeld_.isEmpty() && account != wasHeld_) {
            EXPECT_EQ(server_.chipsOf(wasHeld_), P::balance()) << wasHeld_.toStdString() << " was left";
        }
        wasHeld_ = account;
    }

    std::mt19937 random_;
    RecordServer server_;
    std::array<Device, 2> devices_;
    int current_ = 0;
    std::optional<ObservedHome> home_;
    HomeSceneController* keeper_ = nullptr;
    qsizetype seenRequests_ = 0;
    QList<std::pair<FakeHttp::Exchange, QString>> pending_;
    QMap<QString, Chips> lastSeen_;
    std::array<QString, 2> answered_;
    QString wasHeld_;
};

TEST_F(AccountRecords, NoRecordEverServesTwoAccountsAndEachKeepsTheChipsItWasLastSeenWith)
{
    for (int played = 0; played < LongRun::length(1000) && !HasFailure(); ++played)
        step();
    settle();
}

} // namespace
