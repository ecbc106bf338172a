#pragma once

#include "engine/Chips.h"

#include <QString>

/// "$5200": a prize shows every digit.
inline QString prizeLabel(Chips amount)
{
    return '$' + QString::number(amount);
}
