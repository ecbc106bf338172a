#pragma once

#include "engine/Component.h"

class BettingTable;

namespace ZoResponse {
struct ClockUpdate;
}

/// How the two rooms' clocks differ.
struct ClockRules {
    const char* roundStartedEvent;
    /// The seconds that a full ring stands for, and the count at which a round starts.
    int fullSeconds;
    /// The server's total replaces that count, and a time of 0 stops the clock.
    bool followsServer;
    bool silentWhileCovered;
};

inline constexpr ClockRules kRoomClock{"round_started", 25, false, false};
inline constexpr ClockRules kRoom2DClock{"ROUND_STARTED", 15, true, true};

/// Shows the server's betting time, counts it down between its messages, and closes betting at 0.
class RoomClock : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(bool, clocking)
    OBSERVABLE(QString, clockText)
    /// From 0 to 1.
    OBSERVABLE(double, ClockFill)

public:
    RoomClock(Component* parent, BettingTable& table, const ClockRules& rules);

    /// The seconds left on the ring; 0 until the clock has first run.
    double clocka = 0;

private:
    void onStart() override;
    void onFrame(double dt) override;

    void ON_CLOCK(const ZoResponse::ClockUpdate& update);
    void ON_DICE_ROLL();
    void ON_ROUND_STARTED();

    Routine keepTicking();
    void tick();

    BettingTable& table_;
    ClockRules rules_;
    int clock = 15;
    int maxClock;
};
