/*
 * Asks the store for a review card and launches the review only once a card has come, awaiting
 * each step.
 */
#include "core/services/StarRatingManager.h"

#include "platform/AppStore.h"
#include "platform/Platform.h"

StarRatingManager::StarRatingManager(Component* parent) : Component(parent)
{
    Instance = this;
}

Routine StarRatingManager::RequestReview()
{
    StoreReview& reviewManager = *Platform::get().review;
    const auto card = co_await reviewManager.requestCard();
    if (card)
        co_await reviewManager.launch(*card);
}
