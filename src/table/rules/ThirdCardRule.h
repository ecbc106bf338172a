#pragma once

#include "table/rules/Cards.h"

/// Takes six drawn cards and puts "no card" in the third slot of each hand that stands.
/// Applying it to its own result changes nothing.
RoundCards applyThirdCardRule(RoundCards drawn);
