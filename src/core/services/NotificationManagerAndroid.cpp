/*
 * Schedules a daily reminder text for 19:10 and reminders with a given text for a given time, each
 * on its own channel. Both work out their time with nextTimeAt and go out through schedule. The
 * evening reminder first cancels everything, one-off reminders included, so those have to be added
 * after it.
 */
#include "core/services/NotificationManagerAndroid.h"

#include "core/profile/DateText.h"
#include "engine/GameTime.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"

#include <array>

namespace {

constexpr int HR = 19;
constexpr int Min = 10;

constexpr std::array NotificationMsg{
    "Stakes are high ,place your bets now.",
    "Lets Play together",
    "Big bets ...Newer tables ...waiting for you.",
    "Find your friends online and play with them.",
    "Dealer is ready to draw cards ....check your luck now.",
    "Dealer is ready to draw cards ....check your luck now.",
};

constexpr auto kGeneralChannel = "Baccarat_notification";
constexpr auto kOneOffChannel = "Baccarat_notification1";

Notifications& notifications()
{
    return *Platform::get().notifications;
}

QDateTime nextTimeAt(int hour, int minute)
{
    // The time is today's unless it has passed: for 19:10, a call at 18:00 gives today, one at
    // 19:30 tomorrow, and one at exactly 19:10:00 still today.
    const QDateTime today(GameTime::now().date(), QTime(hour, minute));
    platformLog("Notification time " + DateText::write(today));
    return GameTime::now() > today ? today.addDays(1) : today;
}

void schedule(const QString& channel, const QString& text, const QDateTime& fireTime)
{
    // Registered at each call, since SendCustomeNotification deletes its channel just before it
    // comes here.
    notifications().registerChannel({channel, "Zendral", "app notifications"});
    notifications().schedule({"Zendral", text, "baccarat_1", "baccarat_2", fireTime}, channel);
}

} // namespace

NotificationManagerAndroid::NotificationManagerAndroid(Component* parent) : Component(parent)
{
    Instance = this;
}

void NotificationManagerAndroid::SendNotificationAndroid()
{
    platformLog("in start of notification manager at " + DateText::write(GameTime::now()));
    const QDateTime fireTime = nextTimeAt(HR, Min);
    platformLog(DateText::write(fireTime) +
                (fireTime.date() > GameTime::now().date() ? " in IF" : " in else"));
    // Must come before the scheduling, or it would cancel the new reminder too.
    CancleNotification();
    schedule(kGeneralChannel, NotificationMsg.at(Random::range(0, int{NotificationMsg.size()})), fireTime);
}

void NotificationManagerAndroid::SendCustomeNotification(int Hour, int Minute,
                                                         const QString& NotificationMessage)
{
    platformLog("in start of custom notification manager at " + DateText::write(GameTime::now()));
    // Only the one-off channel is deleted; the evening reminder's channel stays registered.
    notifications().deleteChannel(kOneOffChannel);
    schedule(kOneOffChannel, NotificationMessage, nextTimeAt(Hour, Minute));
}

void NotificationManagerAndroid::CancleNotification()
{
    notifications().cancelScheduled();
    notifications().cancelDisplayed();
}

void NotificationManagerAndroid::CheckPlayerNotificationStatus()
{
    // Only onStart reads this flag, so it has an effect only when cleared before the start.
    // Notifications already displayed stay.
    isNotificationEnabled = false;
    notifications().cancelScheduled();
}

void NotificationManagerAndroid::onStart()
{
    if (isNotificationEnabled)
        SendNotificationAndroid();
}
