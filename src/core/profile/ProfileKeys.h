#pragma once

#include "platform/StoredSettings.h"

#include <variant>

/// The stored form of the profile: its keys, their text forms and their defaults.
namespace ProfileKeys {

/// Where a stored field of LocalPlayer lives.
using Field = std::variant<QString*, bool*, int*, qint64*, float*>;

/// Every stored field, under its key.
QMap<QString, Field> fields();

/// Fills every stored field of LocalPlayer.
void read(const StoredSettings& settings);

/// The live profile as a save would store it.
StoredSettings::Entries entries();

} // namespace ProfileKeys
