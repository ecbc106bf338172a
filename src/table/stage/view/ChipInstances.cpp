#include "table/stage/view/ChipInstances.h"

#include "table/stage/Prop.h"
#include "table/stage/layout/TableLayout.h"
#include "table/stage/mesh/Surfaces.h"

namespace {

QVector3D pointOf(const ChipPlace& place)
{
    return onFelt(kStageLayout.placePoint(place).value_or(QPointF()));
}

/// The kind of each single chip, lowest first. A ready-made stack is a few chips of one kind.
QList<int> kindsIn(const QList<ChipModel>& models)
{
    QList<int> kinds;
    for (const ChipModel model : models)
        kinds.insert(kinds.size(), model.isStack ? 3 + model.tier : 1, std::min(model.tier, kChipKinds - 1));
    return kinds;
}

/// Straight across the felt, with a hop that clears the piles and the cards on the way.
QVector3D pointOf(const ChipFlight& flight, const TableFelt& felt)
{
    const auto share = float(flight.progress);
    const QVector3D from = pointOf(flight.from);
    const auto waiting = float(kindsIn(felt.piles().value(flight.to).lineChips).size());
    const QVector3D to = pointOf(flight.to) + QVector3D(0, waiting * kChipHeight, 0);
    const float hop = std::min((to - from).length() * 0.2F, 16.F) * 4 * share * (1 - share);
    return blend(from, to, share) + QVector3D(0, hop, 0);
}

} // namespace

void ChipInstances::componentComplete()
{
    QQuick3DInstancing::componentComplete();
    connect(felt_, &TableFelt::pilesChanged, this, &ChipInstances::markDirty);
    connect(felt_, &TableFelt::flightsChanged, this, &ChipInstances::markDirty);
}

QByteArray ChipInstances::getInstanceBuffer(int* instanceCount)
{
    table_.clear();
    // The view outlives its scene by a moment.
    if (felt_) {
        for (const ChipFlight& flight : felt_->flights())
            addColumn({flight.model}, pointOf(flight, *felt_));
        for (const auto& [place, pile] : felt_->piles().asKeyValueRange())
            addColumn(pile.lineChips, pointOf(place));
    }
    // Two chips always wait under the table, so that the first bet finds its shader ready.
    addColumn({{}, {}}, {0, -5, 60});
    if (instanceCount)
        *instanceCount = int(table_.size() / qsizetype(sizeof(InstanceTableEntry)));
    return table_;
}

void ChipInstances::addColumn(const QList<ChipModel>& models, QVector3D base)
{
    const QList<int> kinds = kindsIn(models);
    const int top = int(kinds.size()) - 1;
    for (int level = covered_ ? 0 : top; level < (covered_ ? top : top + 1); ++level) {
        // Turned by whole sides, so that the stripes differ while the outlines agree.
        const QVector3D turn(0, float(level) * 360 / kCoveredChipSides, 0);
        const QVector4D picture(float(kinds[level]) / kChipKinds, 0, 0, 0);
        const InstanceTableEntry entry = calculateTableEntry(
            base + QVector3D(0, float(level) * kChipHeight, 0), {1, 1, 1}, turn, Qt::white, picture);
        table_.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    }
}
