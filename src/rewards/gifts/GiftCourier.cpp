#include "rewards/gifts/GiftCourier.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/StoredText.h"
#include "core/profile/TAV_GameVar.h"
#include "core/web/CoreWebAPI.h"
#include "core/web/NotConnected.h"
#include "core/web/WebRecords.h"
#include "rewards/ladder/GameRewards.h"

namespace {

Gift giftFor(const PlayerFriend& receiver, int type, Chips amount)
{
    return {.giftname = QString::number(amount),
            .from_username = LocalPlayer::_name,
            .giftfrom = LocalPlayer::_facebookID,
            .giftto = receiver.friendFacebookID,
            .gifttype = type};
}

/// Never below 0: the day may turn, and reset its counters, while a gift is on its way.
template <typename Counter>
void advance(Counter& counter, int by)
{
    const qint64 most = std::numeric_limits<Counter>::max();
    counter = static_cast<Counter>(std::clamp<qint64>(saturatingAdd(counter, by), 0, most));
}

} // namespace

GiftCourier::GiftCourier(Component* parent) : Component(parent)
{
    instance = this;
}

void GiftCourier::send(const PlayerFriend& receiver, Chips amount)
{
    post(giftFor(receiver, Gift::kChips, amount), amount, LocalPlayer::dailysendgiftcount,
         "Gift has been sent to your friend.");
    TAV_GameVar::LogString("gift send count :" + QString::number(LocalPlayer::dailysendgiftcount));
}

void GiftCourier::ask(const PlayerFriend& giver)
{
    post(giftFor(giver, Gift::kRequest, 0), 0, LocalPlayer::dailyaskgiftcount,
         "Gift request has been sent to " + giver.friendName);
    TAV_GameVar::LogString("gift ask count :" + QString::number(LocalPlayer::dailyaskgiftcount));
}

bool GiftCourier::canPay(const QString& amount)
{
    return StoredText::read<qint64>(amount).value_or(0) > 0 && LocalPlayer::balance() < kMostChips;
}

Chips GiftCourier::credit(const QString& giftId, const QString& amount)
{
    const Chips room = kMostChips - LocalPlayer::balance();
    const Chips chips = std::min(StoredText::read<qint64>(amount).value_or(0), room);
    if (chips <= 0 || stateOf(giftId) != GiftState::Open || isBacklogged())
        return 0;
    credited_.insert(giftId);
    LocalPlayer::_paidgifts.add(LocalPlayer::_facebookID, giftId, chips);
    // One save holds the chips and the id, so that a restart neither loses the one nor forgets the other.
    LocalPlayer::payAndStore(chips);
    return chips;
}

bool GiftCourier::isBacklogged() const
{
    return LocalPlayer::_paidgifts.countOf(LocalPlayer::_facebookID) >= kMostUnconsumed;
}

RoutineHandle GiftCourier::consume(const QString& giftId)
{
    // Stored before the request leaves: once it may have reached the server, a gift that is gone may be
    // gone by this device's own hand.
    const Chips refundable = LocalPlayer::_paidgifts.markAsked(giftId);
    if (refundable > 0)
        LocalPlayer::SaveLocalPlayer();
    const std::function<void(CoreWebAPI::Consumed)> settle = [this, giftId,
                                                              refundable](CoreWebAPI::Consumed verdict) {
        // A refusal shows that this request took nothing, but not who did: an earlier request of this
        // device, whose answer was lost, may have. Only a list that lacks the gift proves it gone. A
        // request that never left took nothing either.
        const bool tookNothing =
            verdict == CoreWebAPI::Consumed::NotListed || verdict == CoreWebAPI::Consumed::NotSent;
        // A gift of no social account, as those of older profiles are, has no list that could show it gone;
        // that the server no longer lists it is all there is to learn.
        const bool isSettled =
            verdict == CoreWebAPI::Consumed::Taken || (verdict == CoreWebAPI::Consumed::NotListed &&
                                                       LocalPlayer::_paidgifts.accountOf(giftId).isEmpty());
        if (isSettled)
            forget(giftId);
        else if (tookNothing && refundable > 0)
            keepRefundable(giftId, refundable);
    };
    return consuming_[giftId] = startRoutine(CoreWebAPI::instance->ConsumeGift(giftId, settle));
}

Result<QList<GiftsPayload>> GiftCourier::fetchWaiting()
{
    return fetchListOf(LocalPlayer::_facebookID);
}

Routine GiftCourier::settle(QString account, std::function<void(bool settled)> done)
{
    const QStringList owed = LocalPlayer::_paidgifts.giftsOf(account);
    for (const QString& giftId : owed) {
        if (stateOf(giftId) != GiftState::Taking)
            consume(giftId);
    }
    for (const QString& giftId : owed) {
        const RoutineHandle consuming = consuming_.value(giftId);
        co_await consuming;
    }
    if (LocalPlayer::_paidgifts.countOf(account) > 0)
        co_await fetchListOf(account);
    if (done)
        done(LocalPlayer::_paidgifts.countOf(account) == 0);
}

Result<QList<GiftsPayload>> GiftCourier::fetchListOf(const QString& account)
{
    // A list asked for before a gift was paid may lack it only because it is new, so only the ids that
    // were already paid when the list was asked for can be settled by it.
    const CoreWebAPI::GiftSieve sift = [this, atRequest = LocalPlayer::_paidgifts, account](
                                           QList<GiftsPayload>& gifts) { sieve(atRequest, account, gifts); };
    return CoreWebAPI::instance->GetReceivedGifts(account, sift);
}

void GiftCourier::sieve(const PaidGifts& paidAtRequest, const QString& account, QList<GiftsPayload>& gifts)
{
    QSet<QString> listed;
    for (const GiftsPayload& gift : std::as_const(gifts))
        listed.insert(QString::number(gift.giftid));
    const QStringList taken = paidAtRequest.takenBy(account, listed);
    const PaidGifts paidNow = LocalPlayer::_paidgifts;
    for (const QString& giftId : taken) {
        // Taken by no request of this device, as each has been refused: another device took it. One that
        // is on its way says by its answer whether it took the gift.
        const Chips refundable = paidNow.refundableOf(giftId);
        if (stateOf(giftId) == GiftState::Taking)
            continue;
        if (refundable > 0)
            startRoutine(chargeAtHome(giftId, refundable));
        else
            forget(giftId);
    }
    // Another account's list never holds the gift, so it can only ask the server again to take it.
    for (const PaidGifts::Entry& entry : paidAtRequest.entries()) {
        if (!taken.contains(entry.giftId) && stateOf(entry.giftId) != GiftState::Taking)
            consume(entry.giftId);
    }
    gifts.removeIf([this](const GiftsPayload& gift) {
        return stateOf(QString::number(gift.giftid)) != GiftState::Open;
    });
}

GiftCourier::GiftState GiftCourier::stateOf(const QString& giftId) const
{
    if (consuming_.value(giftId).isRunning())
        return GiftState::Taking;
    if (LocalPlayer::_paidgifts.holds(giftId))
        return GiftState::Paid;
    return credited_.contains(giftId) ? GiftState::Taken : GiftState::Open;
}

void GiftCourier::forget(const QString& giftId)
{
    if (LocalPlayer::_paidgifts.remove(giftId))
        LocalPlayer::SaveLocalPlayer();
}

void GiftCourier::keepRefundable(const QString& giftId, Chips chips)
{
    PaidGifts& paid = LocalPlayer::_paidgifts;
    const QString account = paid.accountOf(giftId);
    if (!paid.remove(giftId))
        return;
    paid.add(account, giftId, chips);
    LocalPlayer::SaveLocalPlayer();
}

Routine GiftCourier::chargeAtHome(QString giftId, Chips chips)
{
    // At a table, the seat would write its own balance over the profile's. The gift stays stored with its
    // chips meanwhile, so that a restart takes them back at its next list.
    while (!HomeLink::exists())
        co_await nextFrame();
    PaidGifts& paid = LocalPlayer::_paidgifts;
    const bool isHeldAccounts = paid.accountOf(giftId) == LocalPlayer::_facebookID;
    if (!paid.remove(giftId))
        co_return;
    credited_.remove(giftId);
    // An account left since took its chips to its record, where this device can no longer reach them.
    LocalPlayer::chargeAndStore(isHeldAccounts ? chips : 0);
    emit takenBack(giftId);
    HomeLink::get().updateUI();
    if (isHeldAccounts)
        GeneralFX::instance->ShowToast(
            "This gift was collected on another device: $" + QString::number(chips) + " Chips taken back", 3);
}

void GiftCourier::post(const Gift& gift, Chips cost, int& dailyCount, const QString& sentText)
{
    book(-cost, dailyCount, 1);
    const auto settle = [this, cost, &dailyCount, sentText](bool accepted) {
        if (accepted)
            GeneralFX::instance->ShowToast(sentText, 2);
        else
            refund(cost, dailyCount);
    };
    startRoutine(CoreWebAPI::instance->SendFriendGift(gift, settle));
}

void GiftCourier::refund(Chips cost, int& dailyCount)
{
    // Wherever the player is: at a table, the seat that holds the balance takes the chips.
    book(cost, dailyCount, -1);
    HomeLink::get().updateUI();
    GeneralFX::instance->ShowToast(NotConnected::text(), 2);
}

void GiftCourier::book(Chips change, int& dailyCount, int gifts)
{
    advance(dailyCount, gifts);
    advance(GameRewards::RewardsTaskVariable.GiftCount, gifts);
    // Stored at once, and with the counters: a quit while the gift is on its way keeps the charge, for the
    // request has left and will most likely arrive, and a refund is never lost.
    if (change >= 0) {
        LocalPlayer::payAndStore(change);
    } else {
        LocalPlayer::addToBalance(change);
        GameRewards::instance->SaveRewardData();
    }
}
