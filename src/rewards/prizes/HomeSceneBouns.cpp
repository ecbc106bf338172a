#include "rewards/prizes/HomeSceneBouns.h"

#include "core/HomeLink.h"
#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "rewards/ChipTexts.h"
#include "rewards/prizes/TimedPrize.h"

namespace {

constexpr std::array kLeverPoses{0.0, 0.45, 0.85, 1.0, 0.5, 0.0};
constexpr double kLeverPoseSeconds = 0.1;

constexpr int kReelRows = 100;
constexpr int kLandingRows = 8;

// In the reel's own units, of which a row is 164 high.
constexpr double kReelSpeed = 1'400;
constexpr double kReelTravel = 4'100;
constexpr int kRowsTravelled = 25;

QList<Chips> drawValues(const LevelPrizeTable::BonusList& list, int count)
{
    QList<Chips> values(count);
    for (Chips& value : values)
        value = LevelPrizeTable::drawBonus(list);
    return values;
}

} // namespace

void HomeSceneBouns::Display()
{
    if (isActive())
        return;
    canRoll = true;
    won = false;
    leverPull = 0;
    reelPosition = 0;
    reelRows = QStringList(kReelRows);
    showOnReel(0, drawValues(GetBounsArray(), kReelRows));
    show();
}

void HomeSceneBouns::OnUIButtonClick(const QString& name)
{
    playButtonClick();
    if (name == "bouns" && canRoll)
        startRoutine(BounsPlayProcess());
    else if (name == "back")
        Hide();
}

const LevelPrizeTable::BonusList& HomeSceneBouns::GetBounsArray()
{
    return LevelPrizeTable::bonusList(LocalPlayer::storedLevel());
}

Routine HomeSceneBouns::BounsPlayProcess()
{
    canRoll = false;
    co_await pullLever();
    co_await rollReel();
    land();
    co_await realSeconds(3);
    Hide();
}

void HomeSceneBouns::land()
{
    // The prize is drawn only as the reel stops, and paid in the same step: until then the reel shows only
    // the rows of the opening, so a player who closes the slot during the roll has seen nothing of it.
    const QList<Chips> landing = drawValues(GetBounsArray(), kLandingRows);
    showOnReel(0, landing);
    reelPosition = 0;
    pay(landing[paidRow()]);
}

Routine HomeSceneBouns::pullLever()
{
    for (const double pose : kLeverPoses) {
        leverPull = pose;
        co_await seconds(kLeverPoseSeconds);
    }
}

Routine HomeSceneBouns::rollReel()
{
    const std::function<void(double)> move = [this](double share) { reelPosition = share * kRowsTravelled; };
    GeneralFX::instance->PlayClip("bonus");
    co_await tween(kReelTravel / kReelSpeed, move);
    GeneralFX::instance->StopClip("bonus");
}

void HomeSceneBouns::showOnReel(int firstRow, const QList<Chips>& values)
{
    QStringList rows = reelRows;
    std::ranges::transform(values, rows.begin() + firstRow, prizeLabel);
    reelRows = rows;
}

void HomeSceneBouns::pay(Chips prize)
{
    // One save holds both, so a crash cannot keep the stamp and lose the prize.
    LocalPlayer::_lastBouns = TimedPrize::stampNow();
    LocalPlayer::payAndStore(prize);

    won = true;
    GeneralFX::instance->ShowToast("You won " + prizeLabel(prize), 2.5);
    HomeLink::get().updateUI();
}

void HomeSceneBouns::onHidden()
{
    GeneralFX::instance->StopClip("bonus");
}
