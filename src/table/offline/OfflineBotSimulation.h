#pragma once

#include "engine/Component.h"
#include "table/common/Payee.h"

class BettingTable;

/// The computer's player at the offline 3D table. It stakes three low chips a round and, whatever
/// the odds, gets one low chip back for each spot that wins. Its chips come and go by way of the
/// local seat's places.
class OfflineBotSimulation : public Component, public Payee {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(QString, botmoney)

public:
    OfflineBotSimulation(Component* parent, BettingTable& table);

    /// Places this round's bets.
    void toggleNumberOfBets();
    /// Decides the bets and lights the bot's share of the spots that `lit` names.
    void CalculateResultForCards(const RoundCards& cards, const std::vector<BetLine>& lit);
    void collectWinnings();
    void storeMoney() const;

    SeatNumber spotSeat() const override { return kOfflineBotSeat; }
    SeatNumber homeSeat() const override { return kLocalSeat; }
    const Settlement& settlement() const override { return settlement_; }
    bool isAudible() const override { return true; }
    void credit(BetLine /*line*/) override {}

private:
    void onPause() override { storeMoney(); }

    void PlacebotBets();
    void Bets(BetLine line);
    void setMoney(Chips amount);

    BettingTable& table_;
    /// Can fall below 0, since the bot does not compare it with the chip.
    Chips money = 0;
    /// One low chip for each staked spot, however many lie there.
    BetMap botchipinfo;
    Settlement settlement_;
};
