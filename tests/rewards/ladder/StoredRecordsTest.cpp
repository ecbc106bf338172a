#include "core/profile/LocalPlayer.h"
#include "core/startup/CoreServices.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"
#include "support/LongRun.h"
#include "support/ObservedHome.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <random>

namespace {

using Random = std::mt19937_64;

/// One member of a flat record's JSON text, as written: the quoted key and the value.
struct Member {
    QString key;
    QString value;
};

QList<Member> membersOf(const QString& json)
{
    QList<Member> members;
    for (const QString& pair : json.mid(1, json.size() - 2).split(',')) {
        const qsizetype colon = pair.indexOf(':');
        members.append({pair.left(colon), pair.mid(colon + 1)});
    }
    return members;
}

QString textOf(const QList<Member>& members)
{
    QStringList pairs;
    for (const Member& member : members)
        pairs << member.key + ':' + member.value;
    return '{' + pairs.join(',') + '}';
}

// Values that a field of each type cannot hold, as JSON.
QStringList wrongFor(const bool&)
{
    return {"1", "0", R"("true")", "0.5", "[]", R"({"a":true})"};
}

QStringList wrongFor(const int&)
{
    return {R"("12")", "true", "1.5", "2147483648", "-2147483649", "[7]", "{}"};
}

QStringList wrongFor(const qint64&)
{
    return {R"("12")", "false", "2.5", "9223372036854775808", "-9223372036854775809", "1e19", "[]", "{}"};
}

[[maybe_unused]] QStringList wrongFor(const QString&)
{
    return {"7", "true", R"(["a"])", "{}"};
}

template <typename Enum>
requires std::is_enum_v<Enum> QStringList wrongFor(const Enum&)
{
    return wrongFor(int{});
}

// Values that fit, each drawn from the whole range of its type.
void randomise(bool& field, Random& random)
{
    field = random() % 2 == 1;
}

void randomise(int& field, Random& random)
{
    field = static_cast<int>(random());
}

void randomise(qint64& field, Random& random)
{
    field = static_cast<qint64>(random());
}

[[maybe_unused]] void randomise(QString& field, Random& random)
{
    field = QString::number(random() % 1000);
}

template <typename Enum>
requires std::is_enum_v<Enum>
void randomise(Enum& field, Random& random)
{
    field = static_cast<Enum>(random() % 3);
}

/// The wrong values of each field of the record, in the order of its fields.
template <typename Record>
QList<QStringList> wrongValuesOf()
{
    QList<QStringList> wrong;
    Record{}.visitFields([&wrong](std::string_view, const auto&... fields) {
        (wrong.append(wrongFor(fields)), ...);
        return true;
    });
    return wrong;
}

template <typename Record>
Record randomRecord(Random& random)
{
    Record record;
    record.visitFields([&random](std::string_view, auto&... fields) {
        (randomise(fields, random), ...);
        return true;
    });
    return record;
}

struct StoredRecords : GameTest {
    GameRewards& rewards = spawn<GameRewards>();
    Random random{static_cast<quint64>(LongRun::seed())};

    /// Stores a full record with one value of the wrong type, starts as a restarted game does and saves
    /// again: the stored text must change in that value alone, which takes the value of a fresh record.
    template <typename Record>
    void breakEachFieldInTurn(const char* key)
    {
        const QList<Member> fresh = membersOf(toJson(Record{}));
        const QList<Member> kept = membersOf(toJson(randomRecord<Record>(random)));
        const QList<QStringList> wrong = wrongValuesOf<Record>();
        ASSERT_EQ(wrong.size(), kept.size()) << key << " is not a flat record";

        for (qsizetype field = 0; field < kept.size(); ++field) {
            QList<Member> stored = kept;
            stored[field].value = wrong[field].at(static_cast<qsizetype>(random() % wrong[field].size()));
            // Keys may come in any order, and a key that the record lacks is ignored.
            std::shuffle(stored.begin(), stored.end(), random);
            stored.insert(static_cast<qsizetype>(random() % (stored.size() + 1)), {R"("unknown")", "[1]"});
            platform.fakeSettings.setText(key, textOf(stored));

            LocalPlayer::LoadLocalPlayer();
            rewards.GetRewardData();
            rewards.SaveRewardData();

            QList<Member> expected = kept;
            expected[field] = fresh[field];
            EXPECT_EQ(platform.fakeSettings.savedText(key), textOf(expected)) << textOf(stored).toStdString();
        }
    }
};

TEST_F(StoredRecords, AValueOfTheWrongTypeCostsOnlyItsOwnField)
{
    const int rounds = LongRun::length(10);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        breakEachFieldInTurn<RewardData>("_rewarddata");
        breakEachFieldInTurn<RewardStatus>("_rewardsatus");
        breakEachFieldInTurn<RewardPreviousTask>("_rewardprevious");
        breakEachFieldInTurn<PlayerStatistics>("_playerstats");
    }
}

TEST_F(StoredRecords, ARestoredAccountKeepsWhatItsTextsHoldBesideABadValue)
{
    ObservedHome home;
    LocalPlayer::_serverID = "7";
    services.google.OnSignIn();
    platform.fakeGoogle.finish(GoogleUser{"9", "Ann Lee", "https://example.com/ann.png"});

    // The server answers with the account as it was uploaded, but with one bad value in each text.
    start(services.web.UpdateUserSeesion());
    QJsonObject account = QJsonDocument::fromJson(platform.fakeHttp.requests.last().body).object();
    account["id"] = 42;
    account["_rewarddata"] = R"({"GiftCount":7,"Bet":2500000,"rank":"12"})";
    account["_rewardsatus"] = R"({"task2":1,"task3":"2"})";
    account["_rewardprevious"] = R"({"giftcount":10,"LevelToset":true})";
    account["userstats"] = R"({"TRoundNo":4,"Winrate":1.5})";
    platform.fakeHttp.answer("usergmaillogin/9/9",
                             QJsonDocument(QJsonObject{{"success", true}, {"payload", account}}).toJson());
    frame();
    ASSERT_EQ(LocalPlayer::_serverID, "42");

    EXPECT_EQ(GameRewards::RewardsTaskVariable.GiftCount, 7);
    EXPECT_EQ(GameRewards::RewardsTaskVariable.Bet, 2'500'000);
    EXPECT_EQ(GameRewards::RewardsTaskVariable.rank, 0);
    EXPECT_EQ(GameRewards::RewardStatusEnum.task2, RewardStatus::Status::Complete);
    EXPECT_EQ(GameRewards::RewardStatusEnum.task3, RewardStatus::Status::NotComplete);
    EXPECT_EQ(GameRewards::Rewardprevious.giftcount, 10);
    EXPECT_EQ(GameRewards::Rewardprevious.LevelToset, RewardPreviousTask::kNoTarget);
    EXPECT_EQ(GameRewards::playerStats.TRoundNo, 4);
    EXPECT_EQ(GameRewards::playerStats.Winrate, 0);
}

} // namespace
