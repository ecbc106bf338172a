#pragma once

#include "platform/Platform.h"

/// The scenes that the lobbies lead to: the 3D tables, or in a build made for them the 2D ones.
namespace TableScenes {

inline QString offline()
{
    return Platform::get().config.use2DTables ? "OfflineScene2D" : "OfflineScene3D";
}

inline QString room()
{
    return Platform::get().config.use2DTables ? "MultiplayerScene2D" : "MultiplayerScene3D";
}

} // namespace TableScenes
