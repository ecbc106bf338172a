#include "rewards/gifts/HomeSceneGift.h"

#include "core/HomeLink.h"
#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/AskedFor.h"
#include "core/services/CoreFaceBook.h"
#include "core/web/NotConnected.h"
#include "platform/Platform.h"
#include "rewards/ChipTexts.h"
#include "rewards/gifts/GiftCourier.h"

namespace {

constexpr std::array kGiftAmounts{1'000, 2'500, 5'000, 10'000, 50'000, 100'000};
constexpr double kRefreshSeconds = 6;

ReceivedGiftRow rowOf(const GiftsPayload& gift)
{
    TAV_GameVar::LogString(gift.from_username + "from username");
    return {.giftId = QString::number(gift.giftid),
            .name = gift.from_username,
            .socialId = gift.giftfrom,
            .amount = gift.giftname,
            .amountText = gift.giftname == "0" ? QString("Has requested chips") : '$' + gift.giftname,
            .isRequest = gift.gifttype == Gift::kRequest,
            .payable = gift.gifttype != Gift::kRequest && GiftCourier::canPay(gift.giftname)};
}

} // namespace

HomeSceneGift::HomeSceneGift(Component* parent) : HomePanel(parent)
{
    connect(profile, &ShownProfile::shown, this, &HomeSceneGift::showAmounts);
    // Each home screen counts the waiting gifts afresh.
    profile->waitingGifts = 0;
    connect(GiftCourier::instance, &GiftCourier::takenBack, this,
            [this](const QString& giftId) { paidDialogs_.take(giftId).close(); });
}

Routine HomeSceneGift::checkedAndsetGiftBling()
{
    const QString account = LocalPlayer::_facebookID;
    while (LocalPlayer::isLoggedIn() && LocalPlayer::_facebookID == account) {
        const AskedFor asked = AskedFor::account();
        const std::optional<QList<GiftsPayload>> waiting =
            co_await asked.reply(GiftCourier::instance->fetchWaiting());
        // A failed ask keeps the last count, and an answer for an account no longer held counts for none.
        if (waiting && LocalPlayer::isLoggedIn())
            profile->waitingGifts = TAV_GameVar::GiftRecievedNo;
        co_await seconds(kRefreshSeconds);
    }
    profile->waitingGifts = 0;
}

void HomeSceneGift::Display()
{
    OnUIButtonClick("recv");
    recievedGifts.clear();
    loadingGifts = true;
    giftsFailed = false;
    showAmounts();
    show();
    requestFriends();
    stopAllRoutines();
    giftList_ = startRoutine(requestGiftList());
}

void HomeSceneGift::askAgain()
{
    if (giftsFailed) {
        giftsFailed = false;
        loadingGifts = true;
        giftList_.stop();
        giftList_ = startRoutine(requestGiftList());
    }
    if (friendsFailed)
        requestFriends();
}

void HomeSceneGift::Hide()
{
    HomePanel::Hide();
    HomeLink::get().updateUI();
}

void HomeSceneGift::OnUIButtonClick(const QString& name)
{
    playButtonClick();
    if (name == "back") {
        Hide();
    } else if (name == "send") {
        requestFriends();
        page = Friends;
    } else if (name == "recv") {
        page = Received;
    }
}

void HomeSceneGift::OnSendButtonClick(const QString& friendId, const QString& friendName)
{
    chooseFriend(friendId, friendName);
    page = Amounts;
}

void HomeSceneGift::OnGiftButtonClick(int amount)
{
    playButtonClick();
    page = Friends;
    if (LocalPlayer::balance() < amount)
        GeneralFX::instance->ShowToast("Couldn't send gift. You don't have enough money!", 2);
    else
        GiftCourier::instance->send(chosenFriend(), amount);
}

void HomeSceneGift::OnGiftAskButtonclick(const QString& friendId, const QString& friendName)
{
    chooseFriend(friendId, friendName);
    playButtonClick();
    GiftCourier::instance->ask(chosenFriend());
}

void HomeSceneGift::OnGiftCollectButtonClick(const QString& giftId, const QString& amount)
{
    playButtonClick();
    TAV_GameVar::LogString("collect " + amount);
    // Such a gift is not offered, and stays on the server's list.
    if (!GiftCourier::canPay(amount))
        return;
    if (GiftCourier::instance->isBacklogged()) {
        // The gift stays listed, to be collected once the server has taken the gifts paid before it.
        GeneralFX::instance->ShowToast(NotConnected::text(), 2);
        return;
    }
    // The chips that the balance could take, which are fewer than the gift's near the largest balance.
    if (const Chips paid = GiftCourier::instance->credit(giftId, amount); paid > 0) {
        paidDialogs_.removeIf([](const auto& dialog) { return !dialog.value().isOpen(); });
        paidDialogs_[giftId].hold(GeneralFX::instance->ShowDialog(
            "You have recieved \n$" + QString::number(paid) + " Chips", true, [] {}));
    }
    startRoutine(RefershList(giftId));
}

void HomeSceneGift::OnGiftIgnorebuttonClick(const QString& giftId)
{
    playButtonClick();
    takeOffList(giftId);
    startRoutine(RecievedGiftDisplay());
}

void HomeSceneGift::OnSendButtonClickInRecieve(const QString& senderId, const QString& senderName,
                                               const QString& giftId)
{
    chooseFriend(senderId, senderName);
    startRoutine(RefershList(giftId));
    OnUIButtonClick("send");
    page = Amounts;
}

void HomeSceneGift::showAmounts()
{
    QList<GiftAmountRow> rows;
    for (const int amount : kGiftAmounts)
        rows.append({amount, prizeLabel(amount), amount <= LocalPlayer::balance()});
    amounts.assign(rows);
}

void HomeSceneGift::requestFriends()
{
    // The friends shown stay until an answer replaces them.
    friendsFailed = false;
    loadingFriends = Platform::get().social->isLoggedIn();
    CoreFaceBook::instance->GetPlayerFriendsData(
        this, [this](const SocialResult& result) { HandleFriendsResult(result); });
}

void HomeSceneGift::HandleFriendsResult(const SocialResult& result)
{
    TAV_GameVar::LogString("friends json" + result.rawResult);
    loadingFriends = false;
    // A failure is no list of friends: the last one read stays, and the list says that it could not be read.
    if (!CoreFaceBook::isFriendList(result)) {
        friendsFailed = true;
        return;
    }
    QList<GiftFriendRow> rows;
    for (const PlayerFriend& entry : CoreFaceBook::friendsIn(result))
        rows.append({.name = entry.friendName.section(' ', 0, 0), .socialId = entry.friendFacebookID});
    friends.assign(rows);
}

void HomeSceneGift::chooseFriend(const QString& friendId, const QString& friendName)
{
    playButtonClick();
    targetFriendFBID = friendId;
    targetFriendName = friendName;
}

Routine HomeSceneGift::requestGiftList()
{
    for (;;) {
        startRoutine(RecievedGiftDisplay());
        // A list that could not be read is asked for again, and says so until it has been read.
        co_await seconds(kRefreshSeconds);
    }
}

Routine HomeSceneGift::RecievedGiftDisplay()
{
    // The rows stay until the request ends, so the list does not blink; a failed one leaves them, for they
    // were true when they were read, and the list says that it could not be read.
    const AskedFor asked = AskedFor::account();
    const std::optional<QList<GiftsPayload>> waiting =
        co_await asked.reply(GiftCourier::instance->fetchWaiting());
    loadingGifts = false;
    if (!waiting || !LocalPlayer::isLoggedIn()) {
        giftsFailedText = NotConnected::text();
        giftsFailed = true;
        co_return;
    }
    giftsFailed = false;

    TAV_GameVar::LogString("in recieve gift with count :" + QString::number(waiting->size()));
    QList<ReceivedGiftRow> rows;
    for (const GiftsPayload& gift : *waiting)
        rows.append(rowOf(gift));
    recievedGifts.assign(rows);
}

Routine HomeSceneGift::RefershList(QString giftId)
{
    co_await takeOffList(giftId);
    co_await seconds(0.4);
    co_await RecievedGiftDisplay();
    HomeLink::get().watchGifts();
}

RoutineHandle HomeSceneGift::takeOffList(const QString& giftId)
{
    QList<ReceivedGiftRow> rows = recievedGifts.all();
    rows.removeIf([&giftId](const ReceivedGiftRow& row) { return row.giftId == giftId; });
    recievedGifts.assign(rows);
    return GiftCourier::instance->consume(giftId);
}
