#pragma once

#include "engine/Chips.h"
#include "engine/Component.h"

#include <QSet>

struct Gift;
struct PlayerFriend;

/// Carries gifts to and from the server and keeps their accounts. It outlives the gift panel, so that
/// closing the panel neither loses a refund nor lets a gift be credited again.
class GiftCourier : public Component {
    Q_OBJECT

public:
    static inline QPointer<GiftCourier> instance;

    explicit GiftCourier(Component* parent);

    /// Takes the chips and counts the gift at once, and undoes both if the server does not accept it.
    void send(const PlayerFriend& receiver, Chips amount);
    void ask(const PlayerFriend& giver);

    /// Returns whether it paid: only a positive whole amount does, and only once for each gift.
    bool credit(const QString& giftId, const QString& amount);

    /// Takes a gift or a request off the server's list.
    RoutineHandle consume(const QString& giftId);
    bool isConsuming(const QString& giftId) const { return consuming_.value(giftId).isRunning(); }

signals:
    void balanceChanged();

private:
    void post(const Gift& gift, Chips cost, int& dailyCount, const QString& sentText);
    Routine refund(Chips cost, int* dailyCount);
    void book(Chips change, int& dailyCount, int gifts);

    QSet<QString> credited_;
    QHash<QString, RoutineHandle> consuming_;
};
