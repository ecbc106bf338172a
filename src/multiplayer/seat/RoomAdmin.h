#pragma once

#include <QString>

/// Who runs a private room: its creator, whose seat wears the admin tag and who may invite and remove
/// players.
namespace RoomAdmin {

/// Whether the local player created the room of that name, as this device saw it do, or as a server that
/// names a room after its creator's social id says.
bool isLocalPlayer(const QString& roomName);

} // namespace RoomAdmin
