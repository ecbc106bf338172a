#pragma once

#include "core/profile/ShownProfile.h"
#include "engine/Component.h"

/// A panel of the home screen. It is hidden until it is displayed, and hiding it ends its routines.
class HomePanel : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    /// The player's figures, which a panel's head shows.
    EXPOSED(ShownProfile, profile)

public:
    explicit HomePanel(Component* parent) : Component(parent, Hidden) { profile = ShownProfile::instance; }

    virtual void Display() { show(); }
    /// Closes it audibly, as the back key does. Its own close button uses the silent `hide`.
    Q_INVOKABLE virtual void Hide();
};
