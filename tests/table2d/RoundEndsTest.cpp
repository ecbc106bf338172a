#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "multiplayer/seat/RoomSeat.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/LongRun.h"
#include "support/RoomRecords.h"
#include "support/Rulebook.h"
#include "support/TableScenes.h"

#include <random>

// A round at one of the four tables, ended at a random moment in one of the ways that a game or a visit
// ends, and the game started again on what the device holds. The balance that it finds is the one before,
// less the stakes, plus what the cards have decided; the stakes of a round that no cards have decided, and
// a carried bonus, are given back unless the player left the table.

namespace {

enum class Table { Offline3D, Offline2D, Room3D, Room2D };
enum class Ending {
    Quit,
    PauseAndKill,
    PauseAndResume,
    Kill,
    Leave,
    Store,
    LostConnection,
    SilentConnection,
    Removal,
    RoomClosed,
    TableNotLoaded,
    TooSlow
};

/// How the game ends while a lost room's notice is open.
enum class Answer { Ok, Quit, Kill, PauseAndKill, PauseResumeAndOk };

constexpr std::array kTables{Table::Offline3D, Table::Offline2D, Table::Room3D, Table::Room2D};
constexpr std::array kEndings{
    Ending::Quit,    Ending::PauseAndKill, Ending::PauseAndResume, Ending::Kill,
    Ending::Leave,   Ending::Store,        Ending::LostConnection, Ending::SilentConnection,
    Ending::Removal, Ending::RoomClosed,   Ending::TableNotLoaded, Ending::TooSlow};
constexpr std::array kAnswers{Answer::Ok, Answer::Quit, Answer::Kill, Answer::PauseAndKill,
                              Answer::PauseResumeAndOk};

bool isRoom(Table table)
{
    return table == Table::Room3D || table == Table::Room2D;
}

bool losesRoom(Ending ending)
{
    return ending >= Ending::LostConnection;
}

bool ends(Table table, Ending ending)
{
    // Only the 2D room asks for its table again after a pause, and so can fail to load it with stakes down.
    if (ending == Ending::TableNotLoaded)
        return table == Table::Room2D;
    if (losesRoom(ending))
        return isRoom(table);
    return ending != Ending::Store || table != Table::Offline2D;
}

bool forfeits(Ending ending)
{
    return ending == Ending::Leave || ending == Ending::Store;
}

std::string nameOf(Table table, Ending ending, Answer answer, double moment, bool dealt)
{
    static const std::array<const char*, 4> tables{"3D table", "2D table", "3D room", "2D room"};
    static const std::array<const char*, 12> endings{
        "quit",    "pause and kill", "pause and resume", "kill",
        "leave",   "store",          "lost connection",  "silence",
        "removal", "room closed",    "table not loaded", "too slow"};
    static const std::array<const char*, 5> answers{"OK", "quit", "kill", "pause and kill",
                                                    "pause, resume and OK"};
    std::string name = std::string(tables[int(table)]) + ", " + endings[int(ending)];
    if (losesRoom(ending))
        name += std::string(", then ") + answers[int(answer)] + " under the notice";
    return name + " " + std::to_string(moment) + " s " + (dealt ? "after the deal" : "into the betting");
}

/// The game started on the device's settings, and killed when it is destroyed.
class Started : public GameTest {
public:
    Started(const StoredSettings::Entries& device, quint64 seed) : GameTest(seed)
    {
        platform.fakeSettings.saved = device;
        platform.fakeSettings.restart();
        LocalPlayer::LoadLocalPlayer();
        spawn<GameRewards>().GetRewardData();
        engine.scenes().add<Component>("HomeScene");
        addTableScenes(engine.scenes());
        TAV_GameVar::SingleplayerChips = {10, 20, 50, 100};
        TAV_GameVar::joinedUpperLimit = 10'000;
        frame();
    }

    /// Lets time pass in frames long enough to be quick, short enough for every wait of a round.
    void play(double seconds)
    {
        for (qint64 left = qRound64(seconds / 0.1); left > 0; --left)
            engine.runFrame(0.1);
    }

    template <class Record>
    void feed(const QString& type, const Record& record)
    {
        platform.fakeSockets.feed(type, record);
        frame();
    }

    StoredSettings::Entries device() const { return platform.fakeSettings.saved; }

private:
    void TestBody() override {}
};

constexpr auto kMe = "7";

/// One visit to a table, from the seat to the end of the game.
class Visit {
public:
    Visit(Started& game, Table table, std::mt19937& random)
        : game_(game), table_(table), random_(random), before_(LocalPlayer::balance())
    {
        static const std::array<const char*, 4> scenes{"OfflineScene3D", "OfflineScene2D",
                                                       "MultiplayerScene3D", "MultiplayerScene2D"};
        Scenes::load(scenes[int(table)]);
        game.run(0.5);
        Component* scene = game.engine.scenes().scene();
        switch (table) {
        case Table::Offline3D: openOffline(*static_cast<Offline3DScene*>(scene)); break;
        case Table::Offline2D: openOffline(*static_cast<Offline2DScene*>(scene)); break;
        case Table::Room3D: openRoom(*static_cast<Room3DScene*>(scene)); break;
        case Table::Room2D: openRoom(*static_cast<Room2DScene*>(scene)); break;
        }
    }

    /// Stakes a few chips on a few spots, at most one side among them.
    void stake()
    {
        const Chips chip = isRoom(table_) ? 100 : 10;
        QStringList spots{"tiep", "pairp", "pairb", "quick", "bonus"};
        std::shuffle(spots.begin(), spots.end(), random_);
        spots = spots.mid(0, std::uniform_int_distribution<int>(0, 3)(random_));
        if (const int side = std::uniform_int_distribution<int>(0, 2)(random_); side > 0)
            spots << (side == 1 ? "playerp" : "bankerp");
        if (spots.isEmpty())
            spots << "playerp";
        for (const QString& spot : std::as_const(spots)) {
            const int chips = std::uniform_int_distribution<int>(1, 3)(random_);
            stakes_[spot] = chips * chip;
            if (isRoom(table_)) {
                game_.feed(table_ == Table::Room3D ? "player_bet" : "BACCARAT_BET",
                           ZoResponse::BaccaratBet{{}, roomPlayer(kMe, 0), spot, chips * chip});
            } else {
                for (int i = 0; i < chips; ++i)
                    tap_(spot);
            }
        }
        staked_ = 0;
        for (const Chips amount : std::as_const(stakes_))
            staked_ += amount;
    }

    Chips staked() const { return staked_; }
    TableSeat& seat() const { return *seat_; }

    /// Deals, and lets the round run for so long, as its server would in a room.
    void dealAndRun(double seconds)
    {
        if (isRoom(table_)) {
            const QStringList cards = Rulebook::deal(random_);
            game_.feed("DICE_ROLLED", ZoResponse::RoundFinishedMark{{}, cards});
            outcome_ = Rulebook::outcome(stakes_, cards);
        } else {
            // The offline dealer shows its cards only as it turns them: the hands are read as it counted
            // them, and what they pay is worked out here.
            deal_();
            game_.frame();
            outcome_ = Rulebook::outcome(stakes_, seat_->cards());
        }
        dealt_ = true;
        if (!isRoom(table_))
            return game_.play(seconds);
        // The server keeps its own books, which may differ from what the client paid: its figure is the
        // truth once the seat has been paid. It comes during the payout or after it, and the next round
        // begins once the result has been shown.
        serverDiffers_ = std::uniform_int_distribution<int>(-1, 1)(random_) * 100;
        const double roundLength = table_ == Table::Room3D ? 22 : 16;
        const double balanceAt = std::bernoulli_distribution(0.5)(random_) ? 1 : roundLength - 1;
        for (double at = 0; at < seconds; at += 0.1) {
            if (std::abs(at - balanceAt) < 0.05) {
                if (!beingPaid_()) {
                    EXPECT_EQ(LocalPlayer::balance(), clientBalance()) << "the payout on the screen";
                }
                game_.feed("ROUND_BALANCE", ZoResponse::RoundBalance{{}, kMe, booked()});
                balanceSent_ = true;
            }
            if (std::abs(at - roundLength) < 0.05)
                startRound();
            game_.engine.runFrame(0.1);
        }
    }

    /// Ends as told.
    void end(Ending ending)
    {
        noteAdoption();
        switch (ending) {
        case Ending::Quit: game_.engine.quit(); break;
        case Ending::PauseAndKill: game_.engine.pause(); break;
        case Ending::PauseAndResume: pauseAndPlayOn(); break;
        case Ending::Kill: break;
        case Ending::Leave:
            leave_();
            GameTest::answer("yes");
            game_.run(0.5);
            break;
        case Ending::Store:
            store_();
            game_.run(0.5);
            break;
        default: loseRoom(ending); break;
        }
    }

    void answerWith(Answer answer) { answer_ = answer; }
    Chips won() const { return dealt_ ? outcome_.returned : 0; }

    /// What the stakes, the cards and the way out leave of the chips before.
    Chips owed(Chips before, Ending ending) const
    {
        if (!dealt_)
            return forfeits(ending) ? before - staked_ : before;
        const Chips paid = adopted_ ? booked() : before - staked_ + outcome_.returned;
        return paid + (forfeits(ending) ? 0 : outcome_.carried);
    }

private:
    template <class Scene>
    void openOffline(Scene& at)
    {
        seat_ = &at.seat;
        tap_ = [&at](const QString& spot) { at.table.OnLineClicked(spot); };
        deal_ = [&at] { at.manager.ON_DICE_ROLL(); };
        betting_ = [&at] { return at.table.canPlaceBets.get(); };
        leave_ = [&at] { at.manager.goBack(); };
        if constexpr (std::is_same_v<Scene, Offline3DScene>)
            store_ = [&at] { at.manager.GotoStore(); };
    }

    /// Loses the room in one of the ways that a room is lost, and ends the game under its notice.
    void loseRoom(Ending ending)
    {
        const QString notice = GameTest::dialog();
        switch (ending) {
        case Ending::LostConnection:
            game_.platform.fakeSockets.drop();
            game_.play(1.2);
            break;
        case Ending::SilentConnection:
            game_.platform.fakeSockets.goSilent();
            game_.play(CoreSocket::kSecondsBeforePing + CoreSocket::kSecondsToAnswerPing + 1.2);
            break;
        case Ending::Removal:
            game_.feed(table_ == Table::Room3D ? "player_left" : "PLAYER_LEFT",
                       ZoResponse::PlayerLeft{{}, kMe});
            break;
        case Ending::RoomClosed: game_.feed("game_over", ZoResponse::ZoServerBaseResponse{}); break;
        case Ending::TableNotLoaded:
            // The pause covers the table and asks for it again, and no round comes for a minute.
            game_.engine.pause();
            game_.engine.resume();
            game_.play(62);
            break;
        case Ending::TooSlow:
            for (int late = 0; late < 4; ++late) {
                game_.platform.fakeSockets.takeSent();
                manager_->reportPlayerInfo();
                const QStringList sent = game_.platform.fakeSockets.takeSent("set_player_info");
                ASSERT_FALSE(sent.isEmpty());
                const QString stamp = fromJson<ZoRequest::SetPlayerInfo>(sent.last()).value().timestamp;
                game_.play(3.2);
                game_.feed("timestamp", ZoResponse::TimeStamp{{}, stamp});
            }
            break;
        default: break;
        }
        // The room plays on under its notice, until its OK, unless the server has taken the seat away.
        // A server's figure that waited for the payout may take effect in the meantime.
        for (int frames = 0; frames < 10; ++frames) {
            const Chips shown = LocalPlayer::balance();
            game_.frame();
            if (LocalPlayer::balance() == shown)
                break;
        }
        if (ending != Ending::Removal)
            noteAdoption();
        const QString told = GameTest::dialog();
        EXPECT_NE(told, notice) << "the loss is told";
        EXPECT_TRUE(told.contains(QString("$%1 bets").arg(givenBack())) ||
                    told.contains(QString("$%1 will").arg(givenBack())))
            << told.toStdString() << " names what its OK gives back";
        EXPECT_EQ(LocalPlayer::balance(), paidAtTheLoss()) << "the balance under the notice";
        switch (answer_) {
        case Answer::Ok: break;
        case Answer::Quit: return game_.engine.quit();
        case Answer::Kill: return;
        case Answer::PauseAndKill: return game_.engine.pause();
        case Answer::PauseResumeAndOk:
            game_.engine.pause();
            game_.engine.resume();
            break;
        }
        GameTest::answer("yes");
        game_.run(0.5);
    }

    /// What a lost room gives back by the oracle: the stakes that no cards have decided, and a carried
    /// bonus stake, whether or not the next round has put it on its spot again.
    Chips givenBack() const { return dealt_ ? outcome_.carried : staked_; }
    /// The balance once the room is lost: the winnings that the cards have decided are paid at once.
    Chips paidAtTheLoss() const
    {
        if (!dealt_)
            return before_ - staked_;
        return adopted_ ? booked() : before_ - staked_ + outcome_.returned;
    }

    bool adoptedNow() const { return balanceSent_ && (adopted_ || !beingPaid_()); }
    /// The server's figure is taken once the seat has been paid.
    void noteAdoption() { adopted_ = adoptedNow(); }

    template <class Scene>
    void openRoom(Scene& at)
    {
        seat_ = at.manager.seat(kLocalSeat);
        manager_ = &at.manager;
        // Once the room has gone, what it had adopted stays as it was.
        beingPaid_ = [seat = QPointer(at.manager.seat(kLocalSeat))] {
            return !seat || seat->ledger().isBeingPaid();
        };
        leave_ = [&at] { at.manager.goBack(); };
        store_ = [&at] { at.manager.GotoStore(); };
        CoreSocket::instance->connectUnlessConnecting();
        ASSERT_TRUE(game_.runUntil([] { return CoreSocket::instance->IsConnectionOpen(); }, 5));
        game_.feed("table_info", tableInfo(before_, {}));
        startRound();
        game_.play(2);
    }

    ZoResponse::TableInfo tableInfo(Chips balance, const Rulebook::Stakes& open) const
    {
        ZoResponse::TableInfo info = roomTable({roomPlayer(kMe, balance), roomPlayer("A", 10'000)});
        for (const auto& [spot, amount] : open.asKeyValueRange()) {
            info.bets_t << kMe;
            info.bets_l << spot;
            info.bets_v << amount;
        }
        return info;
    }

    void startRound()
    {
        game_.feed(table_ == Table::Room3D ? "round_started" : "ROUND_STARTED",
                   ZoResponse::ZoServerBaseResponse{});
        roundsStarted_ += 1;
    }

    /// What the client pays by the rules.
    Chips clientBalance() const { return before_ - staked_ + (dealt_ ? outcome_.returned : 0); }
    /// What the server books, once it has sent it.
    Chips booked() const { return clientBalance() + (dealt_ ? serverDiffers_ : 0); }
    Chips serverBalance() const { return balanceSent_ ? booked() : clientBalance(); }

    /// A pause and a resume, after which the round plays out, paid once; then the game is killed.
    void pauseAndPlayOn()
    {
        game_.engine.pause();
        game_.engine.resume();
        if (table_ == Table::Room2D) {
            // The room asks for its table again; the server names the stakes that no cards have decided.
            Rulebook::Stakes open;
            if (!dealt_)
                open = stakes_;
            else if (roundsStarted_ > 1 && outcome_.carried > 0)
                open["bonus"] = outcome_.carried;
            game_.play(3);
            game_.feed("table_info", tableInfo(serverBalance(), open));
        }
        if (!dealt_)
            return;
        if (isRoom(table_)) {
            game_.play(30);
            if (roundsStarted_ == 1)
                startRound();
        } else {
            EXPECT_TRUE(game_.runUntil(betting_, 60));
        }
        EXPECT_EQ(seat_->ledger().balance(), serverBalance()) << "the payout on the screen";
        EXPECT_EQ(LocalPlayer::balance(), seat_->ledger().balance()) << "the balance shown";
        noteAdoption();
    }

    Started& game_;
    Table table_;
    std::mt19937& random_;
    TableSeat* seat_ = nullptr;
    std::function<void(const QString&)> tap_;
    std::function<void()> deal_, leave_, store_;
    std::function<bool()> betting_;
    std::function<bool()> beingPaid_ = [] { return false; };
    RoomManager* manager_ = nullptr;
    Answer answer_ = Answer::Ok;
    Chips serverDiffers_ = 0;
    bool balanceSent_ = false;
    bool adopted_ = false;
    Chips before_ = 0;
    Rulebook::Stakes stakes_;
    Chips staked_ = 0;
    bool dealt_ = false;
    Rulebook::Outcome outcome_;
    int roundsStarted_ = 0;
};

} // namespace

TEST(RoundEnds, EveryEndOfTheGameKeepsWhatTheCardsDecidedAndGivesBackOnlyWhatTheRulesSay)
{
    std::mt19937 random(LongRun::seed());
    // Each ending at each table once, a lost room with each answer to its notice, then at random.
    const auto anyAnswer = [&] {
        return kAnswers[std::uniform_int_distribution<int>(0, int(kAnswers.size()) - 1)(random)];
    };
    std::vector<std::tuple<Table, Ending, Answer>> plan;
    for (const Table table : kTables) {
        for (const Ending ending : kEndings) {
            if (!ends(table, ending))
                continue;
            if (!losesRoom(ending))
                plan.emplace_back(table, ending, anyAnswer());
            for (const Answer answer : kAnswers) {
                if (losesRoom(ending))
                    plan.emplace_back(table, ending, answer);
            }
        }
    }
    std::ranges::shuffle(plan, random);
    const auto planned = plan.size();
    while (std::ssize(plan) < LongRun::length(int(planned))) {
        const Table table = kTables[std::uniform_int_distribution<int>(0, 3)(random)];
        const Ending ending =
            kEndings[std::uniform_int_distribution<int>(0, int(kEndings.size()) - 1)(random)];
        if (ends(table, ending))
            plan.emplace_back(table, ending, anyAnswer());
    }

    StoredSettings::Entries device;
    {
        Started first(device, random());
        LocalPlayer::_serverID = kMe;
        LocalPlayer::SaveLocalPlayer();
        device = first.device();
    }
    Chips owed = 10'000;
    // The day's winnings count what the cards decided too, however the visit ended.
    auto wonToday = LocalPlayer::_dailywintask1;
    std::string last = "the first start";
    for (const auto& [table, ending, answer] : plan) {
        Started game(device, random());
        EXPECT_EQ(LocalPlayer::balance(), owed) << "after " << last;
        EXPECT_EQ(LocalPlayer::_dailywintask1, wonToday) << "after " << last;
        if (testing::Test::HasFailure())
            return;
        // One round is far from a new level, whose bonus the tables' own tests count.
        LocalPlayer::setLevelProgress(0);
        // A long run would otherwise go broke.
        if (LocalPlayer::balance() < 2'000) {
            LocalPlayer::setBalance(10'000);
            LocalPlayer::SaveLocalPlayer();
        }
        const Chips before = LocalPlayer::balance();
        const qint64 level = LocalPlayer::level();

        const bool dealt = std::bernoulli_distribution(0.8)(random);
        const double moment = std::uniform_real_distribution<double>(0, dealt ? 30 : 5)(random);
        last = nameOf(table, ending, answer, moment, dealt);
        SCOPED_TRACE(last);
        Visit visit(game, table, random);
        visit.answerWith(answer);
        visit.stake();
        ASSERT_EQ(visit.seat().ledger().openStakes().total(), visit.staked());
        if (dealt)
            visit.dealAndRun(moment);
        else
            game.play(moment);
        visit.end(ending);
        EXPECT_EQ(LocalPlayer::level(), level);
        owed = visit.owed(before, ending);
        wonToday = saturatingAdd(wonToday, visit.won());
        device = game.device();
    }
    Started final(device, random());
    EXPECT_EQ(LocalPlayer::balance(), owed) << "after " << last;
    EXPECT_EQ(LocalPlayer::_dailywintask1, wonToday) << "after " << last;
}
