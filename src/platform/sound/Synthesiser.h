#pragma once

#include "platform/sound/Pcm.h"

struct SoundRecipe;

/// Renders a recipe. A clip ends in silence; a loop's last notes ring on into its beginning, so
/// it has no seam.
Pcm synthesise(const SoundRecipe& recipe);
