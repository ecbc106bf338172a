#pragma once

#include "engine/Chips.h"
#include "engine/Component.h"
#include "table/rules/ChipPlace.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

/// A single chip (tier 0 to 3, low to top) or a ready-made stack (tier 0 to 4, small to large).
struct ChipModel {
    int tier = 0;
    bool isStack = false;
};

struct ChipPile {
    /// Bottom first, and never empty.
    QList<ChipModel> lineChips;
    /// The stake that has landed here, for its label; 0 on a place that is not a spot.
    Chips stake = 0;
};

struct ChipFlight {
    ChipPlace from;
    ChipPlace to;
    ChipModel model;
    /// What the chip adds to the pile's stake when it lands. With 0 it only vanishes there.
    Chips stake = 0;
    double seconds = 0;
    /// From 0 to 1.
    double progress = 0;
    /// The same for the whole flight.
    int id = 0;
};

/// What lies, flies and glows on a table, by named places. It knows no geometry, so that the 3D and
/// the 2D displays can both draw it, and it is only a picture: the chips are in the seats' ledgers.
class TableFelt : public Component {
    Q_OBJECT
    QML_VIEW_STATE

public:
    using Component::Component;

    static constexpr int kMostChipsInPile = 10;

    const QMap<ChipPlace, ChipPile>& piles() const { return piles_; }
    const QList<ChipFlight>& flights() const { return flights_; }
    /// The spots that glow.
    const QStringList& winLinename() const { return winLinename_; }

    /// A flight lasts its distance divided by its speed. Until a display says otherwise, every
    /// distance is 1.
    using Distance = std::function<double(const ChipPlace& from, const ChipPlace& to)>;
    void setDistance(Distance distance) { distance_ = std::move(distance); }

    void SetLineBet(const ChipPlace& place, ChipModel model, Chips stake = 0);
    /// Empties a place, and drops the stakes that are flying to it.
    void clearPile(const ChipPlace& place);
    /// Sends a spot's pile home, and turns round the stakes that are flying to it.
    void returnPile(const ChipPlace& spot, const ChipPlace& home, double speed);

    /// Starts a flight and returns its id.
    int PlaceChipAtLine(const ChipPlace& from, const ChipPlace& to, ChipModel model, double speed,
                        Chips stake = 0);
    /// The same, for a caller that waits until the chip is down.
    Routine MoveObject(ChipPlace from, ChipPlace to, ChipModel model, double speed);

    void SetWinPanel(const LineKey& spot);
    /// Takes away every pile, flight and glow.
    void reset();

signals:
    void pilesChanged();
    /// Once a frame while anything flies.
    void flightsChanged();
    void winPanelsChanged();

    /// A 3D dealer should move chips between these two places.
    void gestureRequested(const QString& from, const QString& to);
    /// A 2D display should pop this text up over a spot.
    void profitShown(const QString& text, const QString& spot);

private:
    void onFrame(double dt) override;

    QMap<ChipPlace, ChipPile> piles_;
    QList<ChipFlight> flights_;
    QStringList winLinename_;
    Distance distance_;
    int lastFlightId_ = 0;
};
