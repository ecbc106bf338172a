/*
 * Draws the bar and creeps it on a timer until it passes 0.9 or complete() takes over through a
 * shared flag.
 */
#include "core/startup/ProgressScreen.h"

#include "core/profile/TAV_GameVar.h"

void ProgressScreen::display(float value, int percent, const QString& prefix)
{
    Progressbar = value;
    ProgressPercent = prefix + QString::number(percent) + " %";
}

Routine ProgressScreen::ShowLoadAnimation(float value, int percent)
{
    completed_ = false;
    display(value, percent);
    // From 0, some ninety steps of 0.3 seconds pass the limit after about 27 seconds.
    while (value <= kCreepLimit) {
        co_await seconds(0.3);
        // complete() may have run during the wait, and another step would pull the full bar back.
        if (completed_)
            break;
        value += kCreepStep;
        display(value, percentOf(value));
        onCrept(value);
    }
}

Routine ProgressScreen::complete()
{
    TAV_GameVar::LogString("loading stop called");
    completed_ = true;
    display(1, 100);
    co_await seconds(1.5);
}

Routine ProgressScreen::lingerAndHide()
{
    co_await seconds(2);
    hide();
}
