#include "table/stage/TablePresentation.h"

#include "core/profile/TAV_GameVar.h"
#include "core/services/TextToSpeech.h"
#include "table/stage/dealer/DealerLook.h"
#include "table/stage/layout/TableLook.h"

namespace {

/// How long each count is shown before the deal goes on.
constexpr double kSecondsPerCount = 2;

} // namespace

TablePresentation::TablePresentation(Component* parent, BettingTable& bettingTable) : Component(parent)
{
    table = &bettingTable;
    for (int slot = PlayerFirst; slot <= BankerThird; ++slot) {
        cards_.append(spawn<StageCard>(CardSlot(slot)));
        connect(cards_.back(), &StageCard::faceUpChanged, this, &TablePresentation::faceUpCardsChanged);
    }
    Loadtable();
    LoadDealer();
}

void TablePresentation::onStart()
{
    // A room makes its presentation before its table, whose felt exists only now.
    connect(&table->felt, &TableFelt::gestureRequested, &gestures, &animationController::WinLooseAnim);
}

void TablePresentation::Loadtable()
{
    tableLook = wrapIndex(TAV_GameVar::joinedRoomIndex, TableLook::kCount);
}

void TablePresentation::LoadDealer()
{
    dealer.dress(wrapIndex(TAV_GameVar::joinedRoomIndex, DealerLook::kCount));
    TAV_GameVar::isMaleVoice = DealerLook::of(dealer.look).isMale;
    gestures.setOneDealerActive(dealer);
}

void TablePresentation::DoneBetting()
{
    if (table->canPlaceBets && !viewToggle_.isRunning())
        viewToggle_ = startRoutine(ViewChanging());
}

Routine TablePresentation::ViewChanging()
{
    if (camera.currentView() == CameraViews::BetView)
        co_await SwitchCamersView(CameraViews::AnimationView);
    else if (camera.currentView() == CameraViews::AnimationView)
        co_await SwitchCamersView(CameraViews::BetView);
}

Routine TablePresentation::PlayCardAnimation(RoundCards cards)
{
    // A room's server may never have asked for the last round's cards to be collected.
    collecting_.stop();
    for (StageCard* card : std::as_const(cards_))
        card->remove();

    gestures.CardAnimation(animationController::FirstFourCards);
    totals.reset("0");
    for (const CardSlot slot : kFirstFourSlots)
        co_await dealCard(slot, cards.at(slot));
    co_await count(HandTotals::FourCards, cards);

    if (cards[PlayerThird] != kNoCard) {
        announce("Another card for the player");
        gestures.CardAnimation(animationController::PlayersThirdCard);
        co_await dealCard(PlayerThird, cards[PlayerThird]);
        co_await count(HandTotals::PlayerDrew, cards);
    }
    if (cards[BankerThird] != kNoCard) {
        announce("Another card for the banker");
        gestures.CardAnimation(animationController::BankersThirdCard);
        co_await dealCard(BankerThird, cards[BankerThird]);
        co_await count(HandTotals::BankerDrew, cards);
    }
}

Routine TablePresentation::dealCard(CardSlot slot, CardCode card)
{
    cards_[slot]->draw(kDealSeconds.at(slot));
    co_await seconds(kDealSeconds.at(slot));
    lastTurn_ = cards_[slot]->SetMaterialForCard(card);
}

Routine TablePresentation::count(HandTotals::Stage stage, RoundCards cards)
{
    // A total that counts a card that is still turning would tell the result before the card does.
    co_await lastTurn_;
    totals.SetColorAndTotal(stage, cards);
    if (stage == HandTotals::FourCards)
        WinLoosePB = true;
    // The pause runs from the start of the turn, which keeps the deal's pace.
    co_await seconds(kSecondsPerCount - StageCard::kTurnSeconds);
}

void TablePresentation::announce(const QString& call)
{
    if (!table->isCovered())
        startRoutine(TextToSpeech::instance->TexttoSpeech(call));
}

void TablePresentation::ON_CARD_COLLECT()
{
    if (std::ranges::any_of(cards_, [](const StageCard* card) { return card->onTable.get(); })) {
        collecting_ = startRoutine(collectCards());
        return;
    }
    // The first card of a deal that was cut short may be about to leave the shoe.
    for (StageCard* card : std::as_const(cards_))
        card->remove();
}

Routine TablePresentation::collectCards()
{
    WinLoosePB = false;
    gestures.CardAnimation(animationController::CollectCards);
    co_await seconds(0.1);
    for (StageCard* card : std::as_const(cards_))
        card->sweep(0.38);
    cards_[BankerThird]->remove();
    cards_[PlayerThird]->remove();
    co_await seconds(0.28);
    cards_[BankerSecond]->remove();
    cards_[PlayerFirst]->remove();
    co_await seconds(0.1);
    cards_[BankerFirst]->remove();
    cards_[PlayerSecond]->remove();
}

QStringList TablePresentation::faceUpCards() const
{
    QStringList codes;
    for (const StageCard* card : cards_)
        codes.append(card->faceUp ? card->face.get() : QString());
    return codes;
}
