#pragma once

#include "platform/Network.h"

/// A network that is there until the test says otherwise.
class FakeNetwork : public Network {
public:
    bool isReachable() const override { return reachable; }
    QString hostName() const override { return "test-device"; }
    QString ownAddress() const override { return "192.0.2.1"; }

    bool reachable = true;
};
