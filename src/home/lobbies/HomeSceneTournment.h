#pragma once

#include "home/lobbies/OnlineLobby.h"

namespace ZoResponse {
struct SuccessMsgResponse;
}

/// A tournament tier as the panel shows it.
struct TierCard {
    Q_GADGET
    FIELD(QString, title)
    FIELD(QString, amountText)
    FIELD(bool, locked)
};

/// Offers the three tournament tables, each to players whose balance reaches its amount.
class HomeSceneTournment : public OnlineLobby {
    Q_OBJECT
    QML_VIEW_STATE

    ROWS(TierCard, tiers)

public:
    using OnlineLobby::OnlineLobby;

    void InatializeTournment();
    void Display() override;
    Q_INVOKABLE void OnTourmentBtnClick(int tableno);

private:
    static constexpr int kNoTier = -1;

    void onStart() override { startRoutine(ConnectionLoop()); }

    static Routine ConnectionLoop();
    void SetTournmentlockSprite();
    void onJoinTournment(const ZoResponse::SuccessMsgResponse& reply);

    /// The tier of the join in progress.
    int JoinNo = kNoTier;
};
