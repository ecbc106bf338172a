#pragma once

#include "core/HomePanel.h"
#include "home/panels/RankDetails.h"

#include <QDateTime>

/// The leaderboards: by balance or by tournament winnings, among everybody or among friends.
class HomeSceneRank : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(bool, istournment)
    OBSERVABLE(bool, showsFriends)
    OBSERVABLE(bool, isDataLoaded)
    OBSERVABLE(QString, dayLeftText)
    OBSERVABLE(QString, timeLeftText)
    ROWS(RankElement, rows)
    /// One row: the player's own place among everybody.
    ROWS(RankElement, ownRow)
    CHILD(RankDetails, details)

public:
    using HomePanel::HomePanel;

    void Display() override;

    Q_INVOKABLE void OnRankingBtnClick(const QString& btnName);
    /// 0 is the weekly page and 1 the tournaments'.
    Q_INVOKABLE void onTabClick(int tabindex);
    /// 0 is a page's board of friends and 1 its global one.
    Q_INVOKABLE void onIneerTabClick(int index);
    Q_INVOKABLE void OnPlayerInfoClick(int rank);
    /// The own row follows the profile: a login's name and chips may come after its board has loaded.
    void fillOwnRow();

private:
    LeaderboardType board() const { return {istournment, showsFriends}; }
    void openBoard(bool tournament, bool friends);
    void showGlobalBoard();
    void showFriendsBoard();
    void OnRankingReady(const DashboardHeader& result);

    Routine loadGlobalBoard();
    Routine loadFriendsBoard();
    Routine clickFirstplayer();
    Routine SetRankingTime(QDateTime weekStart);
    /// Follows the login that the friends board asked for, once it has ended.
    void LoadAfterlogin(bool loggedIn);

    QList<DashboardPayload> Playerinfo;
    /// On the weekly page and on the tournaments', with the record that each was read for: a login may
    /// have brought back another.
    std::array<int, 2> ownRanks_{};
    std::array<QString, 2> rankedRecords_;
    QString boardAskedFor_;
    /// Whatever is under way for the board on show; choosing another board ends it.
    RoutineHandle boardRoutine_;
    RoutineHandle countdown_;
};
