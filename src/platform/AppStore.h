#pragma once

#include "engine/Pending.h"

#include <QString>

#include <optional>

/// Something that the app store sells for real money.
struct Product {
    QString id;
    QString title;
    QString price;
};

enum class PurchaseOutcome { Completed, Cancelled, Failed };

/// The app store's in-app purchases.
class Purchases {
public:
    virtual ~Purchases() = default;
    virtual Pending<PurchaseOutcome> buy(const Product& product) = 0;
};

/// The app store's in-app review.
class StoreReview {
public:
    /// The store's permission to ask for one review.
    using Card = QString;

    virtual ~StoreReview() = default;

    /// Gives no card when the store refuses.
    virtual Pending<std::optional<Card>> requestCard() = 0;

    /// Ends with the review flow, telling whether it ran without an error.
    virtual Pending<bool> launch(const Card& card) = 0;
};
