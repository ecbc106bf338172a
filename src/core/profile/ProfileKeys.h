#pragma once

#include "core/profile/PaidGifts.h"
#include "engine/Chips.h"
#include "platform/StoredSettings.h"

#include <variant>

/// The stored form of the profile: its keys, their text forms and their defaults.
namespace ProfileKeys {

/// Where a stored field of LocalPlayer lives.
using Field = std::variant<QString*, bool*, int*, qint64*, float*, PaidGifts*>;

/// Every stored field, under its key.
QMap<QString, Field> fields();

/// Fills every stored field of LocalPlayer.
void read(const StoredSettings& settings);

/// The live profile in its stored form, with the balance given in place of the one shown.
StoredSettings::Entries entries(Chips balance);
/// The same with the balance shown.
StoredSettings::Entries entries();

} // namespace ProfileKeys
