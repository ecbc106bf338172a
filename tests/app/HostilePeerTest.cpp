#include "app/HostilePeer.h"
#include "app/HomeScene.h"
#include "app/ServerReplies.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/PictureLoader.h"
#include "core/services/TextToSpeech.h"
#include "core/socket/CoreSocket.h"
#include "home/panels/HomeSceneFeedback.h"
#include "home/panels/HomeSceneRank.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopWebSockets.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/gifts/HomeSceneGift.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/LongRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

namespace {

using std::chrono::milliseconds;

constexpr Chips kStart = 10'000;

// The client's limits, shortened so that a run takes seconds.
constexpr milliseconds kSilenceLimit{300};
constexpr milliseconds kOverallLimit{800};
/// The game's own, so that brackets within it stand for as deep a reply as it would take in.
constexpr qsizetype kReplyBound = Http::kMostReplyBytes;
/// The game reads no longer socket message.
constexpr qsizetype kMostReadMessage = qsizetype{1} << 20;

// What the game must keep to, whatever it is told.
constexpr qint64 kLongestFrameMs = 1000;
#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer pads each block, and holds freed ones back for a while.
constexpr qint64 kSanitizerBytes = qint64{512} << 20;
#else
constexpr qint64 kSanitizerBytes = 0;
#endif
constexpr qint64 kMostGrowthBytes = (qint64{400} << 20) + kSanitizerBytes;
/// Beyond the overall limit, for the event loop to come round to it.
constexpr qint64 kLatenessMs = 1000;
/// A screen may wait for a few requests in turn.
constexpr qint64 kScreenPatienceMs = 2 * (kOverallLimit.count() + kLatenessMs);
constexpr qint64 kFeedbackPollMs = 5000;
constexpr Chips kLinkBonus = 100'000;

constexpr int kMessagesInAStep = 70;

const char kOurServer[] = "http://127.0.0.1:8000/";

/// The most memory that the process has held since the last `forgetPeak`, so that what a parse takes
/// and frees within one frame counts too.
qint64 peakBytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() << 10;
    }
    return 0;
}

void forgetPeak()
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

/// The harms in a new order each round, so that every one comes before any comes again.
class HarmCycle {
public:
    explicit HarmCycle(quint64 seed) : random_(seed) {}

    Harm next()
    {
        if (left_.isEmpty()) {
            for (int harm = 0; harm < kHarms; ++harm)
                left_.insert(random_.range(0, left_.size() + 1), static_cast<Harm>(harm));
        }
        ++given_;
        return left_.takeLast();
    }

    bool hasGivenEach() const { return given_ >= kHarms; }

private:
    RandomSource random_;
    QList<Harm> left_;
    int given_ = 0;
};

/// The game's own web client, led to the hostile server, which keeps each request until its end is checked.
class LedHttp : public Http {
public:
    explicit LedHttp(quint16 port) : server_(QString("http://127.0.0.1:%1/").arg(port)) {}

    struct Wait {
        QString url;
        QElapsedTimer since;
        Pending<HttpReply> reply;
    };

    Pending<HttpReply> send(const HttpRequest& request) override
    {
        HttpRequest led = request;
        led.url.replace(kOurServer, server_);
        Wait& wait = waits.emplace_back(Wait{request.url, {}, http_.send(led)});
        wait.since.start();
        return wait.reply;
    }

    QList<Wait> waits;

private:
    QString server_;
    DesktopHttp http_{kSilenceLimit, kOverallLimit, kReplyBound};
};

/// The game's own socket client, led to the hostile server.
class LedSockets : public WebSockets {
public:
    explicit LedSockets(quint16 port) : server_(QString("ws://127.0.0.1:%1").arg(port)) {}

    std::shared_ptr<WebSocket> connect(const QString& /*url*/) override { return sockets_.connect(server_); }

private:
    QString server_;
    DesktopWebSockets sockets_;
};

/// The good answers of the game server to a message of the game.
QList<QByteArray> answersTo(const QByteArray& message)
{
    const auto routing = fromJson<ZoResponse::ZoServerBaseResponse>(message);
    const QString type = routing ? routing->type : QString();
    if (type == "set_player_info")
        return {R"({"type":"valid_info"})"};
    if (type == "static_lobby_info")
        return {
            R"({"type":"static_lobby_info","rooms":[{"name":"R","max_bet":5000,"max_players":5,"active_players":4}]})"};
    if (type.startsWith("join_"))
        return {R"({"type":")" + type.toUtf8() + R"(","success":false,"msg":"No"})"};
    return {};
}

const QList<QByteArray> kToldUnasked{
    R"({"type":"valid_info"})",
    R"({"type":"static_lobby_info","rooms":[{"name":"R","max_bet":5000,"max_players":5,"active_players":4}]})",
    R"({"type":"invite_private_room","friend_name":"Mara","room_name":"room1"})",
    R"({"type":"join_static_room","success":false,"msg":"No"})",
};

const QString kFriends = R"({"data":[{"id":"f8","name":"Mara"},{"id":"f9","name":"Ola"}],"paging":{}})";

/// The home screen, its web requests and its socket talk to servers that answer each time in a new wrong
/// way.
class HostilePeers : public GameTest {
protected:
    HostilePeers()
    {
        const quint64 seed = LongRun::seed();
        web.emplace(
            HarmSizes{.huge = kReplyBound, .deep = kReplyBound - (64 << 10), .longText = 200'000},
            // Pictures and sounds have harms of their own, so that every harm meant for JSON reaches some.
            [this](bool isJson) { return isJson ? webHarms.next() : bytesHarms.next(); },
            [](const QString& path) {
                // The account found holds the chips that the player holds, so that restoring it moves none.
                return goodBytesTo(path).replace(R"("balance":"500")",
                                                 R"("balance":")" +
                                                     QByteArray::number(LocalPlayer::balance()) + '"');
            });
        socket.emplace(
            HarmSizes{.huge = qsizetype{16} << 20, .deep = kMostReadMessage - 1024, .longText = 200'000},
            [this](bool /*isJson*/) { return socketHarms.next(); }, answersTo);
        webHarms = HarmCycle(seed);
        socketHarms = HarmCycle(seed + 1);
        socialHarms = HarmCycle(seed + 2);
        bytesHarms = HarmCycle(seed + 3);
        random.emplace(seed);

        auto http = std::make_unique<LedHttp>(web->port());
        led = http.get();
        platform.http = std::move(http);
        platform.sockets = std::make_unique<LedSockets>(socket->port());

        spawn<GameRewards>();
        spawn<GiftCourier>();
        engine.scenes().add<HomeScene>("HomeScene");
        TAV_GameVar::IsLogActive = false;
        platform.fakeSocial.loggedIn = true;
        LocalPlayer::_serverID = "7";
        LocalPlayer::setLoggedIn(true);
        LocalPlayer::_facebookID = "f7";
        LocalPlayer::_sounds = true;
        LocalPlayer::setBalance(kStart);
        CoreSocket::instance->CreateAndConnectSocket();
        Scenes::load("HomeScene");
    }

    struct Played {
        qint64 longestFrameMs = 0;
        qint64 mostBytes = 0;
    };

    /// Runs the game in real time.
    Played play(qint64 ms)
    {
        Played played;
        QElapsedTimer wall;
        wall.start();
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        while (wall.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const double step = sinceFrame.nsecsElapsed() / 1e9;
            sinceFrame.restart();
            QElapsedTimer frameTime;
            frameTime.start();
            engine.runFrame(step);
            played.longestFrameMs = std::max(played.longestFrameMs, frameTime.elapsed());
            played.mostBytes = std::max(played.mostBytes, peakBytes());
        }
        return played;
    }

    /// Answers the social network's requests, each spoilt by the next harm. A trickling, endless or held
    /// answer comes only at the next call, and one cut short is half of it.
    void answerSocial()
    {
        for (const auto& [path, done] : std::exchange(socialHeld, {}))
            done({{}, false, kFriends, {}});
        const auto requests = std::exchange(platform.fakeSocial.requests, {});
        for (auto request = requests.cbegin(); request != requests.cend(); ++request) {
            const auto& done = request.value();
            const auto answer = [&done](const QString& text) {
                done({{}, false, text, QJsonDocument::fromJson(text.toUtf8()).toVariant().toMap()});
            };
            switch (socialHarms.next()) {
            case Harm::Huge: answer(kFriends + QString(kMostReadMessage, ' ')); break;
            case Harm::Deep: answer(QString(kMostReadMessage, '[')); break;
            case Harm::LongText: answer(QString(kFriends).replace("Mara", QString(200'000, 'W'))); break;
            case Harm::InvalidBytes:
                answer(QString::fromUtf8("{\"data\":[{\"id\":\"f8\",\"name\":\"\xFF\xC3\x28\"}]}"));
                break;
            case Harm::Error: done({"The network is unreachable", false, {}, {}}); break;
            case Harm::CutShort: answer(kFriends.left(kFriends.size() / 2)); break;
            case Harm::Repeated:
                answer(kFriends);
                answer(kFriends);
                break;
            case Harm::Trickle:
            case Harm::Endless:
            case Harm::OutOfOrder: socialHeld.append({request.key(), done}); break;
            case Harm::None: answer(kFriends); break;
            }
        }
    }

    /// Checks that no screen has waited longer than its limit, and no request either, and lets go of the
    /// requests that have ended.
    void expectNoLongWait()
    {
        for (const LedHttp::Wait& wait : led->waits) {
            EXPECT_TRUE(wait.reply.isComplete() || wait.since.elapsed() < kOverallLimit.count() + kLatenessMs)
                << wait.url.toStdString();
            EXPECT_TRUE(!wait.reply.isComplete() || wait.reply.value().body.size() <= kReplyBound)
                << wait.url.toStdString();
        }
        led->waits.removeIf([](const LedHttp::Wait& wait) { return wait.reply.isComplete(); });
        const auto* scene = engine.scenes().scene();
        struct Screen {
            const char* name;
            bool isWaiting;
            qint64 patienceMs = kScreenPatienceMs;
        };
        const Screen screens[] = {
            {.name = "ranks",
             .isWaiting =
                 [&] {
                     const auto* rank = scene->findChild<HomeSceneRank*>();
                     return rank && rank->isActive() && !rank->isDataLoaded.get() && !rank->failed.get();
                 }()},
            {.name = "feedback",
             .isWaiting =
                 [&] {
                     const auto* feedback = scene->findChild<HomeSceneFeedback*>();
                     return feedback && feedback->isActive() && feedback->loading.get();
                 }(),
             // It shows the conversation a poll after asking for it.
             .patienceMs = kFeedbackPollMs + kScreenPatienceMs},
            {.name = "gifts",
             .isWaiting =
                 [&] {
                     const auto* gift = scene->findChild<HomeSceneGift*>();
                     return gift && gift->isActive() &&
                            (gift->loadingGifts.get() || gift->loadingFriends.get());
                 }()},
        };
        for (const auto& [screen, isWaiting, patienceMs] : screens) {
            QElapsedTimer& since = screenWaits[screen];
            if (!isWaiting)
                since.invalidate();
            else if (!since.isValid())
                since.start();
            EXPECT_TRUE(!since.isValid() || since.elapsed() < patienceMs) << screen << " still waits";
        }
    }

    HarmCycle webHarms{0};
    HarmCycle socketHarms{0};
    HarmCycle socialHarms{0};
    HarmCycle bytesHarms{0};
    QList<std::pair<QString, SocialKit::Completion>> socialHeld;
    std::map<std::string, QElapsedTimer> screenWaits;
    std::optional<HostileWeb> web;
    std::optional<HostileSocket> socket;
    std::optional<RandomSource> random;
    LedHttp* led = nullptr;
};

TEST_F(HostilePeers, NeitherStallNorBreakTheGameNorMoveItsChips)
{
    // Each opens anew with requests of its own.
    const QStringList panels{"rank",  "rank",        "gift",      "feedback",
                             "stats", "multiplayer", "tournment", "privateroom"};
    int pictures = 0;
    play(300);
    forgetPeak();
    const qint64 startingBytes = peakBytes();
    qint64 mostGrowth = 0;
    qint64 longestFrame = 0;
    // The run length counts messages, as in the other tests here, so that a long run of them all ends in
    // minutes: each step of a quarter second stands for a round of them.
    const int steps = std::max(1, LongRun::length(2 * kHarms * kMessagesInAStep) / kMessagesInAStep);
    // However short the run, it goes on until every harm has met each kind of answer that the game reads
    // itself, but not for ever. The social network's answers are few, and come to the game read.
    const auto hasGivenEach = [this] {
        return webHarms.hasGivenEach() && socketHarms.hasGivenEach() && bytesHarms.hasGivenEach();
    };
    const int mostSteps = steps + 10 * kHarms;
    const auto judge = [&](const Played& played) {
        mostGrowth = std::max(mostGrowth, played.mostBytes - startingBytes);
        longestFrame = std::max(longestFrame, played.longestFrameMs);
        EXPECT_LT(played.longestFrameMs, kLongestFrameMs);
        EXPECT_LT(played.mostBytes - startingBytes, kMostGrowthBytes);
        expectNoLongWait();
    };
    Chips balance = LocalPlayer::balance();
    for (int step = 0; (step < steps || !hasGivenEach()) && step < mostSteps && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // A screen stays open for a few steps, so that its wait is seen to end.
        if (random->range(0, 3) == 0) {
            HomeSceneUIHandler::Instance->OnUIButtonClick("back");
            HomeSceneUIHandler::Instance->OnUIButtonClick(panels[random->range(0, panels.size())]);
            screenWaits.clear();
        }
        answerSocial();
        // The account is looked up again at the next connection, and the pictures and speech are new.
        LocalPlayer::_fbIDonserve = false;
        LocalPlayer::_googleIDonserve = false;
        if (random->range(0, 2) == 0)
            PictureLoader::instance->request(
                PictureLoader::socialPictureAddress(QString("f%1").arg(++pictures)));
        if (random->range(0, 2) == 0)
            TextToSpeech::instance->startRoutine(
                TextToSpeech::instance->TexttoSpeech(QString("Round %1").arg(step)));
        // As the lobbies do, rather than wait for the home screen's next try.
        if (!CoreSocket::instance->IsConnectionOpen() && !CoreSocket::instance->IsConnecting())
            CoreSocket::instance->CreateAndConnectSocket();
        socket->push(kToldUnasked[random->range(0, kToldUnasked.size())]);

        const Played played = play(250);
        ASSERT_EQ(engine.scenes().name(), "HomeScene");
        ASSERT_TRUE(HomeSceneUIHandler::Instance);
        judge(played);
        // Only the link bonus may be paid, once for each lookup made due.
        const Chips paid = LocalPlayer::balance() - balance;
        EXPECT_TRUE(paid == 0 || paid == kLinkBonus) << paid;
        balance = LocalPlayer::balance();
    }
    EXPECT_TRUE(HasFailure() || hasGivenEach()) << "some harm never came in " << mostSteps << " steps";
    // What was asked last has its time to end, and is held to the same bounds.
    answerSocial();
    judge(play(kScreenPatienceMs));
    RecordProperty("most growth in MiB", static_cast<int>(mostGrowth >> 20));
    RecordProperty("longest frame in ms", static_cast<int>(longestFrame));
    for (int harm = 0; harm < kHarms; ++harm) {
        RecordProperty(std::string("web ") + nameOf(static_cast<Harm>(harm)), web->harmed[harm]);
        RecordProperty(std::string("socket ") + nameOf(static_cast<Harm>(harm)), socket->harmed[harm]);
    }
}

} // namespace
