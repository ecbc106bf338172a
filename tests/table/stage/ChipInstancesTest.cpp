#include "table/stage/view/ChipInstances.h"
#include "table/stage/mesh/Surfaces.h"

#include "support/GameTest.h"

#include <cmath>

using testing::ElementsAre;
using testing::Pair;

namespace {

/// The level that each piece of a column starts at, and the kinds of its chips, as the covered chips'
/// shader reads them.
QList<std::pair<int, QList<int>>> piecesDrawnBy(ChipInstances& covered)
{
    QList<std::pair<int, QList<int>>> pieces;
    int count = 0;
    covered.instanceBuffer(&count);
    for (int index = 0; index < count; ++index) {
        const QVector4D data = covered.instanceCustomData(index);
        QList<int> kinds;
        for (int chip = 0; chip < int(covered.instanceScale(index).y()); ++chip)
            kinds.append(int(std::lround(data[chip / 8]) >> (2 * (chip % 8))) & 3);
        pieces.append({int(data.w()), kinds});
    }
    return pieces;
}

QList<int> topKindsDrawnBy(ChipInstances& top)
{
    QList<int> kinds;
    int count = 0;
    top.instanceBuffer(&count);
    for (int index = 0; index < count; ++index)
        kinds.append(int(std::lround(top.instanceCustomData(index).x() * kChipKinds)));
    return kinds;
}

QList<int> repeated(int kind, int times)
{
    return QList<int>(times, kind);
}

struct ChipLayers : GameTest {
    ChipLayers()
    {
        top.setProperty("felt", QVariant::fromValue(&felt));
        covered.setProperty("felt", QVariant::fromValue(&felt));
        covered.setProperty("covered", true);
    }

    TableFelt& felt = spawn<TableFelt>();
    ChipInstances top;
    ChipInstances covered;
};

} // namespace

TEST_F(ChipLayers, DrawEachChipOfATallPileOnceAndWithItsOwnKind)
{
    // Ready-made stacks are several chips of one kind, and the largest has the top kind.
    for (const ChipModel model :
         {ChipModel{0}, {3}, {4, true}, {1}, {2, true}, {4, true}, {3, true}, {2}, {4, true}, {1, true}})
        felt.SetLineBet("playerp1", model);
    const QList<int> kinds = QList<int>{0, 3} + repeated(3, 7) + QList<int>{1} + repeated(2, 5) +
                             repeated(3, 13) + QList<int>{2} + repeated(3, 7) + repeated(1, 4);

    // Two chips always wait under the table, and come last.
    EXPECT_THAT(piecesDrawnBy(covered), ElementsAre(Pair(0, kinds.first(24)), Pair(24, kinds.sliced(24, 15)),
                                                    Pair(0, QList<int>{0})));
    EXPECT_THAT(topKindsDrawnBy(top), ElementsAre(1, 0));
}
