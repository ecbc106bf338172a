/*
 * Checks the table's geometry both on the felt and as a camera shows it. Two helpers walk through
 * the bet lines of all seats and through the pairings of screen size and played view; the tests
 * map felt shapes through a shot's projection and compare them with screen rectangles. Screen
 * checks are in pixels with the origin at the top left, while layout checks stay in felt
 * coordinates.
 */
#include "table/stage/layout/TableLayout.h"

#include "table/stage/CameraShot.h"
#include "table/stage/view/SpotMarks.h"

#include <QTransform>

#include <gmock/gmock.h>

namespace {

// From 4:3 through 16:10 and 16:9 to an ultrawide screen; with two views that makes eight shots.
const std::array kScreens{QSizeF(1920, 1440), QSizeF(1920, 1200), QSizeF(1920, 1080), QSizeF(2560, 1080)};
constexpr std::array kPlayedViews{CameraViews::BetView, CameraViews::AnimationView};

void forEachSpot(const std::function<void(BetLine, SeatNumber)>& check)
{
    for (SeatNumber seat = 1; seat <= kSeatCount; ++seat) {
        for (const BetLine line : kBetLines) {
            // The trace lasts for one pass of the loop, so a failure inside the callback names the
            // line and seat it came from.
            SCOPED_TRACE(lineKey(line, seat).toStdString());
            check(line, seat);
        }
    }
}

void forEachShot(const std::function<void(const CameraShot&, QSizeF, CameraViews)>& check)
{
    for (const QSizeF screen : kScreens) {
        for (const CameraViews view : kPlayedViews) {
            SCOPED_TRACE(testing::Message()
                         << screen.width() << "x" << screen.height() << " view " << int(view));
            check(CameraShot(CameraPose::of(view), screen), screen, view);
        }
    }
}

// Carries a felt area's outline into the pixels of the given shot.
QPolygonF seen(const CameraShot& shot, const Sector& area)
{
    return shot.feltProjection().toTransform().map(area.outline());
}

} // namespace

TEST(TableLayout, ChipsRestInsideTheirSpotAndOffItsWords)
{
    forEachSpot([](BetLine line, SeatNumber seat) {
        const Sector chip{kStageLayout.placePoint(lineKey(line, seat)).value()};
        // Samples the rim at 24 points, 15 degrees apart. The whole chip has to fit, so testing
        // its centre would not be enough.
        for (int angle = 0; angle < 360; angle += 15) {
            const QPointF rim = chip.at(kStageLayout.chipRadius, angle);
            EXPECT_TRUE(kStageLayout.spot(line, seat).outline().containsPoint(rim, Qt::OddEvenFill));
            EXPECT_FALSE(kStageLayout.words(line, seat).outline().containsPoint(rim, Qt::OddEvenFill));
        }
    });
}

// A bet spot needs its line and a seat number in range: playerp1 is a place, while playerp alone,
// tiep0 and tiep6 are not.
TEST(TableLayout, KnowsItsPlacesAndNoOthers)
{
    for (const char* name : {"playerpos", "playerpos5", "player1", "playerp1", "stack"})
        EXPECT_TRUE(kStageLayout.placePoint(name)) << name;
    for (const char* name : {"", "playerp", "tiep0", "tiep6", "player11", "dragon1"})
        EXPECT_FALSE(kStageLayout.placePoint(name)) << name;
}

// The angle grows as the ratio of width to height falls: 56 at about 2.17, 58 at 1.6 and 63 at
// 1.33.
TEST(CameraShot, WidensItsViewOnSquarerScreens)
{
    EXPECT_EQ(fieldOfViewFor({2340, 1080}), 56);
    EXPECT_EQ(fieldOfViewFor({1920, 1200}), 58);
    EXPECT_EQ(fieldOfViewFor({2048, 1536}), 63);
}

TEST(CameraShot, ShowsTheSpotsClearOfTheRackAndOfEveryPlate)
{
    forEachShot([](const CameraShot& shot, QSizeF screen, CameraViews view) {
        // The lowest 140 pixels are kept for the rack.
        const QRectF aboveRack(0, 0, screen.width(), screen.height() - 140);
        forEachSpot([&](BetLine line, SeatNumber seat) {
            const QPolygonF spot = seen(shot, kStageLayout.spot(line, seat));
            // The betting view has to show just the local seat's spots in full; the other view
            // must show those of all seats.
            if (seat == kLocalSeat || view == CameraViews::AnimationView) {
                EXPECT_TRUE(aboveRack.contains(spot.boundingRect()));
            }
            for (SeatNumber plate = 2; plate <= kSeatCount; ++plate)
                EXPECT_FALSE(spot.intersects(shot.plateRect(plate))) << "plate " << plate;
        });
        // The top edge moves down by 160 and the bottom stays above the rack, so on a 1080 high
        // screen the plates must lie between 160 and 940.
        for (SeatNumber plate = 2; plate <= kSeatCount; ++plate)
            EXPECT_TRUE(aboveRack.adjusted(0, 160, 0, 0).contains(shot.plateRect(plate)))
                << "plate " << plate;
    });
}

TEST(SpotMarks, TheMiddleOfEachControlBelongsToItsSpotAlone)
{
    forEachShot([](const CameraShot& shot, QSizeF, CameraViews view) {
        SpotMarks marks;
        marks.setProjection(shot.feltProjection());
        for (const BetLine tapped : kBetLines) {
            const QRectF bounds = marks.spot(tapped).bounds;
            EXPECT_FALSE(marks.isOnOtherSeat(bounds.center()));
            // The same line at seat 4 must count as another seat's, which proves that the check
            // above does not simply answer no everywhere.
            EXPECT_TRUE(
                marks.isOnOtherSeat(shot.feltProjection().map(kStageLayout.spot(tapped, 4).centre())));
            if (view == CameraViews::BetView) {
                EXPECT_GE(bounds.height(), 88);
            }
            for (const BetLine line : kBetLines) {
                const SpotMark& mark = marks.spot(line);
                // A mark tests points from its own top left corner, so the screen point is shifted
                // by that mark's corner and not by the tapped one's. Rectangles of neighbouring
                // spots may overlap; the middle must still belong to one mark.
                EXPECT_EQ(mark.contains(bounds.center() - mark.bounds->topLeft()), line == tapped);
            }
        }
    });
}

// A chip that lay half off the picture's edge would look cut off: each is either in the picture whole or
// out of it, in every view and on every screen.
TEST(CameraShot, ShowsEveryChipWholeOrNotAtAll)
{
    forEachShot([](const CameraShot& shot, QSizeF screen, CameraViews) {
        const QRectF picture({0, 0}, screen);
        forEachSpot([&](BetLine line, SeatNumber seat) {
            const Sector chip{kStageLayout.placePoint(lineKey(line, seat)).value()};
            QPolygonF rim;
            for (int angle = 0; angle < 360; angle += 15)
                rim << chip.at(kStageLayout.chipRadius, angle);
            // The projection can distort the round rim, so the chip's extent is taken from the
            // mapped points and not from a radius.
            const QRectF seenRim = shot.feltProjection().toTransform().map(rim).boundingRect();
            EXPECT_TRUE(picture.contains(seenRim) || !picture.intersects(seenRim))
                << seenRim.left() << ".." << seenRim.right();
        });
    });
}
