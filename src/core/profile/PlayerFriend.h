#pragma once

#include <QString>

/// One of the player's friends on the social network.
struct PlayerFriend {
    QString friendName;
    QString friendFacebookID;

    bool operator==(const PlayerFriend&) const = default;
};
