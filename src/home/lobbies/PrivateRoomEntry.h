#pragma once

#include "engine/Routine.h"

class LoadingScreenbar;
namespace ZoResponse {
struct SuccessMsgResponse;
}

/// What the two ways into a private room share.
namespace PrivateRoomEntry {

/// Whether the server can be asked; tells the player if not.
bool isConnected();

void requestRoom(int roomIndex);

/// Notes the room that a create reply names as this player's own.
void noteCreated(const ZoResponse::SuccessMsgResponse& reply);

/// Gives up after 30 s if the loading screen is still up, and then also calls `onGiveUp`. The room is
/// left at once: the server takes requests in turn, so its reply may yet seat the player, and a reply
/// that comes too late is not followed into the room.
Routine CheckLoadingScreen(LoadingScreenbar& screen, std::function<void()> onGiveUp);

Routine LoadScene();

} // namespace PrivateRoomEntry
