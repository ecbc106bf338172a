#pragma once

#include "core/HomePanel.h"
#include "core/feedback/Popup.h"
#include "core/profile/PlayerFriend.h"
#include "core/web/NotConnected.h"

struct SocialResult;

/// A friend whom the player can send chips to, or ask for some.
struct GiftFriendRow {
    Q_GADGET
    FIELD(QString, name)
    FIELD(QString, socialId)
};

/// A gift or a request that waits for the player.
struct ReceivedGiftRow {
    Q_GADGET
    FIELD(QString, giftId)
    FIELD(QString, name)
    FIELD(QString, socialId)
    /// As the sender wrote it, which need not be a number.
    FIELD(QString, amount)
    FIELD(QString, amountText)
    FIELD(bool, isRequest)
    /// A gift of chips whose amount can be paid, which alone is offered to be collected.
    FIELD(bool, payable)
};

/// One of the amounts that can be sent.
struct GiftAmountRow {
    Q_GADGET
    FIELD(int, amount)
    FIELD(QString, amountText)
    FIELD(bool, affordable)
};

/// The panel for sending, asking for and collecting gifts of chips between friends.
class HomeSceneGift : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

public:
    enum Page { Friends, Amounts, Received };
    Q_ENUM(Page)

    OBSERVABLE(Page, page, Received)
    OBSERVABLE(QString, targetFriendFBID)
    OBSERVABLE(QString, targetFriendName)
    OBSERVABLE(bool, loadingFriends)
    OBSERVABLE(bool, loadingGifts)
    /// The last request for the friends, or for the gifts, failed: the list says so rather than calling
    /// itself empty, and keeps the rows last read. The friends are asked for again at the next tap on
    /// them, the gifts at once by a tap and in any case at the next refresh.
    OBSERVABLE(bool, friendsFailed)
    OBSERVABLE(bool, giftsFailed)
    /// The friends come from the social network alone, whose failure is told as the network's.
    OBSERVABLE(QString, friendsFailedText, NotConnected::kInternet)
    /// Why the gifts could not be read: the network is off, or only the server is down.
    OBSERVABLE(QString, giftsFailedText)
    ROWS(GiftFriendRow, friends)
    ROWS(GiftAmountRow, amounts)
    ROWS(ReceivedGiftRow, recievedGifts)

public:
    explicit HomeSceneGift(Component* parent);

    /// Keeps the profile's waiting gifts up to date until the player is found logged out. The home screen
    /// runs it, for the badge is on the home screen's button and outlives this panel.
    Routine checkedAndsetGiftBling();

    void Display() override;
    void Hide() override;
    Q_INVOKABLE void OnUIButtonClick(const QString& name);

    Q_INVOKABLE void OnSendButtonClick(const QString& friendId, const QString& friendName);
    Q_INVOKABLE void OnGiftButtonClick(int amount);
    Q_INVOKABLE void OnGiftAskButtonclick(const QString& friendId, const QString& friendName);

    Q_INVOKABLE void OnGiftCollectButtonClick(const QString& giftId, const QString& amount);
    Q_INVOKABLE void OnGiftIgnorebuttonClick(const QString& giftId);
    Q_INVOKABLE void OnSendButtonClickInRecieve(const QString& senderId, const QString& senderName,
                                                const QString& giftId);

    /// Asks again at once for a list that could not be read.
    Q_INVOKABLE void askAgain();

private:
    /// Which amounts the balance affords.
    void showAmounts();
    void requestFriends();
    void HandleFriendsResult(const SocialResult& result);
    void chooseFriend(const QString& friendId, const QString& friendName);
    PlayerFriend chosenFriend() const { return {targetFriendName, targetFriendFBID}; }

    Routine requestGiftList();
    Routine RecievedGiftDisplay();
    Routine RefershList(QString giftId);
    RoutineHandle takeOffList(const QString& giftId);

    /// Asks for the gifts again and again while the panel is shown.
    RoutineHandle giftList_;
    /// The dialog that tells of each gift paid, which goes once the gift's chips are taken back.
    QHash<QString, PopupHandle> paidDialogs_;
};
