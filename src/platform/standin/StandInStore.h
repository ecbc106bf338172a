#pragma once

#include "platform/AppStore.h"
#include "platform/Device.h"

/// Test purchases, which charge nothing.
class StandInPurchases : public Purchases {
public:
    Pending<PurchaseOutcome> buy(const Product& product) override;
};

/// A test review, which is sent nowhere.
class StandInReview : public StoreReview {
public:
    Pending<std::optional<Card>> requestCard() override;
    Pending<bool> launch(const Card& card) override;
};

/// Shows the text to share and copies it to the clipboard.
class ClipboardShareSheet : public ShareSheet {
public:
    void share(const QString& subject, const QString& text) override;
};
