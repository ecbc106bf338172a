/*
 * Rebuilds the view's rows from the felt each time the felt signals a change. follow() makes the
 * connections, and from then on piles and flights are replaced as whole lists, while each profit
 * pop is a routine that adds its own row and takes it away again.
 */
#include "table2d/display/FlatChips.h"

#include "core/profile/SharedExtensions.h"
#include "table/common/TableFelt.h"
#include "table2d/display/FlatLayout.h"

void FlatChips::follow(TableFelt& felt)
{
    // Needs nothing of this object, so the felt may keep the function for longer than the display
    // lives.
    felt.setDistance([](const ChipPlace& from, const ChipPlace& to) {
        return FlatLayout::screenWidths(FlatLayout::placePoint(from), FlatLayout::placePoint(to));
    });
    // The handlers hold the felt by reference. Their connections end with the felt or with this
    // object, whichever goes first.
    connect(&felt, &TableFelt::pilesChanged, this, [this, &felt] { showPiles(felt); });
    connect(&felt, &TableFelt::flightsChanged, this, [this, &felt] { showFlights(felt); });
    connect(&felt, &TableFelt::winPanelsChanged, this, [this, &felt] { litSpots = felt.winLinename(); });
    connect(&felt, &TableFelt::profitShown, this, [this](const QString& text, const LineKey& spot) {
        startRoutine(ShowPoriftPopAt(text, FlatLayout::placePoint(spot)));
    });
}

void FlatChips::showPiles(const TableFelt& felt)
{
    QList<FlatPile> rows;
    for (const auto& [place, pile] : felt.piles().asKeyValueRange()) {
        // A place is the local player's when its key ends in that seat's number.
        FlatPile row{.at = FlatLayout::placePoint(place),
                     .lineText = SharedExtensions::ToKMB(pile.stake),
                     .isLocal = place.endsWith(QString::number(kLocalSeat))};
        for (const ChipModel& chip : pile.lineChips)
            row.tiers.append(chip.tier);
        rows.append(row);
    }
    piles.assign(rows);
}

void FlatChips::showFlights(const TableFelt& felt)
{
    QList<FlatFlight> rows;
    for (const ChipFlight& flight : felt.flights()) {
        // A straight line: at progress 0.25, a flight from (0, 0) to (400, 200) is at (100, 50).
        const QPointF from = FlatLayout::placePoint(flight.from);
        const QPointF to = FlatLayout::placePoint(flight.to);
        rows.append({from + (to - from) * flight.progress, flight.model.tier, flight.progress});
    }
    flights.assign(rows);
}

Routine FlatChips::ShowPoriftPopAt(QString text, QPointF at)
{
    pops.append({at, text});
    co_await seconds(profitPopActiveDuration);
    // All live equally long, so this one is by now the oldest.
    pops.remove(0);
}
