#pragma once

#include "table/stage/dealer/StageDealer.h"

/// Turns what happens on the table into the dealer's gestures. Each has a short trigger name, and is
/// followed after a pause by the trigger "0", which sends the dealer back to rest.
class animationController : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    enum CardGesture { FirstFourCards = 1, BankersThirdCard, PlayersThirdCard, CollectCards };

    /// Until this is called, gestures do nothing.
    void setOneDealerActive(StageDealer& delear);

    void CardAnimation(int type);
    /// For chips that move between two of the table's places.
    void WinLooseAnim(const QString& from, const QString& to);

private:
    Routine perform(QString trigger, Gesture gesture, double pause);

    QPointer<StageDealer> dealerAnim;
};
