#pragma once

#include "table/rules/SeatLedger.h"

#include <utility>

/// What a visit to a table owes the local player, beyond the balance that the profile shows, if the game
/// ends now. Every seat and every way out asks it.
///
/// While the seat holds the player's chips and its account is open, what happens there reaches the
/// profile, and the visit owes what its ledger has on the felt. Once the seat gives the chips up, or a lost
/// room closes the account, it owes what was on the felt at that moment, until that is handed over. A
/// player who has left by a way out has forfeited the felt.
class VisitAccount {
public:
    /// Whether the seat holds the local player's chips.
    bool isSeated() const { return seated_; }
    /// Whether what happens at the seat reaches the profile.
    bool keepsProfile() const { return seated_ && !closed_; }

    /// What a game that ended now would still owe, whether or not the player has left.
    Chips owed(const SeatLedger& ledger) const { return keepsProfile() ? ledger.owed() : owedAtParting_; }
    /// The balance that a game that ends now leaves. While the seat keeps the profile, its own balance
    /// counts; once it no longer does, the one that the profile shows.
    Chips toStore(const SeatLedger& ledger, Chips shown) const
    {
        const Chips balance = keepsProfile() ? ledger.balance() : shown;
        return left_ ? balance : saturatingAdd(balance, owed(ledger));
    }

    /// The ways in which a visit parts from the profile or the felt.
    enum class Parting {
        /// The seat gives the player's chips up, and keeps what it owed.
        Vacate,
        /// From now on nothing at the seat reaches the profile or changes what is owed.
        Close,
        /// The player leaves by a way out, which forfeits the felt.
        Leave,
    };

    void sit() { seated_ = true; }
    void part(Parting how, const SeatLedger& ledger)
    {
        if (how == Parting::Leave) {
            left_ = true;
            return;
        }
        owedAtParting_ = owed(ledger);
        if (how == Parting::Vacate)
            seated_ = false;
        else
            closed_ = true;
    }
    /// Hands over what a closed account owed, once: later calls and later saves find nothing owed.
    Chips takeOwed() { return closed_ ? std::exchange(owedAtParting_, 0) : 0; }

private:
    bool seated_ = false;
    bool closed_ = false;
    bool left_ = false;
    Chips owedAtParting_ = 0;
};
