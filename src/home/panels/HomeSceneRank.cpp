/*
 * Loads and draws one leaderboard at a time, chosen by two flags: istournment for the page and
 * showsFriends for the circle. Every choice of board ends in onIneerTabClick, which stops the old
 * load, empties the panel and starts the new one. A successful answer goes to OnRankingReady,
 * which fills the rows and, for a global board, the player's own rank; endLoading then settles
 * whether the load failed. The own row is built from the local profile, apart from the board's
 * rows.
 */
#include "home/panels/HomeSceneRank.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/DateText.h"
#include "core/profile/LocalPlayer.h"
#include "core/services/CoreFaceBook.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "core/web/NotConnected.h"
#include "engine/GameTime.h"
#include "engine/Pending.h"
#include "home/screen/Gates.h"
#include "platform/Platform.h"

namespace {

constexpr qint64 kSecondsADay = qint64{24} * 60 * 60;

// The width includes the minus sign, so 7 gives "07" and -5 gives "-05".
QString twoDigits(qint64 number)
{
    return QString::asprintf(number < 0 ? "%03lld" : "%02lld", number);
}

// Puts the local profile into the server's record form, so that RankElement::of can build the own
// row just as it builds the board's rows.
DashboardPayload localPlayer()
{
    return {.balance = QString::number(LocalPlayer::balance()),
            .level = QString::number(LocalPlayer::level()),
            .userid = LocalPlayer::isLoggedIn() ? LocalPlayer::_facebookID : QString(),
            .username = LocalPlayer::_name,
            .avatar_id = QString::number(LocalPlayer::_avatarindex),
            .multibalance = QString::number(LocalPlayer::TournmentWinAmount())};
}

// Turns the callback into something that a routine can await. The callback holds its own copy of
// the answer, since this function may have returned when the reply comes.
Pending<SocialResult> askForFriends(QObject* receiver)
{
    Pending<SocialResult> answer;
    CoreFaceBook::instance->GetPlayerFriendsData(
        receiver, [answer](const SocialResult& result) { answer.complete(result); });
    return answer;
}

} // namespace

HomeSceneRank::HomeSceneRank(Component* parent) : HomePanel(parent)
{
    connect(profile, &ShownProfile::shown, this, [this] {
        if (isActive())
            fillOwnRow();
    });
}

void HomeSceneRank::Display()
{
    show();
    ownRanks_ = {};
    dayLeftText = QString();
    timeLeftText = QString();
    onTabClick(0);
}

void HomeSceneRank::OnRankingBtnClick(const QString& btnName)
{
    playButtonClick();
    if (btnName == "back")
        hide();
}

void HomeSceneRank::onTabClick(int tabindex)
{
    openBoard(tabindex == 1, false);
}

void HomeSceneRank::openBoard(bool tournament, bool friends)
{
    playButtonClick();
    // Set before the two calls below, which choose their page by it.
    istournment = tournament;
    fillOwnRow();
    onIneerTabClick(friends ? 0 : 1);
}

void HomeSceneRank::onIneerTabClick(int index)
{
    // The old board's load is stopped first, so that it does not go on to fill the lists that are
    // cleared here for the new one.
    boardRoutine_.stop();
    showsFriends = index == 0;
    isDataLoaded = false;
    failed = false;
    Playerinfo.clear();
    rows.clear();
    details.resetPlayerInfo();
    if (showsFriends)
        showFriendsBoard();
    else
        showGlobalBoard();
}

void HomeSceneRank::showGlobalBoard()
{
    boardRoutine_ = startRoutine(loadGlobalBoard());
}

void HomeSceneRank::askAgain()
{
    if (failed)
        onIneerTabClick(showsFriends ? 0 : 1);
}

Routine HomeSceneRank::loadGlobalBoard()
{
    bool answered = false;
    const CoreWebAPI::OnLeaderboard onReady = [this, &answered](const DashboardHeader& result) {
        // A reply that says it failed is no board either.
        answered = result.success;
        if (answered)
            OnRankingReady(result);
    };
    // Noted before the wait, for a login may change the record while the request is out.
    boardAskedFor_ = LocalPlayer::_serverID;
    if (istournment)
        co_await CoreWebAPI::instance->TournmentLeaderboard(onReady);
    else
        co_await CoreWebAPI::instance->UpdateDashboard(onReady);
    endLoading(answered);
}

void HomeSceneRank::endLoading(bool answered)
{
    // A request that failed, was cut short or ran out of time is told as such, and shows no rank.
    failed = !answered;
    if (failed)
        failedText = NotConnected::text();
    isDataLoaded = true;
    // Only a global board carries the own rank, so a failed friends board leaves the last one
    // standing.
    if (failed && !showsFriends) {
        ownRanks_[istournment ? 1 : 0] = 0;
        fillOwnRow();
    }
}

void HomeSceneRank::showFriendsBoard()
{
    if (!CoreSocket::CheckNetwork() || !LocalPlayer::isLoggedIn()) {
        isDataLoaded = true;
        Gates::offerSocialLogin(
            [self = QPointer(this)](bool loggedIn) {
                if (self)
                    self->LoadAfterlogin(loggedIn);
            },
            [this] { onTabClick(istournment ? 1 : 0); });
    } else if (Platform::get().social->isLoggedIn()) {
        boardRoutine_ = startRoutine(loadFriendsBoard());
    } else {
        // Signed in with Google alone: the social network, which lists the friends, would never answer.
        isDataLoaded = true;
    }
}

Routine HomeSceneRank::loadFriendsBoard()
{
    const SocialResult result = co_await askForFriends(this);
    if (!CoreFaceBook::holdsList(result)) {
        endLoading(false);
        co_return;
    }
    QStringList ids;
    for (const PlayerFriend& person : CoreFaceBook::friendsIn(result))
        ids << person.friendFacebookID;
    // The player is added to the ids, so that the board places them among their friends.
    ids << LocalPlayer::_facebookID;

    bool answered = false;
    const CoreWebAPI::OnLeaderboard onReady = [this, &answered](const DashboardHeader& result) {
        answered = true;
        OnRankingReady(result);
    };
    if (istournment)
        co_await CoreWebAPI::instance->GetTournmentSocialLeaderboard(ids, onReady);
    else
        co_await CoreWebAPI::instance->GetFaceBookLeaderboard(ids, onReady);
    endLoading(answered);
}

void HomeSceneRank::LoadAfterlogin(bool loggedIn)
{
    if (loggedIn) {
        // Back to the friends board that asked for the login.
        openBoard(istournment, true);
    } else {
        GeneralFX::instance->ShowToast("Sorry someting went wrong,try again.", 1.5);
        onTabClick(0);
    }
}

void HomeSceneRank::OnRankingReady(const DashboardHeader& result)
{
    // Kept in the same order as the rows, so that a tap on rank n finds its player at index n - 1.
    Playerinfo = result.payload;
    QList<RankElement> drawn;
    for (const DashboardPayload& player : result.payload)
        drawn << RankElement::of(player, static_cast<int>(drawn.size()) + 1, board());
    rows.assign(drawn);
    // Held in boardRoutine_, so that choosing another board before the first player is picked ends
    // this too.
    boardRoutine_ = startRoutine(clickFirstplayer());
    isDataLoaded = true;
    if (showsFriends)
        return;

    if (!istournment) {
        countdown_.stop();
        countdown_ = startRoutine(SetRankingTime(DateText::read(result.timeleft)));
    }
    // A rank that cannot be read costs only the rank: the board itself is drawn and done.
    bool hasRank = false;
    const int rank = result.message.toInt(&hasRank);
    // "12" gives 12; text that is not a number gives 0, for which fillOwnRow shows no rank.
    ownRanks_[istournment ? 1 : 0] = hasRank ? rank : 0;
    rankedRecords_[istournment ? 1 : 0] = boardAskedFor_;
    fillOwnRow();
}

void HomeSceneRank::fillOwnRow()
{
    const int page = istournment ? 1 : 0;
    // A rank counts only for the record it was read for. After a change of record it is taken as 0
    // until a new global board has answered.
    const int rank = rankedRecords_[page] == LocalPlayer::_serverID ? ownRanks_[page] : 0;
    RankElement own = RankElement::of(localPlayer(), rank, {.tournament = istournment});
    // No rank read for this record, or one that places it nowhere: none is shown.
    if (rank <= 0)
        own.playerrank.clear();
    ownRow.assign({own});
}

Routine HomeSceneRank::clickFirstplayer()
{
    co_await seconds(2);
    // A rank other than 0 means that details already shows a player, and that choice is kept. On
    // an empty board the call below only resets the details.
    if (details.rank == 0)
        OnPlayerInfoClick(1);
}

void HomeSceneRank::OnPlayerInfoClick(int rank)
{
    if (rank >= 1 && rank <= Playerinfo.size())
        details.SetOtherPlayerData(Playerinfo[rank - 1], rank, board());
    else
        details.resetPlayerInfo();
}

Routine HomeSceneRank::SetRankingTime(QDateTime weekStart)
{
    // A date that could not be read ends the routine at once and leaves both texts as they are.
    while (weekStart.isValid()) {
        const qint64 left = GameTime::now().secsTo(weekStart.addDays(7));
        // The date is the start of the week, so the end lies 7 days after it. With 200,000 s left,
        // 200,000 / 86,400 gives "2 Days"; the remaining 27,200 s give 7 hours, 33 minutes and 20
        // seconds, shown as "07:33:20".
        dayLeftText = QString::number(left / kSecondsADay) + " Days";
        timeLeftText = twoDigits(left % kSecondsADay / 3600) + ':' + twoDigits(left % 3600 / 60) + ':' +
                       twoDigits(left % 60) + ' ';
        co_await seconds(0.5);
    }
}
