/*
 * Runs the betting countdown of a room from the server's messages and two local loops. A CLOCK
 * message sets the count, the routine shows it and lowers it about once a second, and the frame
 * handler drains the ring in between. Betting opens and closes here only on a CLOCK message, not
 * when the local count runs out.
 */
#include "multiplayer/RoomClock.h"

#include "core/feedback/GeneralFX.h"
#include "core/services/TextToSpeech.h"
#include "core/socket/CoreSocket.h"
#include "core/socket/ServerResponseHandler.h"
#include "table/common/BettingTable.h"

namespace {

constexpr int kLastCall = 6;

} // namespace

RoomClock::RoomClock(Component* parent, BettingTable& table, const ClockRules& rules)
    : Component(parent), table_(table), rules_(rules), maxClock(rules.fullSeconds)
{
}

void RoomClock::onStart()
{
    startRoutine(keepTicking());
    ServerResponseHandler::SubscribeResponse("CLOCK", this, &RoomClock::ON_CLOCK);
    ServerResponseHandler::SubscribeResponse("DICE_ROLLED", this, &RoomClock::ON_DICE_ROLL);
    ServerResponseHandler::SubscribeResponse(rules_.roundStartedEvent, this, &RoomClock::ON_ROUND_STARTED);
}

void RoomClock::onFrame(double dt)
{
    const bool draining = clocking && clocka > 0;
    if (draining)
        clocka -= dt;
    // The last subtraction can take clocka below 0, which the clamp shows as an empty ring.
    ClockFill = draining ? std::clamp(clocka / rules_.fullSeconds, 0.0, 1.0) : 0;
}

void RoomClock::ON_CLOCK(const ZoResponse::ClockUpdate& update)
{
    table_.canPlaceBets = update.TIME > 0;
    // Where the clock does not follow the server, a time of 0 leaves it running until the dice
    // roll stops it.
    clocking = update.TIME > 0 || !rules_.followsServer;
    clock = update.TIME;
    // The lowest int has no positive counterpart, so the total is raised above it before abs.
    if (rules_.followsServer)
        maxClock = std::abs(std::max(update.TOTAL, -std::numeric_limits<int>::max()));
}

void RoomClock::ON_DICE_ROLL()
{
    clocking = false;
}

void RoomClock::ON_ROUND_STARTED()
{
    clock = maxClock;
}

Routine RoomClock::keepTicking()
{
    while (CoreSocket::instance && CoreSocket::instance->IsConnectionOpen()) {
        if (clocking)
            tick();
        else
            clockText = "0";
        co_await realSeconds(1);
    }
}

void RoomClock::tick()
{
    if (!rules_.silentWhileCovered || !table_.isCovered()) {
        // Testing for equality speaks the call at 6 and does not repeat it at 5 and below.
        if (clock == kLastCall)
            startRoutine(TextToSpeech::instance->TexttoSpeech("Last   call"));
        GeneralFX::instance->PlayClip(clock >= kLastCall ? "timersingle" : "timerdouble");
    }
    clockText = QString::number(clock);
    // A count of 5 shows "5", gives the ring 5 seconds and leaves 4 for the next tick. A count of
    // 0 shows "0", gives the ring 1 second and stays at 0.
    clocka = std::max(clock, 1);
    clock = std::max(clock, 1) - 1;
}
