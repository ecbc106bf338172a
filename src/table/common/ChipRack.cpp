/*
 * Keeps the values of the chips and which of them is chosen. One index links names, values and
 * labels, so index 2 is "chipHigh" in all three and their order must stay the same.
 */
#include "table/common/ChipRack.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "platform/Log.h"

ChipRack::ChipRack(Component* parent) : Component(parent)
{
    setChips({});
    if (LocalPlayer::chipstackstate != 0)
        SwitchUI();
}

void ChipRack::setChips(const TableChips& chips)
{
    chips_ = chips;
    QStringList texts;
    for (const Chips value : chips.values)
        texts.append(SharedExtensions::ToKMB(value));
    chipTexts = texts;
}

Chips ChipRack::selectedChipValue() const
{
    return chips_.values[selectedChipIndex];
}

QString ChipRack::PreviousSelectedChip() const
{
    return chipNames().at(selectedChipIndex);
}

void ChipRack::select(const QString& name)
{
    // Any other name gives -1, which leaves undo mode on and the choice unchanged.
    if (const auto index = chipNames().indexOf(name); index >= 0) {
        selectedChipIndex = static_cast<int>(index);
        UndoSet = false;
    }
}

void ChipRack::SwitchUI()
{
    // Flips between 0 and 1 and keeps the result in the profile, where the constructor looks for
    // it.
    LocalPlayer::chipstackstate = 1 - switchmode;
    switchmode = LocalPlayer::chipstackstate;
    platformLog("switch mode :" + QString::number(LocalPlayer::chipstackstate));
}
