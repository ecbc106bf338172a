#pragma once

#include "multiplayer/seat/RoomLedger.h"
#include "table/common/TableSeat.h"

namespace ZoResponse {
struct ServerPlayer;
}

/// One of a room's five seats. It mirrors what the server says of its occupant, and is shown while
/// it has one.
class RoomSeat : public TableSeat {
    Q_OBJECT
    QML_VIEW_STATE

public:
    RoomSeat(Component* parent, BettingTable& table, SeatNumber index, const SeatRules& rules);

    RoomLedger& ledger() override { return ledger_; }
    const QString& playerToken() const { return token_; }
    bool isOccupied() const { return !token_.isEmpty(); }
    bool isBot() const { return isBot_; }
    bool holdsLocalPlayer() const { return visit_.isSeated(); }

    /// Seats a player, or brings the occupant up to date. A record without a token frees the seat.
    void SetBlockInfo(const ZoResponse::ServerPlayer& player);
    void SetBlockBets(const BetMap& stakes);
    void UpdatePlayerInfo(const ZoResponse::ServerPlayer& player);
    void SetAdmintag(const QString& privateroomname);
    void vacate();
    /// Tells the server how this seat's bot is doing.
    void sendBotData() const;

    // A result, in order. The stakes are decided as they stand when the cards arrive. Each later
    // step runs once, however often it is asked for, and completePayout catches up on all of them.
    void decideRound(const RoundCards& cards);
    void advanceLevel();
    void revealResult();
    void completePayout();
    void startRound();

    /// The room is lost. The winnings that the cards have decided are paid now, and those of any round
    /// that the room plays on under its notice as soon as its cards come, so that all that is still owed
    /// is what no cards have decided.
    void payAsDecided();
    /// What a lost room owes the local player, also once the server has taken the seat away.
    Chips owedToLocalPlayer() const { return visit_.owed(ledger_); }
    /// From now on nothing that happens here reaches the profile or changes what is owed.
    void closeAccount() { part(VisitAccount::Parting::Close); }
    /// Closes the account and hands over what it owed, once: later calls and later saves find nothing owed.
    Chips settleAccount();
    /// The server's balance after a round, which the profile shows once the seat has been paid.
    void receiveRoundBalance(ServerBalance balance);

private:
    enum class Step { Decided, LevelAdvanced, Revealed, Paid };

    void onPause() override;

    bool advanceTo(Step step);
    void replaceLedger(ServerBalance balance);
    /// The profile shows the balance that the server's figure has set, and stores it.
    void showServerBalance();
    void takeUnreportedPayments();
    void takeName(const QString& name);

    RoomLedger ledger_;
    QString token_;
    bool isBot_ = false;

    /// The cards of this round, once they are known.
    std::optional<RoundCards> cards_;
    Step step_ = Step::Paid;
    bool paysAsDecided_ = false;
};
