#pragma once

#include "multiplayer/RoomClock.h"
#include "multiplayer/RoomTable.h"
#include "multiplayer/seat/RoomSeats.h"
#include "multiplayer/social/PrivateRoom.h"
#include "multiplayer/social/RoomProfilePanel.h"
#include "multiplayer/visit/RoomExit.h"
#include "multiplayer/visit/RoomWatchdogs.h"
#include "multiplayer/visit/VisitTally.h"

/// Follows the rounds that the server runs in a room. The 3D and the 2D room add how a result is
/// shown; whatever that has not reached when the server moves on is booked without the show.
class RoomManager : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    EXPOSED(RoomTable, table)
    EXPOSED(RoomClock, clock)
    EXPOSED(PrivateRoom, privateRoom)
    EXPOSED(RoomProfilePanel, profilePanel)
    /// Whether the player is asked to wait for the next round.
    OBSERVABLE(bool, WaitForroundToast)

public:
    /// Seat 1 to 5.
    Q_INVOKABLE RoomSeat* seat(int number) const { return seats_.numbered(number); }

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void GotoStore();
    Q_INVOKABLE void OtherplayerClick() { table->flashRedBox(); }

    /// Reports the player record, with a time stamp whose echo tells how slow the connection is.
    void reportPlayerInfo();

protected:
    RoomManager(Component* parent, RoomTable& roomTable, RoomClock& roomClock, const RoomRules& rules);

    void onStart() override;

    /// Shows a result whose stakes the seats have decided, and calls closeRound when they are paid.
    /// It is stopped if the next round comes first, with every routine that it started on `show_`.
    virtual Routine OnStartCalculcRoutine(RoundCards cards) = 0;
    virtual void onSeated(const ZoResponse::TableInfo& /*info*/) {}
    virtual void onRoundStarted() {}

    /// Says that betting has closed, and advances the player's level.
    void openResult();
    void revealResult();
    /// Books what is left of the result, saves the profile and reports to the server. Once a round.
    void closeRound();

    RoomSeats seats_;
    RoomExit exit_;
    RoomWatchdogs watchdogs_;
    Component show_{this};

private:
    void OnTableInfo(const ZoResponse::TableInfo& info);
    void OnPlayerJoin(const ZoResponse::PlayerJoined& message);
    void ON_ROUND_STARTED(const QString& rawJson);
    void ON_DICE_ROLL(const ZoResponse::RoundFinishedMark& message);

    void cutResultShort();
    bool isQuiet() const { return rules_.quietUnderCover && table->isCovered(); }
    void SendBotDataToServer();
    Routine checkifAnimationOn();

    const RoomRules& rules_;
    VisitTally tally_;
    /// The cards of a result that is not booked in full yet.
    std::optional<RoundCards> unbooked_;
};
