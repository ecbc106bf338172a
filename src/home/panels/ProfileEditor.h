#pragma once

#include "core/profile/ShownProfile.h"
#include "engine/Component.h"

/// Lets the player choose a name and a picture. The profile changes only when they are saved.
class ProfileEditor : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    /// For the name as it is now, and for the social picture.
    EXPOSED(ShownProfile, profile)
    /// The picture chosen so far, in the terms of LocalPlayer::_avatarindex.
    OBSERVABLE(int, AvatarIndex)
    /// The cell that bears the mark. It runs ahead of the choice while a login is awaited.
    OBSERVABLE(int, selectedCell)

public:
    /// The cells that follow those of the five built-in avatars.
    enum Cell { NoPictureCell = 5, SocialCell };
    Q_ENUM(Cell)

    explicit ProfileEditor(Component* parent);

    Q_INVOKABLE void onEditBoxDIsplay();
    Q_INVOKABLE void onAvatarClick(int cell);
    Q_INVOKABLE void SaveEditChanges(const QString& name);
    Q_INVOKABLE void HideEditBox();

signals:
    void saved();

private:
    Routine FacbookLoginInStats();
};
