#pragma once

#include "core/socket/ZoResponse.h"
#include "table/rules/SeatLedger.h"

struct Visitor;

/// A person or a bot at a table, and their chips.
class ServerSeat : public SeatLedger {
public:
    ServerSeat(const ZoResponse::ServerPlayer& player, Visitor* visitor)
        : SeatLedger(player.balance), visitor(visitor), player_(player)
    {
    }

    bool isBot() const { return visitor == nullptr; }
    const QString& token() const { return player_.token; }

    ZoResponse::ServerPlayer player() const
    {
        ZoResponse::ServerPlayer player = player_;
        player.balance = balance_;
        return player;
    }

    /// Takes over a report, and tells whether it was news. While a stake is on the table or being paid, the
    /// report may or may not count it, so the balance stays the server's.
    bool adopt(Chips balance, qint64 level)
    {
        const bool chipsInPlay = !open_.isEmpty() || carried_ > 0 || beingPaid_;
        const bool isNews = level != player_.level || balance != balance_;
        player_.level = level;
        if (!chipsInPlay)
            balance_ = balance;
        return isNews && !chipsInPlay;
    }

    Settlement decide(const RoundCards& cards) override
    {
        beingPaid_ = !open_.isEmpty();
        return SeatLedger::decide(cards);
    }

    void payAll()
    {
        for (const BetLine line : kBetLines)
            pay(line);
        beingPaid_ = false;
    }

    Visitor* visitor;

private:
    ZoResponse::ServerPlayer player_;
    bool beingPaid_ = false;
};
