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
    /// The board on show could not be read, which is not the same as a board that nobody is on: the
    /// panel says so, and the next tap on it asks again.
    OBSERVABLE(bool, failed)
    /// Why the board could not be had: the network is off, or only the server is down.
    OBSERVABLE(QString, failedText)
    OBSERVABLE(QString, dayLeftText)
    OBSERVABLE(QString, timeLeftText)
    ROWS(RankElement, rows)
    /// One row: the player's own place among everybody.
    ROWS(RankElement, ownRow)
    CHILD(RankDetails, details)

public:
    explicit HomeSceneRank(Component* parent);

    void Display() override;

    Q_INVOKABLE void OnRankingBtnClick(const QString& btnName);
    /// 0 is the weekly page and 1 the tournaments'.
    Q_INVOKABLE void onTabClick(int tabindex);
    /// 0 is a page's board of friends and 1 its global one.
    Q_INVOKABLE void onIneerTabClick(int index);
    Q_INVOKABLE void OnPlayerInfoClick(int rank);
    /// Asks again for a board that could not be read.
    Q_INVOKABLE void askAgain();

private:
    /// The own row follows the profile while the panel is open: a login's name and chips may come after
    /// its board has loaded.
    void fillOwnRow();
    LeaderboardType board() const { return {istournment, showsFriends}; }
    void openBoard(bool tournament, bool friends);
    void showGlobalBoard();
    void showFriendsBoard();
    void OnRankingReady(const DashboardHeader& result);
    /// Ends the loading of a board that no answer came for.
    void endLoading(bool answered);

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
