#pragma once

#include "core/web/WebRecords.h"

#include "engine/Chips.h"

/// The profile as it stands, in the form in which it is uploaded, with `unpaid` chips more on the record
/// than in the profile.
UserSession sessionOfLocalPlayer(Chips unpaid = 0);
