/*
 * Lists a fixed catalogue of chip offers and turns a completed purchase into chips. The rows are
 * built from the catalogue in its own order, so the row index that reaches buy is also the index
 * into the catalogue. The purchase runs as a coroutine on the engine's root, and a completed one
 * ends in OnAIPComplete.
 */
#include "home/panels/HomeSceneStore.h"

#include "core/HomeLink.h"
#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/StoredText.h"
#include "core/profile/TAV_GameVar.h"
#include "engine/Engine.h"
#include "platform/AppStore.h"
#include "platform/Platform.h"

#include <array>

namespace {

struct Offer {
    const char* title;
    Chips chips;
    const char* price;
};

constexpr std::array<Offer, 6> kCatalogue{{
    {"Starter", 50'000, "$0.99"},
    {"Regular", 150'000, "$1.99"},
    {"Insider", 500'000, "$4.99"},
    {"High roller", 1'500'000, "$9.99"},
    {"Tycoon", 5'000'000, "$19.99"},
    {"Legend", 20'000'000, "$49.99"},
}};

} // namespace

HomeSceneStore::HomeSceneStore(Component* parent) : HomePanel(parent)
{
    for (const Offer& offer : kCatalogue)
        products.append({offer.title, SharedExtensions::ToKMB(offer.chips), offer.price});
}

void HomeSceneStore::Display()
{
    show();
}

void HomeSceneStore::CheckAndLoadStore()
{
    // The flag is cleared in the same step as it is read, so one request opens the store once.
    if (std::exchange(TAV_GameVar::LoadStore, false))
        Display();
}

void HomeSceneStore::OnUIButtonClick(const QString& name)
{
    playButtonClick();
    if (name == "back")
        hide();
}

void HomeSceneStore::buy(int product)
{
    playButtonClick();
    // Not the panel's own routine: what was paid for must arrive even if the panel or its scene is gone.
    if (products.has(product))
        Engine::current().root().startRoutine(purchase(product));
}

// The index must be valid, because at() throws on one out of range; buy checks it first. An
// outcome other than Completed credits nothing.
Routine HomeSceneStore::purchase(int product)
{
    const Offer& offer = kCatalogue.at(product);
    // The plain number serves twice: 50'000 gives the product id "chips_50000", and the same text
    // goes to OnAIPComplete, which parses it back.
    const QString chips = QString::number(offer.chips);
    const Product wanted{"chips_" + chips, SharedExtensions::ToKMB(offer.chips) + " chips", offer.price};
    const PurchaseOutcome outcome = co_await Platform::get().purchases->buy(wanted);
    if (outcome == PurchaseOutcome::Completed)
        OnAIPComplete(chips);
}

void HomeSceneStore::OnAIPComplete(const QString& value)
{
    const Chips chips = StoredText::read<Chips>(value).value_or(0);
    if (chips <= 0)
        return;
    LocalPlayer::_isbuyer = true;
    LocalPlayer::payAndStore(chips);
    HomeLink::get().updateUI();
    GeneralFX::instance->ShowToast(QStringLiteral("You've successfully purchased %1 chips!").arg(value), 3);
}
