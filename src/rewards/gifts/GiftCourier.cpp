#include "rewards/gifts/GiftCourier.h"

#include "core/HomeLink.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/StoredText.h"
#include "core/profile/TAV_GameVar.h"
#include "core/web/CoreWebAPI.h"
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

bool GiftCourier::credit(const QString& giftId, const QString& amount)
{
    const Chips chips = StoredText::read<qint64>(amount).value_or(0);
    if (chips <= 0 || credited_.contains(giftId))
        return false;
    credited_.insert(giftId);
    LocalPlayer::addToBalance(chips);
    emit balanceChanged();
    return true;
}

RoutineHandle GiftCourier::consume(const QString& giftId)
{
    return consuming_[giftId] = startRoutine(CoreWebAPI::instance->ConsumeGift(giftId));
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
    emit balanceChanged();
}
