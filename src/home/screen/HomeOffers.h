#pragma once

#include "engine/Component.h"

/// The home screen's two offers: chips for a video, and inviting a friend.
class HomeOffers : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(QString, watchVideoText)

public:
    using Component::Component;

    void refresh();
    static void offerVideo();
    static Routine inviteFrnd();

private:
    static void WatchVideo();
};
