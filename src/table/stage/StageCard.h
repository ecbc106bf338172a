#pragma once

#include "engine/Component.h"
#include "table/rules/Cards.h"
#include "table/stage/Prop.h"

/// One of the six cards of a 3D table: it slides out of the shoe, turns over and is swept away.
class StageCard : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(Prop, body)
    OBSERVABLE(float, size, 1)
    OBSERVABLE(bool, onTable)
    /// The card whose face it bears. It stays when the card is collected.
    OBSERVABLE(QString, face)
    /// It lies face up: its turn is over.
    OBSERVABLE(bool, faceUp)

public:
    static constexpr double kTurnSeconds = 0.22;

    StageCard(Component* parent, CardSlot slot) : Component(parent), slot_(slot) {}

    /// Brings the card face down to its place, where it arrives after `duration`.
    void draw(double duration);
    /// Turns it face up, as that card. The turn ends when it lies face up.
    RoutineHandle SetMaterialForCard(const CardCode& card);
    /// Starts it towards the discards, where it would arrive after `duration`.
    void sweep(double duration);
    void remove();

private:
    Routine slideOut(double duration);
    RoutineHandle play(Routine motion);
    void lean(float degrees);

    CardSlot slot_;
};
