#pragma once

#include "core/HomePanel.h"
#include "core/feedback/Popup.h"
#include "core/startup/LoadingScreenbar.h"

/// What the ways into an online room share: a loading screen and their words for what can go wrong.
class OnlineLobby : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

    CHILD(LoadingScreenbar, LoadingScreen)

public:
    using HomePanel::HomePanel;

    void Hide() override;

    /// Unless the socket is open, offers to reconnect and returns false.
    static bool passSocket();
    /// Queues the player record, which leaves once the socket is open.
    static void queuePlayerRecord();
    static void reportTimeOut();
    /// Leaves a room that the server has seated the player in, but that is not going to be entered, so
    /// that no seat stays taken with nobody at the table.
    static void leaveRoomNotEntered();

protected:
    void onHidden() override { LoadingScreen.hide(); }

    static bool passNetwork();
    /// Gives up on the loading screen after so long, unless another join has begun to wait since then.
    void watchLoading(double patienceSeconds);
    void loadRoom();
    /// The server's reason for refusing a join, unless its last one is still open: it may send many.
    void showRefusal(const QString& message);

private:
    /// No reply ends it: only the change of scene does, or hiding the lobby.
    Routine CheckLoadingScreen(double patienceSeconds);

    RoutineHandle timeOut_;
    PopupHandle refusal_;
};
