#pragma once

#include "core/Link.h"
#include "engine/Routine.h"

#include <QString>

#include <functional>

/// What the core asks of the reward service, which derives from this class.
class RewardLink : public Link<RewardLink> {
public:
    /// Rebuilds the live reward records and statistics from the profile's texts.
    virtual void GetRewardData() {}

    /// Writes the live records into the profile's texts and saves the profile.
    virtual void SaveRewardData() {}

    /// Settles the gifts paid to `account` whose removal from the server's list is still owed: each is
    /// taken off, or found missing from that account's own list. `done` says whether none is owed any
    /// more, so that the account may be left.
    virtual Routine SettlePaidGifts(QString account, std::function<void(bool settled)> done);
};

inline Routine RewardLink::SettlePaidGifts(QString /*account*/, std::function<void(bool settled)> done)
{
    if (done)
        done(true);
    co_return;
}
