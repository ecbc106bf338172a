#pragma once

#include "table/common/BettingTable.h"
#include "table/stage/HandTotals.h"
#include "table/stage/StageCamera.h"
#include "table/stage/StageCard.h"
#include "table/stage/dealer/animationController.h"

/// What both 3D tables show of a round: the camera's views, the dealer, the cards and their totals.
class TablePresentation : public Component {
    Q_OBJECT
    QML_VIEW_STATE
    Q_PROPERTY(QVariant cards READ cards CONSTANT FINAL)
    /// The six slots, each a card code while it lies face up and otherwise empty.
    Q_PROPERTY(QStringList faceUpCards READ faceUpCards NOTIFY faceUpCardsChanged FINAL)

    EXPOSED(BettingTable, table)
    CHILD(StageCamera, camera)
    CHILD(StageDealer, dealer)
    CHILD(animationController, gestures)
    CHILD(HandTotals, totals)
    /// Which of the six tables it is; see TableLook.
    OBSERVABLE(int, tableLook)
    /// Whether the better hand is marked.
    OBSERVABLE(bool, WinLoosePB)

public:
    TablePresentation(Component* parent, BettingTable& bettingTable);

    Routine SwitchCamersView(CameraViews view) { return camera.SwitchCamersView(view); }
    /// Toggles between the bet view and the dealer's view while bets are open.
    Q_INVOKABLE void DoneBetting();

    /// Deals and turns the cards one by one, and ends when the last has been seen.
    Routine PlayCardAnimation(RoundCards cards);
    void ON_CARD_COLLECT();

    QVariant cards() const { return QVariant::fromValue(QObjectList(cards_.begin(), cards_.end())); }
    QStringList faceUpCards() const;

signals:
    void faceUpCardsChanged();

protected:
    void onStart() override;

private:
    void Loadtable();
    void LoadDealer();

    Routine ViewChanging();
    /// Lays the card down and starts turning it.
    Routine dealCard(CardSlot slot, CardCode card);
    /// Counts the cards of that stage once the last one dealt lies face up.
    Routine count(HandTotals::Stage stage, RoundCards cards);
    void announce(const QString& call);
    Routine collectCards();

    QList<StageCard*> cards_;
    RoutineHandle viewToggle_;
    RoutineHandle collecting_;
    RoutineHandle lastTurn_;
};
