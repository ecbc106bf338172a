/*
 * Plays adverts as questions on the shared StandInSheet: showing one opens the sheet, and the
 * player's answer becomes the advert's events. An advert must be loaded again after each showing,
 * and counts as loaded only while the network is reachable. Accepting reports the reward and then
 * the closing; any other answer reports just the closing.
 */
#include "platform/standin/StandInAdverts.h"

#include "platform/Network.h"
#include "platform/Platform.h"
#include "platform/standin/StandInSheet.h"

namespace {

/// A room's round goes on behind the advert, so it must not wait for a tap.
constexpr double kInterstitialSeconds = 5;

constexpr auto kNotice = "Test advert: nothing is being advertised";

/// Takes a copy, because an event may destroy the advert that holds it.
void notify(const std::function<void()>& event)
{
    if (const auto copy = event)
        copy();
}

class StandInAdvert : public QObject, public Advert {
public:
    StandInAdvert(Adverts::Kind kind, Events events) : kind_(kind), events_(std::move(events)) {}

    void load() override
    {
        loaded_ = true;
        notify(events_.loaded);
    }

    bool isLoaded() const override { return loaded_ && Platform::get().network->isReachable(); }

    void show() override
    {
        // A showing uses the advert up, so isLoaded() stays false until the next load().
        loaded_ = false;
        // The pointer is checked again before the second event, because the first may have
        // destroyed the advert.
        StandInSheet::instance->ask(question(), [self = QPointer(this)](auto answer, const QString&) {
            if (self && answer == StandInSheet::Answer::Accepted)
                notify(self->events_.earnedReward);
            if (self)
                notify(self->events_.closed);
        });
        if (kind_ == Adverts::Kind::Interstitial)
            StandInSheet::instance->acceptAfter(kInterstitialSeconds);
        // Comes last, since the event may destroy this advert and no member is touched afterwards.
        notify(events_.opening);
    }

private:
    StandInSheet::Question question() const
    {
        if (kind_ == Adverts::Kind::Rewarded) {
            return {StandInSheet::Advert, "Video",      "Watch to the end to earn your chips.", kNotice,
                    "Watch to the end",   "Leave early"};
        }
        return {StandInSheet::Advert, "A short break", "The game carries on in a moment.", kNotice,
                "Continue",           "Skip"};
    }

    Adverts::Kind kind_;
    Events events_;
    bool loaded_ = false;
};

} // namespace

std::unique_ptr<Advert> StandInAdverts::create(Kind kind, const QString& /*unitId*/, Advert::Events events)
{
    return std::make_unique<StandInAdvert>(kind, std::move(events));
}
