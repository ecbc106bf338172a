#pragma once

#include "platform/desktop/DesktopNetwork.h"

/// A network that is reachable when the script says so.
class SwitchedNetwork : public DesktopNetwork {
public:
    bool isReachable() const override { return reachable; }

    bool reachable = true;
};
