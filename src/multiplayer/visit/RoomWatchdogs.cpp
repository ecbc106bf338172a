#include "multiplayer/visit/RoomWatchdogs.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/DateText.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "engine/GameTime.h"
#include "multiplayer/RoomClock.h"
#include "multiplayer/RoomTable.h"
#include "multiplayer/seat/RoomSeats.h"
#include "multiplayer/visit/RoomExit.h"
#include "platform/Log.h"

namespace {

constexpr double kTableLoadSeconds = 60;
constexpr double kPauseAfterNoticeSeconds = 5;
constexpr int kSlowLagMs = 3000;
constexpr int kSlowStampsToLeave = 4;
/// Stamps whose echo has not come are forgotten beyond so many: a server that drops them would
/// otherwise let the list grow for the whole visit.
constexpr qsizetype kMostStampsOnTheirWay = 64;

} // namespace

RoomWatchdogs::RoomWatchdogs(Component* parent, const RoomTable& table, const RoomSeats& seats,
                             RoomClock& clock, RoomExit& exit, const RoomRules& rules)
    : Component(parent), table_(table), seats_(seats), clock_(clock), exit_(exit), rules_(rules)
{
}

void RoomWatchdogs::onStart()
{
    ServerResponseHandler::SubscribeResponse("game_over", this, &RoomWatchdogs::OnGameOver);
    ServerResponseHandler::SubscribeResponse("timestamp", this, &RoomWatchdogs::OnTimeStamp);
    startRoutine(CallTableinfo());
    startRoutine(ConnectionTracker());
    startRoutine(InternetConnectionTracker());
}

Routine RoomWatchdogs::CallTableinfo()
{
    const int roundsBefore = table_.roundsSeen();
    co_await seconds(rules_.tableInfoDelay);
    CoreSocket::Send(ZoRequest::DynamicRequest{"table_info"});
    platformLog("table_info called at +" + DateText::write(GameTime::now()));
    co_await seconds(kTableLoadSeconds);
    // A round since the request has answered it, even if a pause has covered the table again since then:
    // that pause's own request is the one to wait for. Rounds without the table's information leave the
    // player watching them from no seat, which is no table either.
    const bool noRound = table_.isLoading() && table_.roundsSeen() == roundsBefore;
    if (noRound || !seats_.hasSeatedLocalPlayer())
        showOnce(rules_.tableNotLoaded, tableNotLoadedNotice_);
}

Routine RoomWatchdogs::ConnectionTracker()
{
    for (;;) {
        co_await realSeconds(1);
        if (CoreSocket::instance->IsConnectionOpen())
            continue;
        platformLog("pop check socket popup");
        stopClockAndShowOnce(rules_.socketClosed, socketNotice_);
        co_await realSeconds(kPauseAfterNoticeSeconds);
    }
}

Routine RoomWatchdogs::InternetConnectionTracker()
{
    for (;;) {
        co_await seconds(2);
        if (CoreSocket::CheckNetwork())
            continue;
        co_await seconds(rules_.networkGraceSeconds);
        if (CoreSocket::CheckNetwork())
            continue;
        stopClockAndShowOnce(rules_.networkLost, networkNotice_);
        co_await seconds(kPauseAfterNoticeSeconds);
    }
}

void RoomWatchdogs::PlayerRemovedformserver()
{
    platformLog("Player remove called");
    stopClockAndShowOnce(rules_.removed, removedNotice_);
}

void RoomWatchdogs::OnGameOver()
{
    platformLog("pop check gameover popup");
    showOnce(rules_.roomClosed, roomClosedNotice_);
}

QString RoomWatchdogs::stampToSend()
{
    SentStamp stamp{DateText::writeWallTime(GameTime::now()), GameTime::realElapsed()};
    if (sentStamps_.size() >= kMostStampsOnTheirWay)
        sentStamps_.removeFirst();
    sentStamps_.append(stamp);
    return stamp.text;
}

void RoomWatchdogs::OnTimeStamp(const ZoResponse::TimeStamp& message)
{
    platformLog("Time Stamp ::" + toJson(message));
    // The server echoes in order, so the first stamp of that text is the one, and any before it has been
    // lost. A text that was not sent from here tells nothing.
    const auto echoed = std::ranges::find(sentStamps_, message.timestamp, &SentStamp::text);
    if (echoed == sentStamps_.end())
        return;
    const double lagSeconds = GameTime::realElapsed() - echoed->sentAt;
    sentStamps_.erase(sentStamps_.begin(), echoed + 1);
    if (lagSeconds * 1000 < kSlowLagMs) {
        SlowTimeCount = 0;
        return;
    }
    // The player record that draws these stamps goes out every few seconds, so one notice says it for all.
    if (!slowNotice_.isOpen())
        slowNotice_.hold(GeneralFX::instance->ShowNonDestroyDialog(rules_.slowConnection, [] {}));
    if (++SlowTimeCount < kSlowStampsToLeave)
        return;
    SlowTimeCount = 0;
    showOnce(rules_.tooSlow, tooSlowNotice_);
}

void RoomWatchdogs::showOnce(const LossNotice& notice, PopupHandle& own)
{
    if (!own.isOpen())
        own.hold(exit_.showLoss(notice));
}

void RoomWatchdogs::stopClockAndShowOnce(const LossNotice& notice, PopupHandle& own)
{
    clock_.clocking = false;
    showOnce(notice, own);
}
