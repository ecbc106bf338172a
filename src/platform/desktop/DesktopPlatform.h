#pragma once

#include "platform/Platform.h"

#include <QLockFile>

/// The outside services of a Linux desktop, with stand-ins for the kits that only phones have.
class DesktopPlatform : public Platform {
public:
    /// Throws std::runtime_error, with a message for the player, when the profile in the folder cannot
    /// be had for this game alone.
    DesktopPlatform(Configuration configuration, const QString& dataFolder);

private:
    void lockProfile(const QString& dataFolder);
    /// What the player is told of a lock that another game holds.
    QString heldBy(const QString& dataFolder) const;

    QLockFile lock_;
};
