#pragma once

#include "table/rules/BetLine.h"

/// The name of a point on the table where chips rest or land: any LineKey, or one of those below.
using ChipPlace = QString;

/// In front of the seat.
inline ChipPlace seatPlace(SeatNumber seat)
{
    return "player" + QString::number(seat);
}

/// Where a 3D table's dealer stacks that seat's winnings.
inline ChipPlace payoutPlace(SeatNumber seat)
{
    return "playerpos" + QString::number(seat);
}

/// Where a 3D table's dealer gathers the lost chips.
inline ChipPlace collectionPlace()
{
    return "playerpos";
}

/// The dealer's chip tray.
inline ChipPlace trayPlace()
{
    return "stack";
}
