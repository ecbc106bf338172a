/*
 * Shows the reward tasks as rows and pays a complete one when it is tapped. The statuses, amounts
 * and counters live in GameRewards; the rows are copies, which GenerateRewardBar replaces as a
 * whole at each refresh. GameRewards::instance must exist before these methods run.
 */
#include "rewards/ladder/HomeSceneRewards.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "platform/Log.h"
#include "rewards/ChipTexts.h"
#include "rewards/ladder/GameRewards.h"

#include <limits>

using enum RewardStatus::Status;

void HomeSceneRewards::InitilizerewardData()
{
    platformLog("reward task count" + QString::number(GameRewards::instance->SetRewards().size()));
    GenerateRewardBar();
}

void HomeSceneRewards::showReward()
{
    // The returned keys are not needed: the check also writes the statuses, which the rows then
    // read.
    GameRewards::instance->CheckforRewardStatus();
    GenerateRewardBar();
}

void HomeSceneRewards::onRewardsCollectClick(int rewardsIndex)
{
    GeneralFX::instance->PlayClip("click_button_sound");
    if (!bars.has(rewardsIndex))
        return;

    // Read from the live record, not from the row, so a second tap after a payment sees the status
    // that the first one left.
    const RewardStatus::Status status = GameRewards::RewardStatusEnum[rewardsIndex];
    if (status == Complete)
        collect(rewardsIndex);
    else if (status == Collected)
        GeneralFX::instance->ShowToast("You have already Completed this task", 2);
    else
        GeneralFX::instance->ShowToast("This task is not yet complete", 2);
}

void HomeSceneRewards::GenerateRewardBar()
{
    const GameRewards& rewards = *GameRewards::instance;
    QList<RewardBar> rows;
    for (int key = 0; key < rewards.RewardsTask.size(); ++key) {
        const RewardStatus::Status status = GameRewards::RewardStatusEnum[key];
        const RewardLadder::Progress progress =
            GameRewards::ladder().progress(RewardLadder::Task(key)).value_or(RewardLadder::Progress{});
        rows.append({.taskName = rewards.RewardsTask[key],
                     .amountText = prizeLabel(rewards.RewardValues[key]),
                     .progressText = progress.text,
                     .progress = progress.fill,
                     .ready = status == Complete,
                     .collected = status == Collected});
    }
    bars.assign(rows);
}

void HomeSceneRewards::collect(int key)
{
    // Taken first, because InitilizerewardData replaces it with the next rung's amount.
    const Chips amount = GameRewards::instance->RewardValues.value(key);
    GameRewards::RewardStatusEnum[key] = Collected;
    if (int& count = GameRewards::playerStats.RewardNo; count < std::numeric_limits<int>::max())
        ++count;
    // The rung is stored as paid with the chips.
    LocalPlayer::payAndStore(amount);
    GeneralFX::instance->ShowToast("You have recieved " + prizeLabel(amount) + " chips", 2);

    // The rebuild must come before the check, which then tests the new target. A target of 0 for
    // rounds in a row, for instance, turns Complete at once.
    InitilizerewardData();
    showReward();
    emit paid(key);
}
