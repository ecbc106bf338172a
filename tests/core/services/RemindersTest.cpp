/*
 * Checks which local notifications are scheduled, by setting the fake clock and comparing the fire
 * times as texts with their offset.
 */
#include "core/profile/DateText.h"
#include "core/startup/CoreServices.h"
#include "support/GameTest.h"

namespace {

struct LocalReminders : GameTest {
    QStringList fireTimes() const
    {
        QStringList times;
        for (const Notification& notification : platform.fakeNotifications.scheduled)
            times << DateText::write(notification.fireTime);
        return times;
    }
};

TEST_F(LocalReminders, TheEveningReminderIsTheOnlyOneAndNeverInThePast)
{
    // At exactly 19:10:00 the reminder still belongs to today; one second later it moves to
    // tomorrow, here across the end of a month.
    const std::pair<QString, QString> cases[] = {{"2026-03-02T18:00:00", "2026-03-02T19:10:00+00:00"},
                                                 {"2026-03-02T19:10:00", "2026-03-02T19:10:00+00:00"},
                                                 {"2026-03-31T19:10:01", "2026-04-01T19:10:00+00:00"}};
    for (const auto& [now, fireTime] : cases) {
        clock.set(DateText::read(now));
        services.reminders.RescheduleAllNotification();
        // The list is not emptied between rounds, so a single entry shows that rescheduling
        // replaces the earlier reminder.
        EXPECT_EQ(fireTimes(), QStringList{fireTime});
    }
}

TEST_F(LocalReminders, AOneOffJoinsTheEveningReminderUntilAllAreCancelled)
{
    services.reminders.SendCustomeNotification(10, 0, "Tasks are waiting");
    EXPECT_THAT(fireTimes(), testing::ElementsAre("2026-03-02T19:10:00+00:00", "2026-03-03T10:00:00+00:00"));

    // Cancelling must also clear what is already on display, not just what is still to come.
    platform.fakeNotifications.displayed = 1;
    services.reminders.CancleNotification();
    EXPECT_THAT(fireTimes(), testing::IsEmpty());
    EXPECT_EQ(platform.fakeNotifications.displayed, 0);
}

} // namespace
