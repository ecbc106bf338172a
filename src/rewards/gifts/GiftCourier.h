#pragma once

#include "core/profile/PaidGifts.h"
#include "core/web/WebRecords.h"
#include "engine/Chips.h"
#include "engine/Component.h"
#include "engine/Result.h"

#include <QSet>

struct Gift;
struct GiftsPayload;
struct PlayerFriend;

/// Carries gifts to and from the server and keeps their accounts. It outlives the gift panel, so that
/// closing the panel neither loses a refund nor lets a gift be credited again.
class GiftCourier : public Component {
    Q_OBJECT

public:
    /// How many of one account's paid gifts may wait at once for the server to take them off its list.
    static constexpr qsizetype kMostUnconsumed = 20;

    static inline QPointer<GiftCourier> instance;

    explicit GiftCourier(Component* parent);

    /// Takes the chips and counts the gift at once, and undoes both if the server does not accept it,
    /// wherever the player is by then.
    void send(const PlayerFriend& receiver, Chips amount);
    void ask(const PlayerFriend& giver);

    /// Whether a gift of this amount would pay now: it is a positive whole number of chips, and the balance
    /// is not yet as large as it can be.
    static bool canPay(const QString& amount);

    /// Returns the chips that it paid, 0 if none: only a positive whole amount pays, no more than the balance
    /// can still hold, and only once for each gift, even after a restart. The gift's id is stored with the
    /// chips until the server is known to have taken the gift. Should the server refuse every request of
    /// this device to take it, and then list the account's gifts without it, another device of the account
    /// has been paid it, and the chips are taken back.
    Chips credit(const QString& giftId, const QString& amount);

    /// Whether so many of the signed-in account's paid gifts wait for the server that no other may be
    /// credited to it yet. Another account's do not count.
    bool isBacklogged() const;

    /// Takes a gift or a request off the server's list.
    RoutineHandle consume(const QString& giftId);

    /// The gifts that wait for the player, leaving out those that are paid or being taken off, while the
    /// player still holds the account; asks again to take off the paid ones that the server still lists.
    Result<QList<GiftsPayload>> fetchWaiting();

    /// Asks the server to take each of the account's paid gifts that wait, and if some are still owed, asks
    /// for that account's list, whose lack of a gift shows that it is taken. `done` says whether none is
    /// owed any more. Other accounts' gifts are left alone: any list asks again to take them, and a list
    /// of their own account, at its next login here, settles them.
    Routine settle(QString account, std::function<void(bool settled)> done);

signals:
    /// The chips of a gift paid here have been taken back, for another device of the account took it.
    void takenBack(const QString& giftId);

private:
    /// Where a gift stands on this device. Only an open one is listed, or may be paid.
    enum class GiftState {
        Open,
        /// Paid, and stored until the server is known to have taken it off its list.
        Paid,
        /// A request to take it off the server's list is on its way.
        Taking,
        /// Paid since the game started and taken off since: a list that was read before still holds it.
        Taken,
    };
    GiftState stateOf(const QString& giftId) const;

    Result<QList<GiftsPayload>> fetchListOf(const QString& account);
    void sieve(const PaidGifts& paidAtRequest, const QString& account, QList<GiftsPayload>& gifts);
    void forget(const QString& giftId);
    /// The server refused to take the gift, so the request took nothing.
    void keepRefundable(const QString& giftId, Chips chips);
    /// Another device of the account has taken a gift that was paid here too: its chips go back, at the
    /// home screen.
    Routine chargeAtHome(QString giftId, Chips chips);

    void post(const Gift& gift, Chips cost, int& dailyCount, const QString& sentText);
    void refund(Chips cost, int& dailyCount);
    void book(Chips change, int& dailyCount, int gifts);

    // What stateOf reads besides the stored entries.
    QSet<QString> credited_;
    QHash<QString, RoutineHandle> consuming_;
};
