/*
 * Keeps one mesh of glows and shadows in step with the round. Changes to the piles, winning
 * panels, face-up cards or hand result reach rebuildSoon(), which queues a single rebuild(). That
 * gathers the spot glows, hand glows and shadows afresh from the presentation and gives them to
 * setMesh(), so nothing is carried over from the mesh before.
 */
#include "table/stage/view/FeltLights.h"

#include "table/stage/layout/TableLayout.h"
#include "table/stage/mesh/Surfaces.h"
#include "table/stage/paint/Paint.h"

namespace {

const QVector4D kShadow(0, 0, 0, 0.42F);

/// Counter-clockwise from above, like a sector's outline.
QPolygonF outlineOf(const QRectF& rect)
{
    return {{rect.bottomLeft(), rect.bottomRight(), rect.topRight(), rect.topLeft()}};
}

/// A wash of light inside the outline, and a bright rim that fades inwards and outwards.
Mesh glow(const QPolygonF& outline, float strength)
{
    // Strength scales all four components of the tint, so a weaker glow loses colour and opacity
    // together.
    const QVector4D rim = tintOf(QColor(0xFF, 0xD8, 0x70), 0.5F) * strength;
    return wash(outline, tintOf(Paint::kGold, 0) * 0.17F * strength)
        .add(halo(outline, rim, 2.4F))
        .add(halo(outline, rim, -2));
}

Mesh shadow(const QPolygonF& outline, float blur)
{
    return wash(outline, kShadow).add(halo(outline, kShadow, blur));
}

} // namespace

void FeltLights::componentComplete()
{
    MeshGeometry::componentComplete();
    // The felt is looked up once, here, so the presentation has to be set by the time the
    // component completes.
    const TableFelt* felt = &presentation_->table->felt;
    connect(felt, &TableFelt::pilesChanged, this, &FeltLights::rebuildSoon);
    connect(felt, &TableFelt::winPanelsChanged, this, &FeltLights::rebuildSoon);
    connect(presentation_, &TablePresentation::faceUpCardsChanged, this, &FeltLights::rebuildSoon);
    connect(presentation_, &TablePresentation::WinLoosePBChanged, this, &FeltLights::rebuildSoon);
    // Built at once, so that what already lies on the felt shows without waiting for a change.
    rebuild();
}

/// Many things change in one frame; they are drawn once.
void FeltLights::rebuildSoon()
{
    // The first change sets the flag and queues a rebuild; later ones find it set and do nothing.
    // The queued call runs once control is back in the event loop, so five changes in a row give
    // one mesh that shows them all.
    if (!std::exchange(stale_, true))
        QMetaObject::invokeMethod(this, &FeltLights::rebuild, Qt::QueuedConnection);
}

void FeltLights::rebuild()
{
    // Cleared first, so that any later change can queue another rebuild.
    stale_ = false;
    // The presentation may have gone between the queuing and this call; the last mesh then stays.
    if (presentation_)
        setMesh(spotGlows().add(handGlows()).add(shadows()));
}

Mesh FeltLights::spotGlows() const
{
    const QStringList& lit = presentation_->table->felt.winLinename();
    Mesh mesh;
    for (SeatNumber seat = 1; seat <= kSeatCount; ++seat) {
        for (const BetLine line : kBetLines) {
            // The local seat's winning spots glow at full strength, those of other seats at half.
            if (lit.contains(lineKey(line, seat)))
                mesh.add(glow(kStageLayout.spot(line, seat).shrunk(0.45).outline(),
                              seat == kLocalSeat ? 1 : 0.5F));
        }
    }
    return mesh;
}

Mesh FeltLights::handGlows() const
{
    const HandTotals& totals = presentation_->totals;
    Mesh mesh;
    // Nothing glows until the hands are decided. The tests below ask for "not lose" rather than
    // for a win, so when neither circle says "lose" both hands glow.
    if (presentation_->WinLoosePB && totals.decided) {
        if (totals.playerCircle.get() != "lose")
            mesh.add(glow(outlineOf(kStageLayout.handRect(PlayerFirst)), 0.9F));
        if (totals.bankerCircle.get() != "lose")
            mesh.add(glow(outlineOf(kStageLayout.handRect(BankerFirst)), 0.9F));
    }
    return mesh;
}

Mesh FeltLights::shadows() const
{
    Mesh mesh;
    const QStringList cards = presentation_->faceUpCards();
    // The position in the list is the card's slot, so empty entries are passed over, not removed.
    for (int slot = 0; slot < cards.size(); ++slot) {
        if (!cards[slot].isEmpty())
            mesh.add(
                shadow(outlineOf(kStageLayout.cardRect(CardSlot(slot)).adjusted(1.4, 0, -0.2, -0.6)), 2));
    }
    for (const ChipPlace& place : presentation_->table->felt.piles().keys()) {
        const Sector around{kStageLayout.placePoint(place).value_or(QPointF()) + QPointF(0.5, 0.3)};
        QPolygonF outline;
        // Eight corners, 45 degrees apart, stand in for the chip's circle. They lie 0.2 inside its
        // radius, round a centre moved by (0.5, 0.3), so the shade falls to one side.
        for (int corner = 0; corner < 8; ++corner)
            outline << around.at(kStageLayout.chipRadius - 0.2, corner * 45);
        mesh.add(halo(outline, kShadow, 1.7F));
    }
    return mesh;
}
