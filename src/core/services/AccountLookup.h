#pragma once

#include "engine/Component.h"

/// Asks the server for the account of an identity. A known account replaces the player's progress,
/// whole or not at all; an unknown identity is named on the profile's record and earns the link bonus once
/// the server has accepted that. Either answer tells which record is the account's; until one comes, and
/// the naming is accepted, the lookup stays due.
namespace AccountLookup {

/// Starts the lookup of the held account while it is due and the player is logged in. One already under
/// way for the same account is left to end, unless `afresh`, which replaces it: it may never be answered.
void askIfDue(Component& owner, bool afresh = false);

Routine CheckServerHasFBID();
Routine CheckServerHasGoogleId();
Routine CheckServerHasAppleId();

} // namespace AccountLookup
