#pragma once

#include "core/feedback/Popup.h"
#include "engine/Component.h"
#include "multiplayer/RoomRules.h"

class RoomClock;
class RoomExit;
class RoomSeats;
class RoomTable;
namespace ZoResponse {
struct TimeStamp;
}

/// Notices that the room is lost, or too slow to play in. It never reconnects: that is for the lobbies.
class RoomWatchdogs : public Component {
public:
    RoomWatchdogs(Component* parent, const RoomTable& table, const RoomSeats& seats, RoomClock& clock,
                  RoomExit& exit, const RoomRules& rules);

    /// Asks for the table information, and gives up if no round follows within a minute, or if the
    /// player has not been seated by then.
    Routine CallTableinfo();
    void PlayerRemovedformserver();
    /// The time stamp for a player record that leaves now. The server echoes it, and the lag is measured
    /// from this moment on a clock that never jumps, as the device's date and time can.
    QString stampToSend();

private:
    void onStart() override;

    Routine ConnectionTracker();
    Routine InternetConnectionTracker();
    void OnGameOver();
    void OnTimeStamp(const ZoResponse::TimeStamp& message);
    /// While the cause's own notice is open, it is not raised again, whatever the sum it names.
    void showOnce(const LossNotice& notice, PopupHandle& own);
    void stopClockAndShowOnce(const LossNotice& notice, PopupHandle& own);

    const RoomTable& table_;
    const RoomSeats& seats_;
    RoomClock& clock_;
    RoomExit& exit_;
    const RoomRules& rules_;
    int SlowTimeCount = 0;

    /// Stamps on their way, the oldest first, and the real time at which each left.
    struct SentStamp {
        QString text;
        double sentAt = 0;
    };
    QList<SentStamp> sentStamps_;

    // Each cause's own notice.
    PopupHandle tableNotLoadedNotice_;
    PopupHandle removedNotice_;
    PopupHandle roomClosedNotice_;
    PopupHandle socketNotice_;
    PopupHandle networkNotice_;
    PopupHandle slowNotice_;
    PopupHandle tooSlowNotice_;
};
