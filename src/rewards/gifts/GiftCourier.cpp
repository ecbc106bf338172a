#include "rewards/gifts/GiftCourier.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/StoredText.h"
#include "core/profile/TAV_GameVar.h"
#include "core/web/CoreWebAPI.h"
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

/// A stored entry names the account that was paid as well as the gift, for only that account's list can
/// show that the server has taken the gift.
QString entryOf(const QString& account, const QString& giftId)
{
    return account + ':' + giftId;
}

QString giftIdOf(const QString& entry)
{
    return entry.section(':', -1);
}

QString accountOf(const QString& entry)
{
    return entry.section(':', 0, -2);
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

bool GiftCourier::credit(const QString& giftId, const QString& amount)
{
    const Chips chips = StoredText::read<qint64>(amount).value_or(0);
    if (chips <= 0 || isSettled(giftId) || isBacklogged())
        return false;
    credited_.insert(giftId);
    storeUnconsumed(unconsumed() << entryOf(LocalPlayer::_facebookID, giftId));
    LocalPlayer::addToBalance(chips);
    // One save holds the chips and the id, so that a restart neither loses the one nor forgets the other.
    LocalPlayer::SaveLocalPlayer();
    emit balanceChanged();
    return true;
}

RoutineHandle GiftCourier::consume(const QString& giftId)
{
    const std::function<void(bool)> settle = [this, giftId](bool consumed) {
        if (consumed)
            forget(giftId);
    };
    return consuming_[giftId] = startRoutine(CoreWebAPI::instance->ConsumeGift(giftId, settle));
}

Routine GiftCourier::fetchWaiting()
{
    // A list asked for before a gift was paid may lack it only because it is new, so only the ids that
    // were already paid when the list was asked for can be settled by it.
    const QString account = LocalPlayer::_facebookID;
    const CoreWebAPI::GiftSieve sift = [this, paid = unconsumed(), account](QList<GiftsPayload>& gifts) {
        sieve(paid, account, gifts);
    };
    co_await CoreWebAPI::instance->GetReceivedGifts(account, sift);
}

QStringList GiftCourier::unconsumed()
{
    return LocalPlayer::_paidgifts.split(',', Qt::SkipEmptyParts);
}

void GiftCourier::storeUnconsumed(const QStringList& entries)
{
    LocalPlayer::_paidgifts = entries.join(',');
}

void GiftCourier::sieve(const QStringList& unconsumedAtRequest, const QString& account,
                        QList<GiftsPayload>& gifts)
{
    QSet<QString> listed;
    for (const GiftsPayload& gift : std::as_const(gifts))
        listed.insert(QString::number(gift.giftid));
    // Another account's list never holds the gift, so it can only ask the server again to take it.
    for (const QString& entry : unconsumedAtRequest) {
        const QString giftId = giftIdOf(entry);
        if (accountOf(entry) == account && !listed.contains(giftId))
            forget(giftId);
        else if (!isConsuming(giftId))
            consume(giftId);
    }
    gifts.removeIf([this](const GiftsPayload& gift) { return isSettled(QString::number(gift.giftid)); });
}

bool GiftCourier::isSettled(const QString& giftId) const
{
    const auto isGift = [&giftId](const QString& entry) { return giftIdOf(entry) == giftId; };
    return credited_.contains(giftId) || isConsuming(giftId) || std::ranges::any_of(unconsumed(), isGift);
}

void GiftCourier::forget(const QString& giftId)
{
    QStringList entries = unconsumed();
    if (entries.removeIf([&giftId](const QString& entry) { return giftIdOf(entry) == giftId; }) == 0)
        return;
    storeUnconsumed(entries);
    LocalPlayer::SaveLocalPlayer();
}

void GiftCourier::post(const Gift& gift, Chips cost, int& dailyCount, const QString& sentText)
{
    book(-cost, dailyCount, 1);
    const auto settle = [this, cost, &dailyCount, sentText](bool accepted) {
        if (accepted)
            GeneralFX::instance->ShowToast(sentText, 2);
        else
            startRoutine(refund(cost, &dailyCount));
    };
    startRoutine(CoreWebAPI::instance->SendFriendGift(gift, settle));
}

Routine GiftCourier::refund(Chips cost, int* dailyCount)
{
    // A seat at a table keeps its own balance, and would write it over the refund.
    while (!HomeLink::exists())
        co_await nextFrame();
    book(cost, *dailyCount, -1);
    HomeLink::get().updateUI();
    GeneralFX::instance->ShowToast("You are not connected to Internet", 2);
}

void GiftCourier::book(Chips change, int& dailyCount, int gifts)
{
    LocalPlayer::addToBalance(change);
    advance(dailyCount, gifts);
    advance(GameRewards::RewardsTaskVariable.GiftCount, gifts);
    // Stored at once, and with the counters: a quit while the gift is on its way keeps the charge, for the
    // request has left and will most likely arrive, and a refund is never lost.
    GameRewards::instance->SaveRewardData();
    emit balanceChanged();
}
