/*
 * Fills the statistics panel from totals kept on the device, then asks the server for the player's
 * rank. Display writes the local figures and shows the panel at once, and the rank follows when
 * the reply comes, if the profile still holds the record it was asked for. Saving in the profile
 * editor runs Display again, so the figures and the rank are both renewed.
 */
#include "home/panels/HomeSceneStatistics.h"

#include "core/feedback/ButtonClick.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/AskedFor.h"
#include "core/web/CoreWebAPI.h"
#include "home/HomeSceneUIHandler.h"
#include "home/lobbies/TournamentTier.h"
#include "platform/Log.h"
#include "rewards/ladder/GameRewards.h"

using SharedExtensions::ToKMBT;

HomeSceneStatistics::HomeSceneStatistics(Component* parent) : HomePanel(parent)
{
    connect(&EditBox, &ProfileEditor::saved, this, [this] {
        Display();
        HomeLink::get().updateUI();
    });
}

void HomeSceneStatistics::Display()
{
    DisplayStatistics();
    show();
    // The rank of a record that the profile has left since is not the player's.
    const AskedFor asked = AskedFor::record();
    // The callback keeps its own copy of asked, as the reply may come after Display has returned.
    startRoutine(CoreWebAPI::instance->OtherUserData(asked.askedRecord(), [this, asked] {
        if (asked.isHeld())
            rank();
    }));
}

void HomeSceneStatistics::OnButtonclick(const QString& name)
{
    playButtonClick();
    platformLog("pressed " + name.toLower());
    if (name.toLower() == "back")
        Hide();
}

void HomeSceneStatistics::onTaskbuttonClick()
{
    HomeSceneUIHandler::Instance->DailyTaskPanel.Display();
}

void HomeSceneStatistics::DisplayStatistics()
{
    PlayerStatistics& totals = GameRewards::playerStats;
    // Has to come before the texts are set: it writes the table counts into the same object that
    // totals refers to.
    GetUnlockTablesNo();
    totals.updateWinRate();

    ShownProfile::askPictureAgain();
    TotalRoundsNo = ToKMBT(totals.TRoundNo);
    WinRate = QString::number(totals.Winrate) + '%';
    TotalBets = '$' + ToKMBT(totals.TBetAmt);
    TotalWIns = '$' + ToKMBT(totals.TwinAmt);
    MaxBetNo = ToKMBT(totals.MaxBetNo);
    MaxWinNo = ToKMBT(totals.MaxWinNo);
    TableMP = QString::number(totals.uMultiplayer);
    TableSP = QString::number(totals.UTournment);
    TournmentBalance = '$' + ToKMBT(LocalPlayer::TournmentWinAmount());
    RewardsCompleteNotext = QString::number(totals.RewardNo);
    TaskCompleteText = TAV_GameVar::taskcompleteNo;
}

void HomeSceneStatistics::GetUnlockTablesNo()
{
    GameRewards::playerStats.uMultiplayer = TAV_GameVar::tablesUnlockedAt(LocalPlayer::level());
    // A balance equal to the amount is enough: 10,000,000 covers Bronze and Silver and gives 2,
    // while 9,999,999 gives 1.
    const auto isAffordable = [](const TournamentTier& tier) {
        return tier.amount <= LocalPlayer::balance();
    };
    GameRewards::playerStats.UTournment =
        static_cast<int>(std::ranges::count_if(kTournamentTiers, isAffordable));
}

void HomeSceneStatistics::rank()
{
    // PlayerData is shared state, so this runs from the reply's callback, after the check that the
    // record is still the player's.
    playerrank = "Rank :" + TAV_GameVar::PlayerData.message;
}
