#pragma once

#include "core/web/WebRecords.h"

/// The profile as it stands, in the form in which it is uploaded.
UserSession sessionOfLocalPlayer();
