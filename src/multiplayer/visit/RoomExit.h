#pragma once

#include "core/feedback/ExitDialog.h"
#include "engine/Component.h"
#include "multiplayer/RoomRules.h"

class RoomSeats;

/// Every way out of a room. A room that is lost pays what it owes, once; one that is left otherwise pays
/// only the winnings that the cards have decided, and no open bet.
class RoomExit : public Component {
    Q_OBJECT

public:
    RoomExit(Component* parent, const RoomSeats& seats, const RoomRules& rules);

    /// Says that the room is lost, pays the winnings that the cards have decided, and names what is
    /// still owed as long as the dialog is open. Its OK gives that back and leaves.
    ExitDialog& showLoss(const LossNotice& notice);
    void askToLeave();
    void leaveForStore();
    /// Pays the winnings that the cards have decided, tells the server, if there is a request, and goes
    /// home. Only the first call counts.
    void leave(const char* request);

private:
    struct OpenNotice {
        QPointer<ExitDialog> dialog;
        LossNotice notice;
    };

    void onFrame(double dt) override;
    QString lossText(const LossNotice& notice) const;
    void refundAndLeave(const char* request);

    const RoomSeats& seats_;
    const RoomRules& rules_;
    bool leaving_ = false;
    QList<OpenNotice> lossNotices_;
};
