#include "core/feedback/GeneralFX.h"
#include "core/feedback/Toast.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/ProfileKeys.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/AccountLookup.h"
#include "core/socket/CoreSocket.h"
#include "core/startup/CoreServices.h"
#include "core/web/WebRecords.h"
#include "engine/GameTime.h"
#include "home/HomeSceneUIHandler.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "rewards/prizes/TimedPrize.h"
#include "rewards/tasks/DailyTaskSlot.h"
#include "support/GameTest.h"
#include "support/LongRun.h"
#include "support/RoomRecords.h"
#include "support/Rulebook.h"
#include "support/TableScenes.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <map>
#include <random>

// Every request whose reply moves chips, ended in each way in turn, and then the game killed and started
// again on what the device holds. Afterwards the player takes whatever the game still offers, and must
// end with exactly the chips owed: nothing paid twice, nothing lost.

namespace {

using enum RewardStatus::Status;

constexpr auto kAccepted = R"({"message":"Done","success":true})";
constexpr auto kRefused = R"({"message":"Refused","success":false})";
constexpr Chips kGiftSent = 1'000;
constexpr Chips kGiftReceived = 700;
constexpr Chips kSmallestPack = 50'000;
constexpr Chips kLinkBonus = 100'000;
constexpr Chips kTableWin = 2'500;

/// How a request ends. A killed one is still on its way when the game is killed.
enum class Ending { Accepted, NetworkError, ServerError, Refused, CutShort, Killed };
constexpr std::array kEndings{Ending::Accepted, Ending::NetworkError, Ending::ServerError,
                              Ending::Refused,  Ending::CutShort,     Ending::Killed};

enum class Move {
    Send,
    Ask,
    Collect,
    Restore,
    Logout,
    Purchase,
    Video,
    Ladder,
    DailyTask,
    Bonus,
    Wheel,
    Mystery,
    LogoutWhileWinning,
    SecondAccount,
    Offline3D,
    Room3D,
    Offline2D,
    Room2D
};
constexpr int kMoves = 18;

QString nameOf(Move move, Ending ending)
{
    static const QStringList moves{"send",
                                   "ask",
                                   "collect",
                                   "restore",
                                   "logout",
                                   "purchase",
                                   "video",
                                   "ladder",
                                   "daily task",
                                   "bonus",
                                   "wheel",
                                   "mystery",
                                   "logout while winning",
                                   "second account",
                                   "3D table",
                                   "3D room",
                                   "2D table",
                                   "2D room"};
    static const QStringList endings{"accepted", "network error", "HTTP 500",
                                     "refused",  "cut short",     "killed"};
    return moves[int(move)] + ", " + endings[int(ending)];
}

/// What a started game holds before it reads the device: nothing of the profile that was in memory. Each
/// field stored under a key is blank, whatever keys there are, and so are those that are never stored, so
/// that a kill keeps only what the load reads back. (A field left out of the stored form is the key count's
/// to catch: this list is the stored form's own.)
void forgetTheProfile()
{
    for (const ProfileKeys::Field& field : ProfileKeys::fields())
        std::visit([](auto* value) { *value = {}; }, field);
    LocalPlayer::isInitialized = false;
    LocalPlayer::friends.clear();
    GameRewards::RewardsTaskVariable = {};
    GameRewards::RewardStatusEnum = {};
    GameRewards::Rewardprevious = {};
    GameRewards::playerStats = {};
}

/// The stakes that the records hold: the daily task's, and the statistics' and the ladder's.
struct StakeRecords {
    Chips daily = 0;
    Chips statistics = 0;
    Chips ladder = 0;

    static StakeRecords now()
    {
        return {LocalPlayer::_dailybettask1, GameRewards::playerStats.TBetAmt,
                GameRewards::RewardsTaskVariable.Bet};
    }
    bool operator==(const StakeRecords&) const = default;
};

void PrintTo(const StakeRecords& records, std::ostream* out)
{
    *out << "daily " << records.daily << ", statistics " << records.statistics << ", ladder "
         << records.ladder;
}

// What the player is owed, worked out from the rules as they are written, never from the game's own tables.

/// The rooms' three deals: the player's, the banker's and a tie.
const std::array kRoomDeals{kPlayerWins, kBankerWins, kTie};

/// The band of the level stored last, which the timed prizes go by.
int band()
{
    const int level = LocalPlayer::storedLevel();
    return level <= 2 ? 0 : level <= 4 ? 1 : level <= 7 ? 2 : level <= 11 ? 3 : level <= 14 ? 4 : 5;
}

/// What the bonus slot and the mystery gift can pay.
QList<Chips> bonusPrizes()
{
    static const std::array<QList<Chips>, 6> values{{{10, 15, 20, 25, 30, 35, 40, 45, 50},
                                                     {20, 30, 40, 50, 60, 70, 80, 90, 100},
                                                     {30, 50, 70, 90, 100, 120, 150, 180, 200},
                                                     {40, 70, 100, 120, 150, 180, 200, 250, 300},
                                                     {50, 100, 150, 180, 200, 220, 250, 300, 400},
                                                     {60, 100, 150, 180, 200, 250, 300, 400, 500}}};
    QList<Chips> prizes;
    for (const Chips value : values[band()])
        prizes << 200 * value;
    return prizes;
}

QList<Chips> wheelPrizes()
{
    static const std::array<QList<Chips>, 6> segments{
        {{3'000, 4'000, 6'500, 5'000, 8'000, 7'000, 12'000, 9'000, 9'500, 10'000, 11'000, 7'500},
         {4'000, 20'000, 3'500, 10'000, 6'000, 8'000, 30'000, 9'500, 15'000, 11'000, 7'000, 25'000},
         {5'000, 6'000, 2'500, 5'000, 7'000, 18'000, 9'000, 9'500, 21'000, 11'000, 13'000, 30'000},
         {6'000, 9'000, 22'000, 4'000, 17'000, 8'000, 19'000, 9'500, 10'000, 21'000, 12'000, 4'500},
         {17'000, 12'000, 18'000, 14'000, 17'000, 8'000, 19'000, 9'500, 10'000, 11'000, 12'000, 75'000},
         {18'000, 25'000, 21'000, 4'000, 7'000, 30'000, 40'000, 17'000, 150'000, 100'000, 80'000, 55'000}}};
    return segments[band()];
}

/// What a rung of the ladder pays, from the number that its task shows: the base, grown by the task's
/// percentage once for each threshold past the second, or past the first for a task that never decreases.
Chips rungAmount(int key, const QString& task)
{
    struct Rungs {
        QList<qint64> thresholds;
        Chips base;
        Chips percentage;
        bool neverDecreases;
    };
    static const std::array<Rungs, 9> ladder{{
        {{1, 5, 10, 20, 30, 40, 50, 75, 100, 150, 200, 250, 300, 400, 500, 1000}, 10'000, 100, false},
        {{0, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10'000, 15'000, 20'000}, 5'000, 20, false},
        {{0, 1'000'000, 10'000'000, 50'000'000, 100'000'000, 200'000'000, 500'000'000, 1'000'000'000,
          10'000'000'000, 100'000'000'000, 500'000'000'000},
         50'000,
         20,
         false},
        {{0, 5, 10, 24, 50}, 100'000, 20, false},
        {{0, 50, 100, 500, 1000, 2000, 5000}, 10'000, 30, false},
        {{500, 250, 100, 50, 25, 10, 5, 3, 2, 1, 0}, 20'000, 50, true},
        {{0, 10, 20, 40, 70, 100, 200, 500, 1000, 2000, 5000}, 20'000, 50, false},
        {{5, 10, 20, 50, 100, 500}, 20'000, 50, true},
        {{-1, 10, 30, 60, 100, 200, 500}, 10'000, 100, true},
    }};
    if (key == 9)
        return 50'000;
    if (key == 10)
        return 100'000;
    // The shown number, such as 25 or, in the chips of key 2, 10M.
    static const QRegularExpression number(R"((\d+(?:\.\d+)?)([KMBT]?))");
    const auto match = number.match(task);
    if (!match.hasMatch()) {
        ADD_FAILURE() << "no number in the task " << task.toStdString();
        return 0;
    }
    static const QHash<QString, double> scale{{"", 1}, {"K", 1e3}, {"M", 1e6}, {"B", 1e9}, {"T", 1e12}};
    const auto shown = qint64(std::llround(match.captured(1).toDouble() * scale[match.captured(2)]));
    const Rungs& rungs = ladder[key];
    const auto position = int(rungs.thresholds.indexOf(shown));
    Chips amount = rungs.base;
    for (int step = 0; step < (rungs.neverDecreases ? position : position - 1); ++step)
        amount += amount * rungs.percentage / 100;
    return amount;
}

/// Whether the day's counters complete the daily task of the key.
bool dailyTaskDone(int key)
{
    using P = LocalPlayer;
    static const QHash<int, Chips> betTargets{
        {9, 100'000}, {13, 1'000'000}, {14, 5'000'000}, {15, 10'000'000}};
    static const QHash<int, Chips> winTargets{
        {10, 100'000}, {11, 500'000}, {12, 1'000'000}, {16, 2'000'000}, {17, 4'000'000}};
    if (key == 0 || key == 1)
        return P::_dailybetunlocktask4;
    if (key == 2)
        return P::dailysendgiftcount >= 5;
    if (key == 3)
        return P::dailyaskgiftcount >= 5;
    if (key == 4)
        return P::_dailyroundtask2;
    if (key >= 5 && key <= 8)
        return P::_dailybetspottask3;
    if (betTargets.contains(key))
        return P::_dailybettask1 >= betTargets[key];
    return winTargets.contains(key) && P::_dailywintask1 >= winTargets[key];
}

/// The rewards that a daily task of the slot and key can be drawn with at the level.
QList<Chips> dailyRewards(int slot, int key, Chips level)
{
    QList<Chips> rewards;
    if (slot == 0 && key == 0) {
        for (Chips r = 1; r <= std::max<Chips>(1, level - 1); ++r)
            rewards << 5'000 + 200 * r;
    } else if (slot == 0) {
        for (Chips r = 3; r <= 9; ++r)
            rewards << 1'000 * r + 500 * level;
    } else if (slot == 1) {
        for (Chips r = 1; r <= 5; ++r)
            rewards << 1'000 * level + 500 * r;
    } else if (slot == 2) {
        rewards << 3'000 * level;
    } else {
        static const QHash<int, Chips> ladder{{9, 1'000},    {10, 2'000},  {11, 10'000},
                                              {12, 20'000},  {13, 10'000}, {14, 50'000},
                                              {15, 100'000}, {16, 40'000}, {17, 80'000}};
        rewards << ladder.value(key, -1);
    }
    return rewards;
}

/// The ways out of a table, each where the table offers it.
enum class WayOut { BackButton, BackKey, StoreButton };

QList<WayOut> waysOut(bool offline, bool in3D)
{
    // The 2D table has no store button, and the 3D room takes no back key.
    if (offline && !in3D)
        return {WayOut::BackButton, WayOut::BackKey};
    if (!offline && in3D)
        return {WayOut::BackButton, WayOut::StoreButton};
    return {WayOut::BackButton, WayOut::BackKey, WayOut::StoreButton};
}

class ChipsOwed : public GameTest {
protected:
    ChipsOwed() : GameTest(LongRun::seed()), random_(LongRun::seed())
    {
        engine.scenes().add<Component>("HomeScene");
        addTableScenes(engine.scenes());
        LocalPlayer::_serverID = "7";
        LocalPlayer::_name = "Ada";
        LocalPlayer::_facebookID = "11";
        LocalPlayer::setLoggedIn(true);
        LocalPlayer::_fbIDonserve = true;
        platform.fakeSocial.loggedIn = true;
        LocalPlayer::SaveLocalPlayer();
        startGame();
    }

    /// One move, ended as told, then a kill and a start, then a healthy server until the game is idle.
    void play(Move move, Ending ending)
    {
        SCOPED_TRACE(nameOf(move, ending).toStdString());
        switch (move) {
        case Move::Send: send(ending); break;
        case Move::Ask: ask(ending); break;
        case Move::Collect: collect(ending); break;
        case Move::Restore: restore(ending); break;
        case Move::Logout: logout(ending); break;
        case Move::Purchase: purchase(ending); break;
        case Move::Video: video(ending); break;
        case Move::Ladder: ladder(); break;
        case Move::DailyTask: dailyTask(); break;
        case Move::Bonus: bonus(); break;
        case Move::Wheel: wheel(); break;
        case Move::Mystery: mystery(); break;
        case Move::LogoutWhileWinning: logoutWhileWinning(ending); break;
        case Move::SecondAccount: secondAccount(ending); break;
        case Move::Offline3D:
        case Move::Room3D:
        case Move::Offline2D:
        case Move::Room2D: playATable(move); break;
        }
        restart();
        if (move >= Move::Offline3D)
            expectStakesOwed();
        takeWhatIsOffered(move);
        EXPECT_EQ(LocalPlayer::balance(), owed_);
        // Closed popups leave with Qt's deferred deletes, which frames alone never deliver: a long run
        // would otherwise drag them all along.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::mt19937& random() { return random_; }

private:
    void startGame()
    {
        spawn<GameRewards>().GetRewardData();
        spawn<GiftCourier>();
        home_ = &spawn<HomeSceneUIHandler>();
        frame();
        serve();
    }

    /// Kills the game with whatever is on its way, and starts it again on what the device holds.
    void restart()
    {
        home_->destroy();
        GiftCourier::instance->destroy();
        GameRewards::instance->destroy();
        frame();
        // What the killed game had asked is never answered to the game that starts, nor waited for by it.
        for (const auto& exchange : std::as_const(platform.fakeHttp.requests))
            exchange.reply.complete({.error = "The game was killed"});
        platform.fakeHttp.requests.clear();
        platform.fakeSettings.restart();
        // Nothing in memory outlives a kill: the started game has only what the device holds.
        forgetTheProfile();
        resetGameVariables();
        LocalPlayer::LoadLocalPlayer();
        // The stand-in store and adverts outlive the game here; a real kill ends what they were showing.
        if (!services.standInSheet.title->isEmpty())
            services.standInSheet.decline();
        // So do the login services, and a kill ends a logout that was under way.
        services.facebook.stopAllRoutines();
        services.web.stopAllRoutines();
        startGame();
    }

    /// Answers every request that waits, as a healthy server would, until none is left.
    void serve()
    {
        for (int round = 0; round < 20; ++round) {
            bool answered = false;
            for (const auto& exchange : std::as_const(platform.fakeHttp.requests)) {
                if (!exchange.reply.isComplete()) {
                    exchange.reply.complete({200, answerTo(exchange)});
                    answered = true;
                }
            }
            run(0.5);
            if (!answered)
                return;
        }
    }

    QByteArray answerTo(const FakeHttp::Exchange& exchange)
    {
        if (exchange.url.contains("usersession/"))
            holdRecord(exchange);
        if (exchange.url.contains("sendgift/9/"))
            return R"({"success":true,"payload":)" + toJson(waiting_).toUtf8() + '}';
        if (exchange.url.contains("giftpatch/"))
            return consumeOnServer(exchange.url.section('/', -1).toLongLong()) ? kAccepted : kRefused;
        if (exchange.url.contains("userfblogin/9/44"))
            return kRefused;
        if (exchange.url.contains("userfblogin/"))
            return knownAccount();
        if (exchange.url.contains("usercreate"))
            return R"({"success":true,"payload":{"id":8}})";
        return kAccepted;
    }

    bool consumeOnServer(qint64 giftId)
    {
        return waiting_.removeIf([giftId](const GiftsPayload& gift) { return gift.giftid == giftId; }) > 0;
    }

    /// An upload that the server takes becomes the record of the first account, if it is for that one.
    void holdRecord(const HttpRequest& upload)
    {
        if (const QString record = upload.url.section('/', -1); record == "7" || record == "42")
            accountUpload_ = upload.body;
    }

    /// The account comes back as its record holds it, with the day's tasks that the record has taken.
    void takeTasksOfTheRecord()
    {
        const QJsonObject record = QJsonDocument::fromJson(accountUpload_).object();
        tasksPaid_.clear();
        for (int slot = 0; slot < kDailySlotCount; ++slot) {
            if (record[QString("_collectedtask%1").arg(slot + 1)].toString() == "True")
                tasksPaid_ << slot;
        }
    }

    /// Ends the oldest open request to the path as told. Returns whether the server has acted on it.
    bool end(const QString& path, Ending ending, const QByteArray& accepted = kAccepted)
    {
        const FakeHttp& http = platform.fakeHttp;
        const bool actsOn = ending == Ending::Accepted || ending == Ending::CutShort ||
                            (ending == Ending::Killed && std::bernoulli_distribution(0.5)(random_));
        if (actsOn && path.contains("usersession/")) {
            for (const FakeHttp::Exchange& exchange : http.requestsTo(path)) {
                if (!exchange.reply.isComplete()) {
                    holdRecord(exchange);
                    break;
                }
            }
        }
        switch (ending) {
        case Ending::Accepted: http.answer(path, accepted); break;
        case Ending::NetworkError: http.fail(path); break;
        case Ending::ServerError: http.answer(path, "<html>Internal Server Error</html>", 500); break;
        case Ending::Refused: http.answer(path, kRefused); break;
        case Ending::CutShort: http.answer(path, accepted.left(accepted.size() / 2)); break;
        case Ending::Killed: return actsOn;
        }
        run(0.1);
        return actsOn;
    }

    void send(Ending ending)
    {
        if (LocalPlayer::balance() < kGiftSent)
            return;
        HomeSceneGift& gifts = home_->GiftPanel;
        gifts.Display();
        gifts.OnSendButtonClick("22", "Bo");
        gifts.OnGiftButtonClick(int(kGiftSent));
        // A reply cut short may come after the server has made the gift, but the player is not charged for
        // one that may not have arrived. Only a kill leaves the charge standing.
        end("creategift", ending);
        if (ending == Ending::Accepted || ending == Ending::Killed)
            owed_ -= kGiftSent;
    }

    /// Moves no chips, but a refund for it must not either.
    void ask(Ending ending)
    {
        home_->GiftPanel.Display();
        home_->GiftPanel.OnGiftAskButtonclick("33", "Cy");
        end("creategift", ending);
    }

    void collect(Ending ending)
    {
        const qint64 giftId = ++lastGiftId_;
        waiting_.append({.from_username = "Bo",
                         .giftfrom = "22",
                         .giftid = giftId,
                         .giftname = QString::number(kGiftReceived),
                         .gifttype = Gift::kChips});
        HomeSceneGift& gifts = home_->GiftPanel;
        gifts.Display();
        serve();
        gifts.OnGiftCollectButtonClick(QString::number(giftId), QString::number(kGiftReceived));
        owed_ += kGiftReceived;
        if (end("giftpatch/" + QString::number(giftId), ending))
            consumeOnServer(giftId);
    }

    /// The account that the server holds for the social id, which the lookup brings back.
    QByteArray knownAccount()
    {
        QJsonObject account = QJsonDocument::fromJson(accountUpload_).object();
        account["id"] = 42;
        account["balance"] = QString::number(accountBalance_);
        return QJsonDocument(QJsonObject{{"success", true}, {"payload", account}}).toJson();
    }

    void restore(Ending ending)
    {
        if (accountUpload_.isEmpty()) {
            start(services.web.UpdateUserSeesion());
            accountUpload_ = platform.fakeHttp.requests.last().body;
            serve();
        }
        accountBalance_ = std::uniform_int_distribution<Chips>(1, 10'000'000)(random_);
        start(AccountLookup::CheckServerHasFBID());
        end("userfblogin/9/11", ending, knownAccount());
        // A refusal says that no account has the social id yet, which pays the bonus for linking one once
        // the server has accepted the upload that names the account on the record.
        if (ending == Ending::Accepted) {
            owed_ = accountBalance_;
            takeTasksOfTheRecord();
        } else if (ending == Ending::Refused) {
            end("usersession/" + LocalPlayer::_serverID, Ending::Accepted);
            owed_ += kLinkBonus;
        }
    }

    /// The server holds the balance that was uploaded, which the next login to the account brings back.
    void logout(Ending ending)
    {
        // Won at a table since the last upload, so only this upload brings it to the server.
        LocalPlayer::addToBalance(kTableWin);
        LocalPlayer::SaveLocalPlayer();
        owed_ += kTableWin;
        home_->SettingsPanel.OnUIButtonClick("loginpopup");
        const Chips uploaded = LocalPlayer::balance();
        if (end("usersession/" + LocalPlayer::_serverID, ending))
            accountBalance_ = uploaded;
        // The guest's registration is answered before the kill, as the logout is then complete.
        if (ending != Ending::Killed)
            serve();
    }

    /// The balance of the newest upload, which the server holds once it has accepted it.
    Chips lastUploaded() const
    {
        const QByteArray body = platform.fakeHttp.requestsTo("usersession/").last().body;
        return QJsonDocument::fromJson(body)["balance"].toString().toLongLong();
    }

    /// The wheel, spun while the logout's upload is on its way, pays as the spin begins: the account
    /// must keep that prize too.
    void logoutWhileWinning(Ending ending)
    {
        LocalPlayer::addToBalance(kTableWin);
        LocalPlayer::SaveLocalPlayer();
        owed_ += kTableWin;
        home_->SettingsPanel.OnUIButtonClick("loginpopup");
        const QString upload = "usersession/" + LocalPlayer::_serverID;
        clock.skip(25 * 3600);
        const Chips before = LocalPlayer::balance();
        home_->SpinwheelPanel.Display();
        home_->SpinwheelPanel.OnSpinButtonClicked();
        const Chips announced = runAnnouncing(14);
        const Chips prize = LocalPlayer::balance() - before;
        EXPECT_EQ(announced, prize) << "the prize shown is the prize paid";
        expectPaidWhereTheWheelStops(prize);
        owed_ += prize;
        const bool stored = end(upload, ending);
        if (ending != Ending::Killed)
            serve();
        if (stored)
            accountBalance_ = lastUploaded();
    }

    /// The kit has forgotten the login, and the player logs in to another account, which has no record
    /// yet: the held account is left first, with its chips on its record.
    void secondAccount(Ending ending)
    {
        platform.fakeSocial.loggedIn = false;
        LocalPlayer::setLoggedIn(false);
        LocalPlayer::addToBalance(kTableWin);
        LocalPlayer::SaveLocalPlayer();
        owed_ += kTableWin;
        leftWith_ = owed_;
        services.facebook.LoginFacebook();
        platform.fakeSocial.acceptLogin("44");
        if (end("usersession/" + LocalPlayer::_serverID, ending))
            accountBalance_ = lastUploaded();
        if (ending != Ending::Killed)
            serve();
        if (LocalPlayer::_facebookID == "44")
            owed_ += kLinkBonus;
    }

    /// The player goes back to the first account, which comes back with the chips that it was left with.
    void backToTheFirstAccount()
    {
        if (LocalPlayer::_facebookID == "44") {
            home_->SettingsPanel.OnUIButtonClick("loginpopup");
            serve();
            owed_ = leftWith_;
            takeTasksOfTheRecord();
        }
    }

    /// A player who was logged out logs in to the same account again.
    void logInAgain()
    {
        if (LocalPlayer::isLoggedIn())
            return;
        services.facebook.LoginFacebook();
        platform.fakeSocial.acceptLogin("11");
        serve();
    }

    void purchase(Ending ending)
    {
        home_->StorePanel.buy(0);
        run(0.1);
        StandInSheet& sheet = services.standInSheet;
        if (ending == Ending::Accepted)
            sheet.accept({});
        else if (ending == Ending::Refused)
            sheet.decline();
        else if (ending != Ending::Killed)
            sheet.fail();
        run(0.1);
        if (ending == Ending::Accepted)
            owed_ += kSmallestPack;
    }

    void video(Ending ending)
    {
        services.adverts.ShowRewardedVideo();
        run(0.1);
        StandInSheet& sheet = services.standInSheet;
        // Killed here is a kill right after the video has paid.
        if (ending == Ending::Accepted || ending == Ending::Killed) {
            sheet.accept({});
            // 2,000 chips a video below level 6, and 5,000 from there on.
            owed_ += LocalPlayer::level() < 6 ? 2'000 : 5'000;
        } else if (ending == Ending::Refused) {
            sheet.decline();
        } else {
            sheet.fail();
        }
        if (ending != Ending::Killed)
            run(0.1);
    }

    void ladder()
    {
        // The tasks in turn.
        const int key = ladderVisits_++ % RewardLadder::kTaskCount;
        if (GameRewards::RewardStatusEnum[key] == Collected)
            return;
        GameRewards::RewardStatusEnum[key] = Complete;
        GameRewards::instance->SaveRewardData();
        laddersOffered_ << key;
        const auto& bars = home_->DailyTaskPanel.RewardTab.bars;
        ASSERT_TRUE(bars.has(key));
        owed_ += rungAmount(key, bars.at(key).taskName);
        home_->DailyTaskPanel.RewardTab.onRewardsCollectClick(key);
    }

    void dailyTask()
    {
        // As if a table had saved a day of big bets and a new level, and the gift panel five gifts sent and
        // five asked for: every slot that play can complete is complete.
        LocalPlayer::_dailybettask1 = LocalPlayer::_dailywintask1 = 100'000'000;
        LocalPlayer::_dailybetunlocktask4 = true;
        LocalPlayer::dailysendgiftcount = LocalPlayer::dailyaskgiftcount = 5;
        LocalPlayer::SaveLocalPlayer();
        takeDailyTasks();
    }

    /// Taps every slot's collect: a task that its counters complete pays the reward that it was drawn
    /// with, once a day, and no other tap pays.
    void takeDailyTasks()
    {
        home_->DailyTaskPanel.RenewOrRestore();
        if (const QDate today = GameTime::now().date(); today != taskDay_) {
            taskDay_ = today;
            tasksPaid_.clear();
        }
        for (int slot = 0; slot < kDailySlotCount; ++slot) {
            const DailyTaskSlot task = DailyTaskSlot::at(slot);
            if (!tasksPaid_.contains(slot) && dailyTaskDone(task.key)) {
                EXPECT_TRUE(dailyRewards(slot, task.key, LocalPlayer::level()).contains(task.reward))
                    << "slot " << slot << " of task " << task.key << " was drawn with " << task.reward;
                owed_ += task.reward;
                tasksPaid_ << slot;
            }
            home_->DailyTaskPanel.onCollectButton(slot);
        }
    }

    /// Plays a timed prize, and kills the game at a random moment of its animation.
    void bonus()
    {
        clock.skip(25 * 3600);
        before_ = LocalPlayer::balance();
        home_->OnUIButtonClick("bouns");
        home_->BounsPanel.OnUIButtonClick("bouns");
        noteDrawn(runAnnouncing(std::uniform_real_distribution<double>(0, 4)(random_)));
    }

    void wheel()
    {
        clock.skip(25 * 3600);
        before_ = LocalPlayer::balance();
        home_->SpinwheelPanel.Display();
        home_->SpinwheelPanel.OnSpinButtonClicked();
        noteDrawn(runAnnouncing(std::uniform_real_distribution<double>(0, 12)(random_)));
        if (!home_->SpinwheelPanel.prizeText.get().isEmpty())
            expectPaidWhereTheWheelStops(drawn_);
    }

    void expectPaidWhereTheWheelStops(Chips prize)
    {
        // Label k stands under the pointer at 30 k degrees.
        const SpinWheelAnimation& wheel = home_->SpinwheelPanel;
        const int under = qRound(wheel.angle.get()) % 360 / 30;
        EXPECT_EQ(prize, wheelPrizes().value(under)) << "the wheel pays the segment where it stops";
        EXPECT_EQ(wheel.SpinWheelText.get().value(under).toLongLong(), prize) << "and shows what it pays";
    }

    void mystery()
    {
        clock.skip(25 * 3600);
        before_ = LocalPlayer::balance();
        home_->MysterAnimationPanel.Display();
        noteDrawn(runAnnouncing(std::uniform_real_distribution<double>(0, 6)(random_)));
    }

    /// Lets the time pass, and adds up the prizes that the screen announces meanwhile.
    Chips runAnnouncing(double seconds)
    {
        static const QRegularExpression won(R"(^You won \$(\d+)$)",
                                            QRegularExpression::CaseInsensitiveOption);
        Chips announced = 0;
        QHash<const Popup*, bool> seen;
        for (double left = seconds; left > 0; left -= kFrameSeconds) {
            frame();
            for (const PopupRow& row : GeneralFX::instance->toasts) {
                const auto match = won.match(static_cast<const Toast*>(row.popup)->message);
                if (match.hasMatch() && !std::exchange(seen[row.popup], true))
                    announced += match.captured(1).toLongLong();
            }
        }
        return announced;
    }

    /// What the prize has paid by the time of the kill, which is exactly what it shows, if it has shown it.
    void noteDrawn(Chips announced)
    {
        drawn_ = LocalPlayer::balance() - before_;
        if (announced > 0) {
            EXPECT_EQ(announced, drawn_) << "the prize shown is the prize paid";
        }
    }

    /// A round at one of the four tables, which the player leaves at a random moment once the cards are
    /// dealt, by each way out in turn. A gift sent from home is refunded while the player is seated. The
    /// stakes are gone and the winnings that the cards decide are owed, whenever the player leaves; the
    /// stakes count once in the records.
    void playATable(Move move)
    {
        stakesOwed_ = StakeRecords::now();
        stakesDay_ = GameTime::now().date();
        const bool offline = move == Move::Offline3D || move == Move::Offline2D;
        const bool in3D = move == Move::Offline3D || move == Move::Room3D;
        // Spot, way out and the room's cards go through their cases in turn.
        const int visit = tableVisits_[move]++;
        const QString spot = std::array{"playerp", "bankerp", "tiep"}[visit % 3];
        const QList<WayOut> ways = waysOut(offline, in3D);
        const WayOut way = ways[(visit + visit / 3) % ways.size()];
        // One round is far from a new level, whose bonus the tables' own tests count.
        LocalPlayer::setLevelProgress(0);
        // As the lobby leaves them for the table.
        TAV_GameVar::SingleplayerChips = {10, 20, 50, 100};
        TAV_GameVar::joinedUpperLimit = 10'000;
        const bool refunds = LocalPlayer::balance() >= 2 * kGiftSent;
        if (refunds) {
            home_->GiftPanel.Display();
            home_->GiftPanel.OnSendButtonClick("22", "Bo");
            home_->GiftPanel.OnGiftButtonClick(int(kGiftSent));
        }
        // Leaving home ends its screen, as the home scene ends; the way back starts a new one.
        home_->destroy();
        frame();
        const QString scene = QString(offline ? "OfflineScene" : "MultiplayerScene") + (in3D ? "3D" : "2D");
        Scenes::load(scene);
        run(0.5);
        Component* tables = engine.scenes().scene();
        ASSERT_EQ(engine.scenes().name(), scene);

        TableSeat* seat = nullptr;
        QStringList dealt;
        std::function<void()> leave;
        const Chips chip = offline ? 10 : 100;
        const int chips = std::uniform_int_distribution<int>(1, 5)(random_);
        const Chips stake = std::min<Chips>(chips * chip, LocalPlayer::balance() / chip * chip);
        if (stake <= 0) {
            if (refunds)
                platform.fakeHttp.answer("creategift", kRefused);
            return finishAtHome();
        }
        const auto wayOut = [this, way](auto& manager) {
            return [this, way, &manager] {
                // The key closes first whatever shows over the table, such as an advert.
                for (int press = 0; way == WayOut::BackKey && dialog().isEmpty() && press < 3; ++press) {
                    engine.pressBack();
                    frame();
                }
                if (way == WayOut::BackButton)
                    manager.goBack();
                if constexpr (requires { manager.GotoStore(); }) {
                    if (way == WayOut::StoreButton)
                        manager.GotoStore();
                }
                if (way != WayOut::StoreButton)
                    answer("yes");
            };
        };
        if (offline) {
            auto stakeAndDeal = [&](auto& at) {
                seat = &at.seat;
                for (Chips staked = 0; staked < stake; staked += chip)
                    at.table.OnLineClicked(spot);
                at.manager.ON_DICE_ROLL();
                leave = wayOut(at.manager);
            };
            in3D ? stakeAndDeal(*static_cast<Offline3DScene*>(tables))
                 : stakeAndDeal(*static_cast<Offline2DScene*>(tables));
        } else {
            auto seatStakeAndDeal = [&](auto& at) {
                seat = at.manager.seat(kLocalSeat);
                leave = wayOut(at.manager);
            };
            in3D ? seatStakeAndDeal(*static_cast<Room3DScene*>(tables))
                 : seatStakeAndDeal(*static_cast<Room2DScene*>(tables));
            dealt = kRoomDeals[(visit + visit / 3) % 3];
            playARoomRound(in3D, spot, stake, (visit + visit / 3) % 3);
        }
        ASSERT_NE(seat, nullptr);
        ASSERT_EQ(seat->settlement().stakes.total(), stake);
        // A room is judged by the deal that its server sent, an offline table by the cards it drew.
        const QStringList cards = offline ? QStringList(seat->cards().begin(), seat->cards().end()) : dealt;
        owed_ = owed_ - stake + Rulebook::outcome({{spot, stake}}, cards).returned;
        stakesOwed_.daily += stake;
        if (move != Move::Offline2D) {
            stakesOwed_.statistics += stake;
            stakesOwed_.ladder += stake;
        }
        run(std::uniform_real_distribution<double>(0, 10)(random_));
        if (refunds) {
            platform.fakeHttp.answer("creategift", kRefused);
            run(0.1);
        }
        run(std::uniform_real_distribution<double>(0, 10)(random_));
        leave();
        run(0.5);
        ASSERT_EQ(engine.scenes().name(), "HomeScene");
        finishAtHome();
    }

    void expectStakesOwed()
    {
        // A new day's tasks begin with nothing staked.
        if (GameTime::now().date() != stakesDay_)
            stakesOwed_.daily = 0;
        EXPECT_EQ(StakeRecords::now(), stakesOwed_) << "the stakes in the records";
    }

    /// Seats the player in a room of two, where the server echoes the player's stake and deals one of
    /// three rounds: the player's, the banker's or a tie.
    void playARoomRound(bool in3D, const QString& spot, Chips stake, int deal)
    {
        CoreSocket::instance->connectUnlessConnecting();
        ASSERT_TRUE(runUntil([] { return CoreSocket::instance->IsConnectionOpen(); }, 5));
        const auto feed = [this](const QString& type, const auto& record) {
            platform.fakeSockets.feed(type, record);
            frame();
        };
        const QString me = LocalPlayer::_serverID;
        feed("table_info", roomTable({roomPlayer(me, LocalPlayer::balance()), roomPlayer("A", 10'000)}));
        feed(in3D ? "round_started" : "ROUND_STARTED", ZoResponse::ZoServerBaseResponse{});
        run(2);
        feed(in3D ? "player_bet" : "BACCARAT_BET",
             ZoResponse::BaccaratBet{{}, roomPlayer(me, 0), spot, stake});
        feed("DICE_ROLLED", ZoResponse::RoundFinishedMark{{}, kRoomDeals[deal]});
    }

    /// Back at home, whose screen starts again.
    void finishAtHome()
    {
        if (engine.scenes().name() != "HomeScene") {
            Scenes::load("HomeScene");
            frame();
        }
        home_ = &spawn<HomeSceneUIHandler>();
        frame();
        serve();
    }

    /// After the start the player collects what is listed, takes what is due, and plays what was cut off.
    void takeWhatIsOffered(Move move)
    {
        if (move == Move::SecondAccount)
            backToTheFirstAccount();
        if (move == Move::Logout || move == Move::LogoutWhileWinning || move == Move::SecondAccount)
            logInAgain();
        if (move == Move::Bonus || move == Move::Wheel || move == Move::Mystery)
            takeTimedPrize(move);
        serve();
        HomeSceneGift& gifts = home_->GiftPanel;
        gifts.Display();
        serve();
        for (const ReceivedGiftRow& row : gifts.recievedGifts.all()) {
            ADD_FAILURE() << "gift " << row.giftId.toStdString() << " is offered again";
            gifts.OnGiftCollectButtonClick(row.giftId, row.amount);
        }
        gifts.Hide();
        serve();

        for (const int key : std::as_const(laddersOffered_))
            home_->DailyTaskPanel.RewardTab.onRewardsCollectClick(key);
        laddersOffered_.clear();
        takeDailyTasks();
    }

    /// The prize owed is exactly the one drawn before the kill, or else the one of a whole play after the
    /// start, as its screen announces it. So the run owes the exact sum of the prizes of its plan.
    void takeTimedPrize(Move move)
    {
        const auto isDue = [move] {
            return move == Move::Bonus   ? TimedPrize::bonus(2).isDue()
                   : move == Move::Wheel ? TimedPrize::wheel().isDue()
                                         : TimedPrize::earliestMystery().isDue();
        };
        Chips prize = drawn_;
        if (isDue()) {
            EXPECT_EQ(drawn_, 0) << "a prize drawn is not due again";
            const Chips start = LocalPlayer::balance();
            Chips announced = 0;
            if (move == Move::Bonus) {
                home_->OnUIButtonClick("bouns");
                home_->BounsPanel.OnUIButtonClick("bouns");
                announced = runAnnouncing(8);
            } else if (move == Move::Wheel) {
                home_->SpinwheelPanel.Display();
                home_->SpinwheelPanel.OnSpinButtonClicked();
                announced = runAnnouncing(14);
            } else {
                home_->MysterAnimationPanel.Display();
                announced = runAnnouncing(7);
            }
            prize = LocalPlayer::balance() - start;
            EXPECT_EQ(announced, prize) << "the prize shown is the prize paid";
            if (move == Move::Wheel)
                expectPaidWhereTheWheelStops(prize);
        }
        const QList<Chips> prizes = move == Move::Wheel ? wheelPrizes() : bonusPrizes();
        EXPECT_TRUE(prizes.contains(prize)) << "paid " << prize;
        EXPECT_FALSE(isDue()) << "a prize paid is not due again";
        owed_ += prize;
    }

    std::mt19937 random_;
    HomeSceneUIHandler* home_ = nullptr;
    QList<GiftsPayload> waiting_;
    qint64 lastGiftId_ = 100;
    QByteArray accountUpload_;
    Chips accountBalance_ = 0;
    Chips leftWith_ = 0;
    Chips before_ = 0;
    Chips drawn_ = 0;
    QList<int> laddersOffered_;
    Chips owed_ = 10'000;
    StakeRecords stakesOwed_ = StakeRecords::now();
    QDate stakesDay_;
    std::map<Move, int> tableVisits_;
    int ladderVisits_ = 0;
    QDate taskDay_;
    QSet<int> tasksPaid_;
};

} // namespace

TEST_F(ChipsOwed, EveryRequestThatMovesChipsPaysExactlyOnceWhateverEndsItAndThroughARestart)
{
    // First each move with each ending in turn, then moves and endings at random.
    int played = 0;
    for (int move = 0; move < kMoves && !HasFailure(); ++move) {
        for (const Ending ending : kEndings) {
            play(Move(move), ending);
            ++played;
        }
    }
    std::uniform_int_distribution<int> anyMove(0, kMoves - 1);
    std::uniform_int_distribution<int> anyEnding(0, int(kEndings.size()) - 1);
    for (; played < LongRun::length(150) && !HasFailure(); ++played)
        play(Move(anyMove(random())), kEndings[anyEnding(random())]);
}
