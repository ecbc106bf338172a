#pragma once

#include "engine/Component.h"
#include "table/rules/TableChips.h"

#include <QStringList>

/// The four chips under the player's thumb: their values, which one is chosen, and on which side
/// of the screen they lie.
class ChipRack : public Component {
    Q_OBJECT
    QML_VIEW_STATE
    Q_PROPERTY(QStringList chipNames READ chipNames CONSTANT)

    /// The values as labels, low to top.
    OBSERVABLE(QStringList, chipTexts)
    /// The chip last chosen, 0 to 3.
    OBSERVABLE(int, selectedChipIndex)
    /// Undo mode: until a chip is chosen again, a tap on a spot takes its stake back.
    OBSERVABLE(bool, UndoSet)
    /// The layout, 0 or 1.
    OBSERVABLE(int, switchmode)

public:
    explicit ChipRack(Component* parent);

    /// The names of the chips' controls, low to top.
    static QStringList chipNames() { return {"chipLow", "chipMid", "chipHigh", "chip777"}; }

    const TableChips& chips() const { return chips_; }
    void setChips(const TableChips& chips);

    Chips selectedChipValue() const;
    QString PreviousSelectedChip() const;
    /// Does nothing unless the name is a chip's.
    void select(const QString& name);

    Q_INVOKABLE void SwitchUI();

private:
    TableChips chips_;
};
