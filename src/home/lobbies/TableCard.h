#pragma once

#include "engine/ViewState.h"

#include <QColor>

/// One table as a lobby offers it.
struct TableCard {
    Q_GADGET
    FIELD(QString, title)
    /// The chips or the stakes that it is played for.
    FIELD(QString, stakes)
    /// What it takes to sit down, or else how full it is.
    FIELD(QString, status)
    FIELD(bool, locked)
    FIELD(QColor, felt)
    FIELD(QColor, rail)
};
