#pragma once

#include "engine/Component.h"

/// The local player's name, level, balance and picture, as they were when it was last refreshed.
class ProfileCard : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(QString, PlayerName)
    OBSERVABLE(QString, Playerlevel)
    OBSERVABLE(QString, PlayerBalance)
    /// From 0 to 1.
    OBSERVABLE(double, PlayerLevelProgress)

    // The picture: a built-in avatar, or the one of a social id, or the one at an address.
    OBSERVABLE(int, avatar, -1)
    OBSERVABLE(QString, socialId)
    OBSERVABLE(QString, pictureAddress)

public:
    using Component::Component;

    void refresh();

private:
    void LoadProfilePicture();
};
