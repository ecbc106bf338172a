#pragma once

#include "core/HomeLink.h"

#include <QStringList>

/// A home screen that only notes what it is asked to do.
struct ObservedHome : HomeLink {
    QStringList calls;

    void updateUI() override { calls << "header"; }
    void InitilizerewardData() override { calls << "ladder"; }
    void restartMusic() override { calls << "music"; }
    void showRewardedPopup(const QString& amount) override { calls << "paid " + amount; }
    void AfterSplashLoad() override { calls << "after splash"; }

    Linked linked{this};
};
