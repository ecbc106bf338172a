#pragma once

#include "platform/Adverts.h"

/// Test adverts, which are ready while the network is reachable and show as a sheet.
class StandInAdverts : public Adverts {
public:
    void initialize() override {}
    std::unique_ptr<Advert> create(Kind kind, const QString& unitId, Advert::Events events) override;
};
