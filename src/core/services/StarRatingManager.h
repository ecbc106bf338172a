#pragma once

#include "engine/Component.h"

#include <QPointer>

/// Runs the app store's own review flow.
class StarRatingManager : public Component {
public:
    static inline QPointer<StarRatingManager> Instance;

    explicit StarRatingManager(Component* parent);

    /// Ends silently when the store gives no review card.
    Routine RequestReview();
};
