#pragma once

#include "core/feedback/Popup.h"

/// Asks the player to rate the game in the app store.
class RatingPop : public Popup {
    Q_OBJECT
    QML_VIEW_STATE

    /// Only shown; the choice is neither stored nor sent.
    OBSERVABLE(int, litIcons)

public:
    using Popup::Popup;

    Q_INVOKABLE void onYesClick();
    Q_INVOKABLE void onNoClick();
    Q_INVOKABLE void onDontAskAgain();
    Q_INVOKABLE void onEmojiClick(int EmojiIndex);

private:
    /// The back key says no.
    bool onBack() override;
};
