#pragma once

#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"

/// "$5200": a prize shows every digit.
inline QString prizeLabel(Chips amount)
{
    return '$' + QString::number(amount);
}

/// The player's balance as the head of a panel shows it.
inline QString balanceLabel()
{
    return '$' + SharedExtensions::ToBT(LocalPlayer::balance());
}
