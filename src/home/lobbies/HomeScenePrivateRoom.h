#pragma once

#include "core/feedback/Popup.h"
#include "core/startup/LoadingScreenbar.h"

namespace ZoResponse {
struct RoomInviteResponse;
struct SuccessMsgResponse;
} // namespace ZoResponse

/// The ways into a private room that need no code: opening one for friends, and accepting an invitation.
class HomeScenePrivateRoom : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(LoadingScreenbar, LoadingScreen)

public:
    using Component::Component;

    Q_INVOKABLE void OnUIButtonClick(const QString& btnName);

private:
    void onStart() override;

    void onInvitePrivateRoom(const ZoResponse::RoomInviteResponse& invitation);
    void acceptInvitation(const QString& roomName);
    void awaitReply();
    void onPrivateRoom(const ZoResponse::SuccessMsgResponse& reply);
    void onCreated(const ZoResponse::SuccessMsgResponse& reply);

    bool awaitsReply_ = false;
    RoutineHandle timeOut_;
    /// One invitation is asked about at a time; those that come while it is open are let pass.
    PopupHandle invitation_;
};
