#pragma once

#include "core/HomePanel.h"
#include "home/panels/ProfileEditor.h"

/// The panel of the player's profile and running totals, which also holds the profile's editor.
class HomeSceneStatistics : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(ProfileEditor, EditBox)
    OBSERVABLE(QString, playerrank, "Rank :--")

    OBSERVABLE(QString, TotalRoundsNo)
    OBSERVABLE(QString, WinRate)
    OBSERVABLE(QString, TotalBets)
    OBSERVABLE(QString, TotalWIns)
    OBSERVABLE(QString, MaxBetNo)
    OBSERVABLE(QString, MaxWinNo)
    /// The rooms that the level opens, and the tournament tiers that the balance does.
    OBSERVABLE(QString, TableMP)
    OBSERVABLE(QString, TableSP)
    OBSERVABLE(QString, TournmentBalance)
    OBSERVABLE(QString, RewardsCompleteNotext)
    OBSERVABLE(QString, TaskCompleteText)

public:
    explicit HomeSceneStatistics(Component* parent);

    void Display() override;
    Q_INVOKABLE void OnButtonclick(const QString& name);
    Q_INVOKABLE void onTaskbuttonClick();

    /// Shows the profile and the totals as they are now.
    void DisplayStatistics();

private:
    void onHidden() override { EditBox.hide(); }

    static void GetUnlockTablesNo();
    void rank();
};
