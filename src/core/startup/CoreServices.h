#pragma once

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/ShownProfile.h"
#include "core/services/CoreAdmob.h"
#include "core/services/CoreFaceBook.h"
#include "core/services/DelayAdShowHandler.h"
#include "core/services/NotificationManagerAndroid.h"
#include "core/services/PictureLoader.h"
#include "core/services/SigninSampleScript.h"
#include "core/services/StarRatingManager.h"
#include "core/services/TextToSpeech.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "platform/standin/StandInSheet.h"

/// The services that survive scene changes, in the order in which they start.
class CoreServices : public Component {
public:
    static inline QPointer<CoreServices> instance;

    explicit CoreServices(Component* parent) : Component(parent) { instance = this; }

    /// First, so that every save shows what it stores.
    ShownProfile shownProfile{this};
    CoreSocket socket{this};
    CoreWebAPI web{this};
    GeneralFX fx{this};
    StandInSheet standInSheet{this};
    TextToSpeech speech{this};
    PictureLoader pictures{this};
    CoreFaceBook facebook{this};
    SigninSampleScript google{this};
    StarRatingManager review{this};

    /// Holds back the services below until the start-up has loaded the profile.
    Component MainController{this, Hidden};
    NotificationManagerAndroid reminders{&MainController};
    CoreAdmob adverts{&MainController};
    DelayAdShowHandler advertPacing{&MainController};

private:
    /// The one store of a pause, since a paused game may be ended without a quit, and the one store of a
    /// quit. Being the oldest component, this hears of either after every other: by then each seat, lobby
    /// or bot has put into the profile what it adds in its own onPause, and stored nothing, and the holder
    /// of the balance says what it leaves. The reward records are written with it. At a quit the socket
    /// has dropped its connection first, which changes nothing that is stored.
    void onPause() override { LocalPlayer::storeWithRewards(); }
    void onQuit() override { LocalPlayer::storeWithRewards(); }
};
