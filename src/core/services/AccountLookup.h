#pragma once

#include "engine/Routine.h"

/// Asks the server for the account of an identity. A known account replaces the player's progress,
/// whole or not at all; an unknown identity earns the link bonus.
namespace AccountLookup {

Routine CheckServerHasFBID();
Routine CheckServerHasGoogleId();
Routine CheckServerHasAppleId();

} // namespace AccountLookup
