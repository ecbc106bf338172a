#pragma once

#include "engine/Component.h"

/// Keeps the home screen connected to the game server, and closes its splash when the server has answered
/// or, with an offer to play offline, when it has not.
class HomeSceneController : public Component {
    Q_OBJECT

public:
    static inline QPointer<HomeSceneController> instance;

    explicit HomeSceneController(Component* parent);

private:
    void onStart() override;
    void GetSEtInfoStatus();

    Routine APIServerLoop();
    Routine LookUpAtEachConnection();
    Routine CheckSplashStatus() const;
    static Routine Send_Player_Info();
    static Routine CheckPlayerInfoSEt();
    static Routine ReconnectServer();

    /// Starts a connection unless one is open or under way.
    void reconnect();

    bool acknowledged_ = false;
    bool reconnecting_ = false;
};
