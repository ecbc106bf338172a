/*
 * Checks the prizes that fall due with time, from the level tables and planned wheel steps to the
 * payment in each panel. A prize is due when the stamp kept in LocalPlayer is old enough by the
 * fake clock, which starts at 18:00. The panels pay at different moments: the slot as its reel
 * stops, the wheel as it starts and the gift after 3.2 seconds. The tests therefore move the clock
 * to pass the waiting time and run frames to play the animations.
 */
#include "rewards/prizes/TimedPrize.h"

#include "core/profile/LocalPlayer.h"
#include "rewards/prizes/HomeSceneBouns.h"
#include "rewards/prizes/MysteryGiftAnimation.h"
#include "rewards/prizes/SpinWheelAnimation.h"
#include "rewards/prizes/WheelSteps.h"
#include "support/GameTest.h"

#include <numeric>

namespace {

constexpr double kHour = 3600;

struct TimedPrizeTest : GameTest {
    /// What has been won since the test began, in digits.
    static QString winnings() { return QString::number(LocalPlayer::balance() - 10'000); }
};

int degreesOf(const std::vector<WheelStep>& steps)
{
    return std::accumulate(steps.begin(), steps.end(), 0,
                           [](int sum, const WheelStep& step) { return sum + step.degrees; });
}

} // namespace

TEST(LevelPrizeTable, ChangesAtTheFirstLevelOfEachBand)
{
    struct Band {
        qint64 firstLevel, lastLevel;
        int topBonus, lastOfWheel;
    };
    // Each band begins one level after the previous one ends, and both ends are tried, so a limit
    // moved either way is noticed. The last wheel value does not rise steadily with the level:
    // 4500 for levels 8 to 11 follows 30000.
    for (const Band band :
         {Band{.firstLevel = -1, .lastLevel = 2, .topBonus = 50, .lastOfWheel = 7'500},
          Band{.firstLevel = 3, .lastLevel = 4, .topBonus = 100, .lastOfWheel = 25'000},
          Band{.firstLevel = 5, .lastLevel = 7, .topBonus = 200, .lastOfWheel = 30'000},
          Band{.firstLevel = 8, .lastLevel = 11, .topBonus = 300, .lastOfWheel = 4'500},
          Band{.firstLevel = 12, .lastLevel = 14, .topBonus = 400, .lastOfWheel = 75'000},
          Band{.firstLevel = 15, .lastLevel = kMostChips, .topBonus = 500, .lastOfWheel = 55'000}}) {
        for (const qint64 level : {band.firstLevel, band.lastLevel}) {
            EXPECT_EQ(LevelPrizeTable::bonusList(level).back(), band.topBonus) << level;
            EXPECT_EQ(LevelPrizeTable::wheelList(level).back(), band.lastOfWheel) << level;
        }
    }
}

TEST(WheelSteps, EveryDrawEndsSquarelyOnItsSegment)
{
    int draw = 15;
    // The segments for the draws 15 to 24, at 30 degrees each: draw 15 must turn whole rounds plus
    // 180 degrees. Some draws share a segment, so these ten reach only seven of the twelve.
    for (const int segment : {6, 8, 10, 1, 4, 6, 8, 11, 2, 4}) {
        const int degrees = degreesOf(planWheelSpin(draw));
        EXPECT_EQ(degrees % 360, 30 * segment) << draw;
        ++draw;
    }
    EXPECT_EQ(planWheelSpin(15).size(), 84U);
    EXPECT_EQ(planWheelSpin(22).size(), 114U);
    EXPECT_EQ(planWheelSpin(22).back().seconds, 0.2);
}

TEST_F(TimedPrizeTest, EachIsDueStrictlyAfterItsInterval)
{
    // For part of the wait the mystery gift answers at random on each call, so the offers are
    // counted over 100 calls.
    const auto mysteryOffers = [] {
        int offers = 0;
        for (int i = 0; i < 100; ++i)
            offers += int{TimedPrize::mystery().isDue()};
        return offers;
    };
    LocalPlayer::_lastBouns = LocalPlayer::_spinwheeltime = LocalPlayer::_mystrytime = TimedPrize::stampNow();
    frame();
    EXPECT_EQ(TimedPrize::bonus(2).countdown(), "01:59:59");

    // Exactly two hours after the stamp is still too early; a single frame more makes the bonus
    // due.
    clock.set({{2026, 3, 2}, {20, 0}});
    EXPECT_FALSE(TimedPrize::bonus(2).isDue());
    frame();
    EXPECT_TRUE(TimedPrize::bonus(2).isDue());

    clock.set({{2026, 3, 2}, {22, 0}});
    EXPECT_EQ(mysteryOffers(), 0);
    clock.skip(4.5 * kHour);
    // This is 8.5 hours after the stamp. If the chance is one half, the count has a standard
    // deviation of 5, so a margin of 25 hardly ever fails by bad luck.
    EXPECT_NEAR(mysteryOffers(), 50, 25);
    clock.skip(4.5 * kHour);
    EXPECT_EQ(mysteryOffers(), 100);

    clock.set({{2026, 3, 3}, {18, 0}});
    EXPECT_FALSE(TimedPrize::wheel().isDue());
    frame();
    EXPECT_TRUE(TimedPrize::wheel().isDue());
}

TEST_F(TimedPrizeTest, AStampThatCannotBeReadIsDue)
{
    // A day that does not exist. The gift is expected on a single call, so an unreadable stamp
    // counts as past the random stretch too.
    LocalPlayer::_lastBouns = LocalPlayer::_spinwheeltime = LocalPlayer::_mystrytime = "31.02.2026";
    EXPECT_TRUE(TimedPrize::bonus(2).isDue());
    EXPECT_TRUE(TimedPrize::wheel().isDue());
    EXPECT_TRUE(TimedPrize::mystery().isDue());
}

TEST_F(TimedPrizeTest, TheSlotDrawsAndPaysItsPrizeAsTheReelStopsAndStoresItWithTheStamp)
{
    auto& slot = spawn<HomeSceneBouns>();
    // Changes the level in memory without saving it; the prize must still follow the saved level,
    // hence the limit of 10000 below.
    LocalPlayer::setLevel(15);
    slot.Display();
    const QStringList opening = slot.reelRows;
    slot.OnUIButtonClick("bouns");
    // The second click comes while the reel rolls and must not lead to a second payment.
    slot.OnUIButtonClick("bouns");

    int framesRolled = 0;
    ASSERT_TRUE(runUntil([&] {
        if (!slot.won) {
            ++framesRolled;
            EXPECT_EQ(slot.reelRows.get(), opening) << "a row that shows the prize before it is paid";
            EXPECT_EQ(winnings(), "0");
        }
        return slot.won.get() || HasFailure();
    }));
    // Makes sure that the checks above really ran over many frames and that the reel did not stop
    // at once.
    EXPECT_GT(framesRolled, 100);
    const QString landed = slot.reelRows->at(slot.paidRow());
    EXPECT_EQ(slot.reelPosition, 0);
    EXPECT_EQ(landed, '$' + winnings());
    EXPECT_LE(winnings().toInt(), 10'000) << "a level that is not saved yet does not count";
    EXPECT_EQ(platform.fakeSettings.savedText("_balance").toLongLong(), LocalPlayer::balance());
    EXPECT_EQ(platform.fakeSettings.savedText("_lastBouns"), TimedPrize::stampNow());

    slot.OnUIButtonClick("bouns");
    EXPECT_EQ(toasts(), QStringList{"You won " + landed});
    run(5);
    EXPECT_FALSE(slot.isActive());
    EXPECT_EQ('$' + winnings(), landed);
}

TEST_F(TimedPrizeTest, ClosingTheSlotWhileItRollsSilencesItAndKeepsTheBonusDue)
{
    auto& slot = spawn<HomeSceneBouns>();
    slot.Display();
    slot.OnUIButtonClick("bouns");
    run(2);
    // Put in place by hand, so that the empty list at the end shows that hiding the slot ended the
    // loop.
    platform.fakeAudio.looping = {"bonus"};
    slot.Hide();
    run(5);
    EXPECT_THAT(platform.fakeAudio.looping, testing::IsEmpty());
    EXPECT_EQ(winnings(), "0");
    EXPECT_TRUE(TimedPrize::bonus(2).isDue());
}

TEST_F(TimedPrizeTest, TheWheelPaysTheLabelUnderItsPointerOnceADay)
{
    auto& wheel = spawn<SpinWheelAnimation>();
    const auto keepTapping = [&] {
        // Thirty taps a second apart outlast the spin, so the later ones meet a wheel that has
        // already paid and must not pay again.
        for (int tap = 0; tap < 30; ++tap) {
            wheel.Display();
            wheel.OnSpinButtonClicked();
            run(1);
        }
        // The angle adds up over whole rounds: 2700 degrees are 90 segments, and 90 % 12 gives
        // label 6.
        return wheel.SpinWheelText->at(qRound(wheel.angle / 30) % 12).toLongLong();
    };

    const Chips first = keepTapping();
    EXPECT_EQ(LocalPlayer::balance(), 10'000 + first);
    clock.skip(24 * kHour);
    const Chips second = keepTapping();
    EXPECT_EQ(LocalPlayer::balance(), 10'000 + first + second);
}

TEST_F(TimedPrizeTest, TheWheelIsPaidAndStoredAsItStartsButShowsItsPrizeOnlyWhereItStops)
{
    auto& wheel = spawn<SpinWheelAnimation>();
    wheel.Display();
    wheel.OnSpinButtonClicked();
    run(1);
    // Read from the settings rather than from memory, because only a saved balance survives a
    // quit.
    const Chips stored = platform.fakeSettings.savedText("_balance").toLongLong() - 10'000;
    EXPECT_GT(stored, 0) << "a quit during the spin would leave the wheel due";
    EXPECT_THAT(platform.fakeSettings.savedText("_spinwheeltime").toStdString(),
                testing::StartsWith("2026-03-02T18:00"));
    EXPECT_EQ(wheel.prizeText.get(), "");
    EXPECT_THAT(toasts(), testing::IsEmpty());

    ASSERT_TRUE(runUntil([&] { return !wheel.prizeText->isEmpty(); }, 20));
    EXPECT_EQ(wheel.SpinWheelText->at(qRound(wheel.angle / 30) % 12).toLongLong(), stored);
    EXPECT_EQ(toasts(), QStringList{"You Won $" + QString::number(stored)});
    EXPECT_EQ(winnings(), QString::number(stored));
}

TEST_F(TimedPrizeTest, TheMysteryGiftPaysOnceHoweverOftenItIsTapped)
{
    auto& gift = spawn<MysteryGiftAnimation>();
    for (int tap = 0; tap < 20; ++tap) {
        gift.Display();
        run(0.5);
        // The sixth tap ends 3.0 seconds after the first, just before the payment; all twenty take
        // 10 seconds and run well past it.
        if (tap == 5) {
            EXPECT_EQ(winnings(), "0") << "it pays after 3.2 s";
        }
    }
    EXPECT_FALSE(gift.isActive());
    EXPECT_EQ(gift.prizeText.get(), '$' + winnings());
    EXPECT_EQ(platform.fakeSettings.savedText("_balance"), QString::number(LocalPlayer::balance()));
    EXPECT_EQ(journal(Journal::Clip).count("cheatbox"), 1);
}
