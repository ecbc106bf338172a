#pragma once

#include "engine/Chips.h"
#include "platform/StoredSettings.h"

/// The stored form of the profile: its keys, their text forms and their defaults.
namespace ProfileKeys {

/// Fills every stored field of LocalPlayer.
void read(const StoredSettings& settings);

/// The live profile in its stored form, with the balance given in place of the one shown.
StoredSettings::Entries entries(Chips balance);
/// The same with the balance shown.
StoredSettings::Entries entries();

} // namespace ProfileKeys
