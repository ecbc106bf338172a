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

    /// Shows the profile as it is now. A picture that is already shown is not asked for again.
    void showFigures();
    /// The same, and asks for the picture again, so that one whose download failed is tried once more.
    void refresh();

private:
    void LoadProfilePicture();
};
