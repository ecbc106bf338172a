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

/// The kinds of a piece of a column, for the covered chips' shader: eight to a number, two bits each,
/// which a float holds exactly. The last number is the level that the piece starts at, which says how
/// far its chips are turned.
constexpr int kCoveredChipsInPiece = 3 * 8;
// The covered chips' shader reads two bits a kind, and finds each kind in a quarter of the chips' picture.
static_assert(kChipKinds == 4, "coveredchips.frag unpacks exactly four kinds of chip");

QVector4D packed(const QList<int>& kinds, int firstLevel)
{
    QVector4D numbers(0, 0, 0, float(firstLevel));
    for (qsizetype level = 0; level < kinds.size(); ++level)
        numbers[int(level / 8)] += float(kinds[level] << (2 * (level % 8)));
    return numbers;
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
    const auto top = int(kinds.size()) - 1;
    if (!covered_) {
        // Turned by whole sides, as the chips under it are, so that the stripes differ while the outlines
        // agree.
        const QVector4D picture{float(kinds[top]) / kChipKinds, 0, 0, 0};
        addInstance(base + QVector3D(0, float(top) * kChipHeight, 0), {1, 1, 1},
                    float(top) * 360 / kCoveredChipSides, picture);
        return;
    }
    // The covered chips stand in as few pieces as their kinds fit into.
    for (int first = 0; first < top; first += kCoveredChipsInPiece) {
        const int count = std::min(top - first, kCoveredChipsInPiece);
        addInstance(base + QVector3D(0, float(first) * kChipHeight, 0), {1, float(count), 1}, 0,
                    packed(kinds.mid(first, count), first));
    }
}

void ChipInstances::addInstance(QVector3D position, QVector3D scale, float turn, QVector4D data)
{
    const InstanceTableEntry entry = calculateTableEntry(position, scale, {0, turn, 0}, Qt::white, data);
    table_.append(reinterpret_cast<const char*>(&entry), sizeof entry);
}
