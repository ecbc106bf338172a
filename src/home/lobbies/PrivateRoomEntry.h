#pragma once

#include "engine/Routine.h"

class LoadingScreenbar;

/// What the two ways into a private room share.
namespace PrivateRoomEntry {

/// Whether the server can be asked; tells the player if not.
bool isConnected();

void requestRoom(int roomIndex);

/// Gives up after 30 s if the loading screen is still up, and then also calls `onGiveUp`.
Routine CheckLoadingScreen(LoadingScreenbar& screen, std::function<void()> onGiveUp);

Routine LoadScene();

} // namespace PrivateRoomEntry
