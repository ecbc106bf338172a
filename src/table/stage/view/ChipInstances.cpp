#include "table/stage/view/ChipInstances.h"

#include "table/stage/Prop.h"
#include "table/stage/layout/TableLayout.h"
#include "table/stage/mesh/Surfaces.h"

namespace {

QVector3D pointOf(const ChipPlace& place)
{
    return onFelt(kStageLayout.placePoint(place).value_or(QPointF()));
}

int chipsIn(ChipModel model)
{
    return model.isStack ? 3 + model.tier : 1;
}

float heightOf(const ChipPile& pile)
{
    int chips = 0;
    for (const ChipModel model : pile.lineChips)
        chips += chipsIn(model);
    return float(chips) * kChipHeight;
}

/// Straight across the felt, with a hop that clears the piles and the cards on the way.
QVector3D pointOf(const ChipFlight& flight, const TableFelt& felt)
{
    const auto share = float(flight.progress);
    const QVector3D from = pointOf(flight.from);
    const QVector3D to = pointOf(flight.to) + QVector3D(0, heightOf(felt.piles().value(flight.to)), 0);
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
    for (const ChipFlight& flight : felt_->flights())
        addModel(flight.model, pointOf(flight, *felt_));
    for (const auto& [place, pile] : felt_->piles().asKeyValueRange()) {
        QVector3D top = pointOf(place);
        for (const ChipModel model : pile.lineChips)
            top = addModel(model, top);
    }
    // One chip always waits under the table, so that the first bet finds its shader ready.
    addModel({}, {0, -5, 60});
    if (instanceCount)
        *instanceCount = int(table_.size() / qsizetype(sizeof(InstanceTableEntry)));
    return table_;
}

QVector3D ChipInstances::addModel(ChipModel model, QVector3D base)
{
    for (int chip = 0; chip < chipsIn(model); ++chip) {
        // A pile is never perfectly straight, and its stripes do not line up.
        const float level = base.y() / kChipHeight;
        const QVector3D stray(0.16F * std::sin(level * 2.4F), 0, 0.16F * std::sin(level * 4.1F));
        const QVector4D picture(float(std::min(model.tier, kChipKinds - 1)) / kChipKinds, 0, 0, 0);
        const InstanceTableEntry entry =
            calculateTableEntry(base + stray, {1, 1, 1}, {0, level * 19, 0}, Qt::white, picture);
        table_.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        base.setY(base.y() + kChipHeight);
    }
    return base;
}
