#pragma once

#include "core/Link.h"

/// What the core asks of the reward service, which derives from this class.
class RewardLink : public Link<RewardLink> {
public:
    /// Rebuilds the live reward records and statistics from the profile's texts.
    virtual void GetRewardData() {}

    /// Writes the live records into the profile's texts and saves the profile.
    virtual void SaveRewardData() {}
};
