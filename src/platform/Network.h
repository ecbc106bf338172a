#pragma once

#include <QString>

/// What the device knows of its own network.
class Network {
public:
    virtual ~Network() = default;

    /// Asks the device; no request is made.
    virtual bool isReachable() const = 0;

    virtual QString hostName() const = 0;
    virtual QString ownAddress() const = 0;
};
