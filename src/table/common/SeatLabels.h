#pragma once

#include "engine/Component.h"
#include "table/common/HouseRules.h"

class BettingTable;
class SeatLedger;

/// Who sits in a seat.
struct Occupant {
    QString playerName;
    qint64 playerLevel = 0;
    /// -1 for no picture, -2 for the social network's, else a built-in avatar.
    int PlayerAvatarId = -1;
    QString playerFBID;
    /// The address of a bot's portrait, which is shown instead.
    QString portrait;
};

/// The name as a plate has room for it: "Guest4711" is "G4711".
QString shortenGuest(QString name);

/// What a seat's plate shows.
class SeatLabels : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(QString, playerNameText)
    OBSERVABLE(QString, playerLevelText)
    OBSERVABLE(QString, playerBalanceText)
    OBSERVABLE(int, avatar)
    OBSERVABLE(QString, socialId)
    OBSERVABLE(QString, portrait)
    /// The local player's way to the next level, from 0 to 1, on every seat.
    OBSERVABLE(double, progressImg)

    /// The round's stakes, and whether they show.
    OBSERVABLE(QString, playerTotalBetsText)
    OBSERVABLE(bool, LoseBox)
    /// The round's outcome, whether it shows, and whether it is a loss.
    OBSERVABLE(QString, playerTotalWinsText)
    OBSERVABLE(bool, netGain)
    OBSERVABLE(bool, isLoss)

    /// The badge of a private room's owner.
    OBSERVABLE(bool, Adminbox)

public:
    using Component::Component;

    void showOccupant(const Occupant& occupant, RoundLabel style);
    void showChips(const SeatLedger& ledger, const BettingTable& table, RoundLabel style);
};
