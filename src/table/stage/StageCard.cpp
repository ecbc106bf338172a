/*
 * Animates one card from the shoe to the felt to the discards by writing its position, rotation
 * and size at each step of a tween. Dealing, turning and sweeping each stop the motion before
 * them, since two at once would fight over the same body.
 */
#include "table/stage/StageCard.h"

#include "table/stage/dealer/Gestures.h"
#include "table/stage/layout/TableLayout.h"
#include "table/stage/mesh/Furniture.h"

#include <QtMath>

namespace {

/// A card that is face up leans towards the players, so that it reads at a glance.
constexpr float kLean = 28;
constexpr float kClearance = 0.4F;
constexpr float kSizeInShoe = 0.5F;

} // namespace

void StageCard::draw(double duration)
{
    remove();
    play(slideOut(duration));
}

Routine StageCard::slideOut(double duration)
{
    co_await seconds(duration * kReachForShoe);
    onTable = true;
    const QVector3D place = onFelt(kStageLayout.cardRect(slot_).center(), kClearance);
    const auto slide = [this, place](double share) {
        // It passes behind the cards that are already there.
        const float across = eased(share * 1.25);
        // x is complete at share 0.8, when z has covered only 0.8 cubed, about half its way.
        body.position = {blend(kShoeMouth.x(), place.x(), across),
                         blend(kShoeMouth.y(), place.y(), eased(share)),
                         blend(kShoeMouth.z(), place.z(), float(share * share * share))};
        body.rotation = QQuaternion::fromEulerAngles(0, 70 * (1 - across), 180);
        size = blend(kSizeInShoe, 1.F, across);
    };
    co_await tween(duration * (1 - kReachForShoe), slide);
}

RoutineHandle StageCard::SetMaterialForCard(const CardCode& card)
{
    face = card;
    faceUp = false;
    onTable = true;
    size = 1;
    return play(tween(kTurnSeconds, [this](double share) {
        const float roll = 180 * (1 - eased(share));
        const float lift = std::sin(qDegreesToRadians(roll)) * float(kStageLayout.cardSize.width()) / 2;
        lean(kLean * eased(share));
        // lean has just reset the body, so lift and roll don't pile up from step to step. The lift
        // makes room for the turning card: at a roll of 90 degrees it is half the card's width.
        body.position = body.position.get() + QVector3D(0, lift, 0);
        body.rotation = body.rotation.get() * QQuaternion::fromAxisAndAngle(0, 0, 1, roll);
        faceUp = share >= 1;
    }));
}

void StageCard::sweep(double duration)
{
    play(tween(duration, [this](double share) {
        lean(kLean * (1 - eased(share)));
        // lean has put the card back in its slot, so each blend starts from there. Each slot ends
        // 0.2 above the one before, which keeps the pile's cards apart.
        body.position =
            blend(body.position.get(), kDiscards + QVector3D(0, 0.2F * float(slot_), 0), eased(share));
        size = blend(1.F, kSizeInShoe, eased(share));
    }));
}

void StageCard::remove()
{
    stopAllRoutines();
    onTable = false;
    faceUp = false;
}

RoutineHandle StageCard::play(Routine motion)
{
    stopAllRoutines();
    return startRoutine(std::move(motion));
}

/// Raises the far edge; the near one stays on the felt.
void StageCard::lean(float degrees)
{
    const QRectF place = kStageLayout.cardRect(slot_);
    const QVector3D nearEdge = onFelt({place.center().x(), place.bottom()}, kClearance);
    body.rotation = QQuaternion::fromAxisAndAngle(1, 0, 0, degrees);
    // The centre lies half a height from the near edge, along the tilted card. At 28 degrees that
    // raises it by about 0.23 of the height.
    body.position = nearEdge + body.rotation->rotatedVector({0, 0, -float(place.height()) / 2});
}
