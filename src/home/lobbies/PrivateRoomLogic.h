#pragma once

#include "home/lobbies/OnlineLobby.h"

namespace ZoResponse {
struct SuccessMsgResponse;
}

/// The private-room panel: create a room and share its code, or join one by its code.
class PrivateRoomLogic : public OnlineLobby {
    Q_OBJECT
    QML_VIEW_STATE

public:
    enum Page { Selection, Creating, CodeEntry, CodeShare };
    Q_ENUM(Page)

    OBSERVABLE(Page, page, Selection)
    OBSERVABLE(QString, CodeSharetext)

public:
    using OnlineLobby::OnlineLobby;

    void OnDisplayPrivatePanel();

    Q_INVOKABLE void onCreateBtnClick();
    Q_INVOKABLE void OnCodeShareClick();
    Q_INVOKABLE void onPalyClick();
    Q_INVOKABLE void onJoinRoomBtnClick();
    Q_INVOKABLE void OnJoinClick(const QString& code);
    Q_INVOKABLE void Onback();

private:
    void awaitReply();
    /// Whether the reply is to this panel's request and accepts it; shows a refusal.
    bool isAccepted(const ZoResponse::SuccessMsgResponse& reply, Page askedFrom);
    void onPrivateRoom(const ZoResponse::SuccessMsgResponse& reply);
    void onPrivateRoomJoin(const ZoResponse::SuccessMsgResponse& reply);
    void enterRoom();

    bool awaitsReply_ = false;
    RoutineHandle timeOut_;
};
