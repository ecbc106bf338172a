#pragma once

#include "core/HomePanel.h"
#include "home/lobbies/TableCard.h"

/// Offers the six offline tables, one more for every ten levels.
class HomeSceneSingleplayerLobby : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

    ROWS(TableCard, tables)

public:
    using HomePanel::HomePanel;

    void Display() override;
    void Hide() override { hide(); }
    Q_INVOKABLE void JoinRoom(int roomIndex);

private:
    void checkAndSetTAblelock();
};
