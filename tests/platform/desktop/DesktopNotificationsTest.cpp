/*
 * Checks when scheduled reminders are shown, on the fixture's own clock.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "support/GameTest.h"

namespace {

// Records the texts in place of showing them, so that a test can compare them in order.
struct ObservedNotifications : DesktopNotifications {
    QStringList shown;

    void display(const Notification& notification) override { shown << notification.text; }
};

using Reminders = GameTest;

TEST_F(Reminders, AreShownOnceWhenDueUnlessTheirChannelIsDeleted)
{
    ObservedNotifications desktop;
    desktop.schedule({.text = "soon", .fireTime = clock.now().addSecs(60)}, "a");
    desktop.schedule({.text = "later", .fireTime = clock.now().addSecs(61)}, "a");
    desktop.schedule({.text = "dropped", .fireTime = clock.now()}, "b");
    desktop.deleteChannel("b");

    // Lands exactly on the first reminder's time, which already counts as due; the second is still
    // a second away.
    clock.skip(60);
    desktop.displayDue();
    desktop.displayDue();
    EXPECT_EQ(desktop.shown, QStringList{"soon"});
}

} // namespace
