#pragma once

#include "core/HomePanel.h"
#include "rewards/prizes/LevelPrizeTable.h"

#include <QStringList>

/// The bonus slot: one pull of the lever for each opening, which pays the row that the reel stops on.
class HomeSceneBouns : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE
    Q_PROPERTY(int paidRow READ paidRow CONSTANT FINAL)

    OBSERVABLE(bool, canRoll)
    /// From 0, upright, to 1, all the way down.
    OBSERVABLE(double, leverPull)
    OBSERVABLE(QStringList, reelRows)
    /// How many rows the reel has moved up.
    OBSERVABLE(double, reelPosition)
    OBSERVABLE(bool, won)

public:
    using HomePanel::HomePanel;

    /// The row on the pay line while the reel is at rest.
    static constexpr int paidRow() { return 2; }

    void Display() override;
    Q_INVOKABLE void OnUIButtonClick(const QString& name);

private:
    static const LevelPrizeTable::BonusList& GetBounsArray();

    void onHidden() override;

    Routine BounsPlayProcess();
    Routine pullLever();
    Routine rollReel();
    void land();
    void showOnReel(int firstRow, const QList<Chips>& values);
    void pay(Chips prize);
};
