/*
 * Converts spots to names and back through a single table, so both directions and the line keys
 * always agree.
 */
#include "table/rules/BetLine.h"

QString betLineName(BetLine line)
{
    // Indexed by the enumerator's value, so the order must match BetLine.
    static const std::array<QString, kBetLines.size()> names{"playerp", "bankerp", "tiep", "pairp",
                                                             "pairb",   "quick",   "bonus"};
    return names[static_cast<size_t>(line)];
}

std::optional<BetLine> betLineNamed(const QString& name)
{
    for (const BetLine line : kBetLines) {
        if (betLineName(line) == name)
            return line;
    }
    return std::nullopt;
}

LineKey lineKey(BetLine line, SeatNumber seat)
{
    return betLineName(line) + QString::number(seat);
}
