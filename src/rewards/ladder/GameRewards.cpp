/*
 * Holds the live reward records and moves them between the profile's texts and the ladder's rules.
 * GetRewardData reads the records, SetRewards then rebuilds texts and amounts from them, and
 * CheckforRewardStatus marks what has been reached. Rebuilding and checking work on the live
 * records themselves, so both can change what SaveRewardData will store.
 */
#include "rewards/ladder/GameRewards.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/StoredText.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/AskedFor.h"
#include "core/web/CoreWebAPI.h"
#include "platform/Log.h"
#include "rewards/gifts/GiftCourier.h"

namespace {

template <typename Record>
void restore(Record& record, const QString& logPrefix, const QString& text)
{
    platformLog(logPrefix + text);
    // One damaged value must not reset the whole record, which the next save would then store for good.
    record = fromStoredJson<Record>(text);
}

} // namespace

GameRewards::GameRewards(Component* parent) : Component(parent)
{
    instance = this;
    RewardsTaskVariable = {};
    RewardStatusEnum = {};
    Rewardprevious = {};
    playerStats = {};
}

void GameRewards::GetRewardData()
{
    // An empty map also keeps CheckforRewardStatus from checking tasks, since it loops over this
    // map's size.
    RewardsTask.clear();
    platformLog("reward string 0" + LocalPlayer::_rewarddata);
    restore(RewardsTaskVariable, "reward string ", LocalPlayer::_rewarddata);
    restore(RewardStatusEnum, "reward string status:", LocalPlayer::_rewardsatus);
    restore(Rewardprevious, "reward string previous", LocalPlayer::_rewardprevious);
    restore(playerStats, "player string stats:", LocalPlayer::_playerstats);
}

void GameRewards::SaveRewardData()
{
    // All four texts are replaced before the profile is saved, so targets, statuses and counters
    // are stored as of the same moment.
    LocalPlayer::_rewarddata = toJson(RewardsTaskVariable);
    LocalPlayer::_rewardsatus = toJson(RewardStatusEnum);
    LocalPlayer::_rewardprevious = toJson(Rewardprevious);
    LocalPlayer::_playerstats = toJson(playerStats);
    platformLog("reward string 1:" + LocalPlayer::_rewarddata);
    platformLog("reward string status 1" + LocalPlayer::_rewardsatus);
    LocalPlayer::SaveLocalPlayer();
}

Routine GameRewards::SettlePaidGifts(QString account, std::function<void(bool settled)> done)
{
    if (GiftCourier::instance) {
        co_await GiftCourier::instance->settle(account, done);
    } else if (done) {
        // With no courier to settle anything, the account counts as settled only if the profile
        // holds no paid gift for it.
        done(LocalPlayer::_paidgifts.countOf(account) == 0);
    }
}

// Not a plain read: rebuild may move targets and reset statuses in the live records. Keys run from
// 0 without gaps, which the loops over RewardsTask.size() rely on.
const QMap<int, QString>& GameRewards::SetRewards()
{
    for (int key = 0; key < RewardLadder::kTaskCount; ++key) {
        const RewardLadder::Rung rung = ladder().rebuild(RewardLadder::Task(key));
        RewardsTask[key] = rung.text;
        RewardValues[key] = rung.amount;
    }
    return RewardsTask;
}

QList<int> GameRewards::CheckforRewardStatus()
{
    if (!LocalPlayer::_serverID.isEmpty()) {
        // The rank of a record that the profile has left since would be the next account's rung.
        const AskedFor asked = AskedFor::accountAndRecord();
        startRoutine(CoreWebAPI::instance->OtherUserData(asked.askedRecord(), [asked] {
            if (asked.isHeld())
                OnRankingReady();
        }));
    }

    QList<int> completed;
    for (int key = 0; key < RewardsTask.size(); ++key) {
        if (ladder().check(RewardLadder::Task(key)))
            completed.append(key);
    }
    return completed;
}

// Built anew on each call, so that the level and the rooms it unlocks are current, while the
// records are passed by reference.
RewardLadder GameRewards::ladder()
{
    const qint64 level = LocalPlayer::level();
    const qint64 rooms = TAV_GameVar::tablesUnlockedAt(level);
    return {RewardsTaskVariable, RewardStatusEnum, Rewardprevious, {.level = level, .roomsUnlocked = rooms}};
}

// A message that yields no number leaves the last known rank standing.
void GameRewards::OnRankingReady()
{
    if (const std::optional<int> rank = StoredText::read<int>(TAV_GameVar::PlayerData.message))
        RewardsTaskVariable.rank = *rank;
}
