#pragma once

#include <QString>

#include <functional>
#include <memory>

/// One advert, loaded once and shown at most once. Destroying it ends its events.
class Advert {
public:
    /// Each runs on the main thread and may destroy the advert. A reward comes before the close.
    struct Events {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
        std::function<void()> opening;
        std::function<void()> earnedReward;
        std::function<void()> closed;
    };

    virtual ~Advert() = default;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

/// The advertising service.
class Adverts {
public:
    enum class Kind { Rewarded, Interstitial };

    virtual ~Adverts() = default;

    virtual void initialize() = 0;
    virtual std::unique_ptr<Advert> create(Kind kind, const QString& unitId, Advert::Events events) = 0;
};
