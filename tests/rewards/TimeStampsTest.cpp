/*
 * Checks that timed rewards fall due at the right moment when the player changes time zone, the
 * clock is wrong or the stored stamp is odd. Real time and the device's clock are kept apart: at()
 * sets the clock to an instant plus an error, and moveTo() changes the zone of the process. The
 * main test runs every pair of a Case and a Timed through taking, saving, moving, loading and
 * checking just before and just after the due time. The others cover the 25-hour day, the order of
 * task days after a move, and how far ahead a stamp may lie.
 */
#include "core/profile/DateText.h"
#include "core/profile/LocalPlayer.h"
#include "rewards/prizes/TimedPrize.h"
#include "rewards/tasks/TaskDay.h"
#include "support/GameTest.h"

#include <ctime>

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

void moveTo(const char* zone)
{
    qputenv("TZ", zone);
    // Makes the C library take up the new TZ, so that local times are worked out in that zone from
    // here on.
    tzset();
}

/// Something that the profile times: its stamp, the earliest and the latest that it can be next due, and when
/// a right clock makes it due first and for certain after it was taken in the zone of the moment.
struct Timed {
    const char* name;
    // Refers to the profile's own field, so that a case can overwrite it and a load shows up in
    // it.
    QString& stamp;
    std::function<Deadline()> first, last;
    std::function<void()> take;
    std::function<QDateTime(const QDateTime&)> firstDue, surelyDue;
    // Chooses between a case's two delays, as a task day ends at a midnight and the prizes after a
    // length of time.
    bool isTaskDay = false;
};

/// Taken in one zone on one clock, then started again ten minutes later in another on another. The real time
/// is the instant on a right clock; a clock is that plus its error.
struct Case {
    // The name labels a failure. Fields that a case leaves out mean a right clock, nothing stored
    // by hand and no delay.
    const char* name;
    const char* takenIn;
    QDateTime takenAt;
    qint64 clockWhenTaken = 0;
    const char* startedIn;
    qint64 clockWhenStarted = 0;
    const char* stamp = nullptr; ///< Stored in place of taking it, when there is one.
    /// How long past a right clock each is held: a stamp later than the clock counts from the start.
    qint64 prizeLate = 0, dayLate = 0;
    bool dueAtOnce = false;
};

struct TimeStamps : GameTest {
    // The zone belongs to the whole process and would carry over into the tests that follow.
    ~TimeStamps() override { moveTo("UTC"); }

    /// The device's clock at an instant of real time.
    void at(const QDateTime& real, qint64 error) { clock.set(real.addSecs(error)); }

    std::vector<Timed> everything()
    {
        const auto after = [](qint64 seconds) {
            return [seconds](const QDateTime& taken) { return taken.addSecs(seconds); };
        };
        const auto nextMidnight = [](const QDateTime& taken) {
            // Works in the zone of the moment, so it has to be called before the move.
            // startOfDay() gives the first moment that exists, even on a date whose midnight is
            // skipped.
            return taken.toLocalTime().date().addDays(1).startOfDay().toUTC();
        };
        const auto stampNow = [](QString& stamp) { return [&stamp] { stamp = TimedPrize::stampNow(); }; };
        // One function serves as both first and last, as the bonus has a single due time. The
        // mystery gift does not: its two lie between 4 and 13 hours after it was taken.
        const auto bonus = [] { return TimedPrize::bonus(2); };
        using P = LocalPlayer;
        return {
            {.name = "bonus",
             .stamp = P::_lastBouns,
             .first = bonus,
             .last = bonus,
             .take = stampNow(P::_lastBouns),
             .firstDue = after(2 * kHour),
             .surelyDue = after(2 * kHour)},
            {.name = "wheel",
             .stamp = P::_spinwheeltime,
             .first = TimedPrize::wheel,
             .last = TimedPrize::wheel,
             .take = stampNow(P::_spinwheeltime),
             .firstDue = after(kDay),
             .surelyDue = after(kDay)},
            {.name = "mystery gift",
             .stamp = P::_mystrytime,
             .first = TimedPrize::earliestMystery,
             .last = TimedPrize::mystery,
             .take = stampNow(P::_mystrytime),
             .firstDue = after(4 * kHour),
             .surelyDue = after(13 * kHour)},
            {.name = "task day",
             .stamp = P::_dailytasktime,
             .first = TaskDay::end,
             .last = TaskDay::end,
             .take = TaskDay::SetDailyTask,
             .firstDue = nextMidnight,
             .surelyDue = nextMidnight,
             .isTaskDay = true},
        };
    }
};

// A text with an offset or a Z names one instant wherever it is read; one without is taken as
// local time in the current zone.
QDateTime instant(const char* text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace

TEST_F(TimeStamps, NothingIsDueBeforeItsIntervalOrHeldMoreThanOneIntervalPastARightClock)
{
    const QDateTime evening =
        instant("2026-03-02T23:00:00Z"); // 18:00 in New York, 08:00 the next day in Tokyo
    const QDateTime afterMidnight = instant("2026-03-03T00:05:00-05:00");
    const char* newYork = "America/New_York";
    const char* berlin = "Europe/Berlin";
    // A prize with a stamp later than the clock counts again from the start, which comes ten
    // minutes after it was taken: hence the 10 minutes of prizeLate. A task day waits for the
    // clock to reach its midnight, so it is late by the clock's error. With the clock a year back
    // the stamp is too far ahead to be kept and the day follows the clock's own date, whose
    // midnight comes at the right moment, so dayLate stays 0.
    const Case cases[] = {
        {.name = "the same zone", .takenIn = newYork, .takenAt = evening, .startedIn = newYork},
        {.name = "east", .takenIn = newYork, .takenAt = evening, .startedIn = "Asia/Tokyo"},
        {.name = "west", .takenIn = "Asia/Tokyo", .takenAt = evening, .startedIn = "America/Los_Angeles"},
        {.name = "in the hour summer time skips",
         .takenIn = "UTC",
         .takenAt = instant("2026-03-29T02:30:00Z"),
         .startedIn = berlin},
        {.name = "in the repeated hour",
         .takenIn = berlin,
         .takenAt = instant("2026-10-25T02:30:00+02:00"),
         .startedIn = berlin},
        {.name = "in the repeated hour's second turn",
         .takenIn = berlin,
         .takenAt = instant("2026-10-25T02:30:00+01:00"),
         .startedIn = berlin},
        {.name = "the clock back an hour",
         .takenIn = newYork,
         .takenAt = evening,
         .startedIn = newYork,
         .clockWhenStarted = -kHour,
         .prizeLate = 10 * kMinute,
         .dayLate = kHour},
        {.name = "the clock back a day",
         .takenIn = newYork,
         .takenAt = evening,
         .startedIn = newYork,
         .clockWhenStarted = -kDay,
         .prizeLate = 10 * kMinute,
         .dayLate = kDay},
        {.name = "the clock back a year",
         .takenIn = newYork,
         .takenAt = evening,
         .startedIn = newYork,
         .clockWhenStarted = -365 * kDay,
         .prizeLate = 10 * kMinute},
        {.name = "just after midnight, the clock back an hour",
         .takenIn = newYork,
         .takenAt = afterMidnight,
         .startedIn = newYork,
         .clockWhenStarted = -kHour,
         .prizeLate = 10 * kMinute,
         .dayLate = kHour},
        {.name = "just after midnight, the clock back a day",
         .takenIn = newYork,
         .takenAt = afterMidnight,
         .startedIn = newYork,
         .clockWhenStarted = -kDay,
         .prizeLate = 10 * kMinute,
         .dayLate = kDay},
        {.name = "forward three days and back",
         .takenIn = newYork,
         .takenAt = evening,
         .clockWhenTaken = 3 * kDay,
         .startedIn = newYork,
         .prizeLate = 10 * kMinute},
        // Stored without an offset, as the game once did, at a midnight that summer time skips: a clock that
        // had not yet moved on shows it, and the task day drawn then is that date's.
        {.name = "a stamp without an offset at the midnight summer time skips",
         .takenIn = "America/Havana",
         .takenAt = instant("2026-03-08T05:00:00Z"),
         .startedIn = "America/Havana",
         .stamp = "2026-03-08T00:00:00"},
        {.name = "a stamp of 2099",
         .takenIn = newYork,
         .takenAt = evening,
         .startedIn = newYork,
         .stamp = "2099-03-02T18:00:00",
         .prizeLate = 10 * kMinute},
        {.name = "a stamp of 9999",
         .takenIn = newYork,
         .takenAt = evening,
         .startedIn = newYork,
         .stamp = "9999-12-31T23:59:59",
         .prizeLate = 10 * kMinute},
        {.name = "a stamp that cannot be read",
         .takenIn = newYork,
         .takenAt = evening,
         .startedIn = newYork,
         .stamp = "31.02.2026",
         .dueAtOnce = true},
    };
    for (const Case& c : cases) {
        for (const Timed& timed : everything()) {
            SCOPED_TRACE(std::string(timed.name) + ", " + c.name);
            // The clock goes on with the error it had at the start, so only the real time moves
            // between the checks.
            const auto isDue = [&](const auto& next, const QDateTime& real, qint64 late) {
                at(real.addSecs(late), c.clockWhenStarted);
                return next().isDue();
            };
            moveTo(c.takenIn);
            at(c.takenAt, c.clockWhenTaken);
            if (c.stamp)
                timed.stamp = c.stamp;
            else
                timed.take();
            // Both are worked out before the move, because the task day's midnight is that of the
            // zone it was taken in.
            const QDateTime firstDue = timed.firstDue(c.takenAt);
            const QDateTime surelyDue = timed.surelyDue(c.takenAt);
            LocalPlayer::SaveLocalPlayer();

            moveTo(c.startedIn);
            at(c.takenAt.addSecs(10 * kMinute), c.clockWhenStarted);
            // Reads the stamp back from the profile, as a new start of the game would.
            LocalPlayer::LoadLocalPlayer();
            // This reading also pulls back a stamp that is ahead of the clock, so it has to come
            // before the later ones. With the clock an hour back, a bonus taken at 23:00 is read
            // at 22:10 and counts from there to 00:10, which is 01:10 in real time, ten minutes
            // after the right 01:00.
            EXPECT_EQ(timed.first().isDue(), c.dueAtOnce) << qPrintable(timed.stamp);
            if (c.dueAtOnce)
                continue;
            const qint64 late = timed.isTaskDay ? c.dayLate : c.prizeLate;
            // A second before the earliest time it must not be due, and a second after the latest
            // it must be, both moved by the delay that the case allows.
            EXPECT_FALSE(isDue(timed.first, firstDue.addSecs(-1), late)) << qPrintable(timed.stamp);
            EXPECT_TRUE(isDue(timed.last, surelyDue.addSecs(1), late)) << qPrintable(timed.stamp);
        }
    }
}

TEST_F(TimeStamps, TheDayOnWhichSummerTimeEndsCountsDownItsTwentyFifthHour)
{
    moveTo("Europe/Berlin");
    // Clocks go back at 03:00 on this date, which makes the day 25 hours long. At 30 seconds past
    // midnight 24:59:30 is left, so the countdown must not wrap at 24 hours.
    clock.set(instant("2026-10-25T00:00:30+02:00"));
    TaskDay::SetDailyTask();
    EXPECT_EQ(TaskDay::end().countdown(), "24:59:30");
    clock.skip(23 * kHour);
    // 24:59:30 less 23 hours: the extra hour still counts although the clock face has shown one
    // hour twice.
    EXPECT_EQ(TaskDay::end().countdown(), "01:59:30");
}

TEST_F(TimeStamps, AfterAMoveEveryDateIsDrawnOnceAndInTurn)
{
    const auto drawnFor = [] {
        // date() goes by the offset written in the stamp, so a move to another zone does not
        // change the answer.
        return QDateTime::fromString(LocalPlayer::_dailytasktime, Qt::ISODate).date();
    };
    const std::pair<const char*, const char*> moves[] = {
        {"America/New_York", "America/Los_Angeles"},
        {"Asia/Tokyo", "America/Los_Angeles"},
        {"America/New_York", "Asia/Tokyo"},
        {"Europe/Berlin", "Europe/Berlin"},
    };
    for (const auto& [from, to] : moves) {
        SCOPED_TRACE(std::string(from) + " to " + to);
        moveTo(from);
        // Read after the move, so the start is 18:00 by the local time of each zone.
        clock.set(instant("2026-03-02T18:00:00").toLocalTime());
        // Emptied so that the stamp of the move before cannot affect the first draw.
        LocalPlayer::_dailytasktime.clear();
        TaskDay::SetDailyTask();
        QList<QDate> dates{drawnFor()};
        moveTo(to);
        // Four days in steps of a quarter of an hour, with a new day drawn as soon as the last one
        // is due.
        for (int minutes = 0; minutes < 4 * 24 * 60; minutes += 15) {
            clock.skip(15 * kMinute);
            if (TaskDay::end().isDue()) {
                TaskDay::SetDailyTask();
                dates.append(drawnFor());
            }
        }
        ASSERT_GE(dates.size(), 4);
        for (qsizetype i = 1; i < dates.size(); ++i)
            EXPECT_EQ(dates[i].toString(Qt::ISODate), dates[0].addDays(i).toString(Qt::ISODate));
    }
}

TEST_F(TimeStamps, AStampAheadOfTheClockIsTakenBackOnlyBeyondItsSlack)
{
    // Stamps hold whole seconds, the clock does not: the task day counts its day in whole seconds, a prize
    // counts any time at all.
    clock.set(instant("2026-03-02T10:00:00.500Z"));
    const auto bonus = [] { return TimedPrize::bonus(2); };
    const struct {
        const char* name;
        QString& stamp;
        std::function<Deadline()> read;
        QString stored;
        QString after;
    } cases[] = {
        {"a day and half a second", LocalPlayer::_dailytasktime, TaskDay::end, "2026-03-03T10:00:01+00:00",
         "2026-03-03T10:00:01+00:00"},
        {"a day and a second and a half", LocalPlayer::_dailytasktime, TaskDay::end,
         "2026-03-03T10:00:02+00:00", "2026-03-02T00:00:00+00:00"},
        {"a prize's half a second", LocalPlayer::_lastBouns, bonus, "2026-03-02T10:00:01+00:00",
         "2026-03-02T10:00:00+00:00"},
        {"a prize half a second behind", LocalPlayer::_lastBouns, bonus, "2026-03-02T10:00:00+00:00",
         "2026-03-02T10:00:00+00:00"},
    };
    for (const auto& c : cases) {
        c.stamp = c.stored;
        // The deadline itself is not used: reading it is what corrects the stamp.
        c.read();
        EXPECT_EQ(c.stamp, c.after) << c.name;
    }
}
