#include "table/stage/dealer/Gestures.h"

#include "table/stage/Prop.h"
#include "table/stage/layout/TableLayout.h"
#include "table/stage/mesh/Furniture.h"

namespace {

/// The hand on that side of the table does the work, and the dealer watches it.
DealerPose reaching(QVector3D point, float grip, bool withLeft)
{
    DealerPose pose = DealerPose::atRest();
    (withLeft ? pose.left : pose.right) = {point, grip};
    pose.gaze = point;
    return pose;
}

/// Just behind a card, high enough to clear its raised edge.
QVector3D behindCard(CardSlot slot)
{
    const QRectF card = kStageLayout.cardRect(slot);
    return onFelt({card.center().x(), card.top() - 2}, 12);
}

} // namespace

DealerPose DealerPose::atRest()
{
    return {{{-17, 8, 3}, 0.2F}, {{17, 8, 3}, 0.2F}, {0, 105, 190}};
}

DealerPose DealerPose::between(const DealerPose& from, const DealerPose& to, float share)
{
    const auto hand = [share](const Hand& start, const Hand& end) -> Hand {
        // A hand that travels is lifted on the way.
        const float lift =
            std::min((end.knuckles - start.knuckles).length() * 0.5F, 22.F) * share * (1 - share);
        return {blend(start.knuckles, end.knuckles, share) + QVector3D(0, lift, 0),
                blend(start.grip, end.grip, share)};
    };
    return {hand(from.left, to.left), hand(from.right, to.right), blend(from.gaze, to.gaze, share)};
}

Gesture dealGesture(const QList<CardSlot>& cards)
{
    Gesture gesture;
    for (const CardSlot slot : cards) {
        const bool isPlayers = slot < BankerFirst;
        DealerPose drawing = reaching(kShoeMouth + QVector3D(2, 7, -3), 0.5F, false);
        DealerPose placing = reaching(behindCard(slot), 0.1F, isPlayers);
        // The player's cards change hands in the middle of the table.
        if (isPlayers) {
            drawing.left = {{-4, 10, 10}, 0.3F};
            placing.right = {{14, 10, 10}, 0.1F};
        }
        drawing.gaze = placing.gaze = behindCard(slot) * QVector3D(0.5F, 1, 4);
        gesture.append({kDealSeconds.at(slot) * kReachForShoe, drawing});
        gesture.append({kDealSeconds.at(slot) * (1 - kReachForShoe), placing});
    }
    gesture.append({0.3, gesture.back().pose});
    return gesture;
}

Gesture sweepCardsGesture()
{
    const DealerPose wide{{behindCard(PlayerFirst), 0}, {behindCard(BankerSecond), 0}, {0, 0, 50}};
    const DealerPose swept{{kDiscards + QVector3D(0, 6, 0), 0.6F}, {{-14, 10, 12}, 0.4F}, kDiscards};
    return {{0.12, wide}, {0.38, swept}};
}

Gesture gatherChipsGesture()
{
    const QVector3D chips = onFelt(kStageLayout.collectionPoint(), 9);
    const QVector3D tray = onFelt(kStageLayout.tray.center() + QPointF(26, -2), 16);
    return {{0.24, reaching(chips, 0, false)},
            {0.1, reaching(chips - QVector3D(0, 2, 0), 1, false)},
            {0.5, reaching(tray, 1, false)},
            {0.2, reaching(tray - QVector3D(0, 7, 0), 0.1F, false)}};
}

Gesture payGesture(QPointF place)
{
    const bool withLeft = place.x() < 0;
    const QVector3D tray = onFelt(kStageLayout.tray.center() + QPointF(withLeft ? -24 : 24, -2), 9);
    // The hand stays above the cards, and the arm's length ends the reach.
    const QVector3D over = onFelt(place, 21);
    return {{0.35, reaching(tray, 0, withLeft)},
            {0.25, reaching(tray, 1, withLeft)},
            {0.65, reaching(over, 1, withLeft)},
            {0.4, reaching(over, 0, withLeft)}};
}
