#pragma once

#include "platform/StoredSettings.h"

/// The stored form of the profile: its keys, their text forms and their defaults.
namespace ProfileKeys {

/// Fills every stored field of LocalPlayer.
void read(const StoredSettings& settings);

/// The live profile as a save would store it.
StoredSettings::Entries entries();

} // namespace ProfileKeys
