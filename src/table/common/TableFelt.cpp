/*
 * Keeps the picture of a table as piles, flights and glowing spots, and signals each change to the
 * displays. A staked chip starts as a flight and joins a pile when onFrame() lands it; a flight
 * without a stake just disappears on arrival.
 */
#include "table/common/TableFelt.h"

#include <algorithm>

void TableFelt::SetLineBet(const ChipPlace& place, ChipModel model, Chips stake)
{
    ChipPile& pile = piles_[place];
    pile.stake = saturatingAdd(pile.stake, stake);
    // Past ten chips the pile stops growing, but its stake above still counts every one.
    if (pile.lineChips.size() < kMostChipsInPile)
        pile.lineChips.append(model);
    emit pilesChanged();
}

void TableFelt::clearPile(const ChipPlace& place)
{
    if (flights_.removeIf([&](const ChipFlight& flight) { return flight.to == place && flight.stake > 0; }))
        emit flightsChanged();
    if (piles_.remove(place))
        emit pilesChanged();
}

void TableFelt::returnPile(const ChipPlace& spot, const ChipPlace& home, double speed)
{
    for (ChipFlight& flight : flights_) {
        if (flight.to == spot && flight.stake > 0) {
            std::swap(flight.from, flight.to);
            // A chip 0.3 of the way out is 0.7 of the way along the reversed path, so it turns
            // without a jump.
            flight.progress = 1 - flight.progress;
            // Without a stake the chip is spared by clearPile() below and leaves no pile at home.
            flight.stake = 0;
        }
    }
    // One chip, the topmost, flies for the whole pile. It must be read before clearPile() removes
    // the pile.
    if (piles_.contains(spot))
        PlaceChipAtLine(spot, home, piles_[spot].lineChips.last(), speed);
    clearPile(spot);
}

int TableFelt::PlaceChipAtLine(const ChipPlace& from, const ChipPlace& to, ChipModel model, double speed,
                               Chips stake)
{
    const double seconds = (distance_ ? distance_(from, to) : 1) / speed;
    flights_.append({from, to, model, stake, seconds, 0, ++lastFlightId_});
    emit flightsChanged();
    return lastFlightId_;
}

// The places and the model are taken by value because the routine outlives the call. It also ends
// if reset() drops the flight.
Routine TableFelt::MoveObject(ChipPlace from, ChipPlace to, ChipModel model, double speed)
{
    const int id = PlaceChipAtLine(from, to, model, speed);
    while (std::ranges::count(flights_, id, &ChipFlight::id) > 0)
        co_await nextFrame();
}

void TableFelt::SetWinPanel(const LineKey& spot)
{
    if (winLinename_.contains(spot))
        return;
    winLinename_.append(spot);
    emit winPanelsChanged();
}

void TableFelt::reset()
{
    piles_.clear();
    flights_.clear();
    winLinename_.clear();
    emit pilesChanged();
    emit flightsChanged();
    emit winPanelsChanged();
}

void TableFelt::onFrame(double dt)
{
    if (flights_.isEmpty())
        return;
    for (ChipFlight& flight : flights_) {
        // A flight of no duration lands in this frame, which also avoids dividing by zero.
        flight.progress = flight.seconds > 0 ? std::min(flight.progress + dt / flight.seconds, 1.0) : 1;
        if (flight.progress >= 1 && flight.stake > 0)
            SetLineBet(flight.to, flight.model, flight.stake);
    }
    // Landed flights go only after the loop, as removing them inside it would upset the iteration.
    flights_.removeIf([](const ChipFlight& flight) { return flight.progress >= 1; });
    emit flightsChanged();
}
