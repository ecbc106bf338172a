#pragma once

#include "platform/Network.h"

/// Reachable when the game server is on this machine, or when an interface other than loopback is up.
class DesktopNetwork : public Network {
public:
    bool isReachable() const override;
    QString hostName() const override;
    QString ownAddress() const override;
};
