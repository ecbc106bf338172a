/*
 * Frames a round and a visit, leaving the deal itself to the deriving class. The first round only
 * opens betting, while later ones reset the table and the seat beforehand. Leaving goes through a
 * dialog, and nothing is paid or closed until the player agrees.
 */
#include "table/offline/OfflineDriver.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/web/CoreWebAPI.h"

OfflineDriver::OfflineDriver(Component* parent, BettingTable& table, TableSeat& seat)
    : Component(parent), table_(table), seat_(seat)
{
}

void OfflineDriver::onStart()
{
    ++LocalPlayer::gameplayerofflineno;
    table_.SetValidChips({TAV_GameVar::SingleplayerChips});
    openBetting();
}

void OfflineDriver::openBetting()
{
    GeneralFX::instance->ShowToast("Round Started, Place bets on the table!", 3);
    table_.canPlaceBets = true;
}

void OfflineDriver::reopenBetting()
{
    table_.RestTable();
    seat_.ON_ROUND_STARTED();
    openBetting();
}

void OfflineDriver::announceClosing()
{
    // Only tells the player: canPlaceBets is not touched here, so the deal must already have
    // cleared it.
    GeneralFX::instance->ShowToast("Round Closed!", 3);
    seat_.UpdateLevelProgress();
}

bool OfflineDriver::onBack()
{
    // An open history takes the back press for itself, so asking to exit needs another press.
    if (table_.history.isActive())
        table_.history.Close();
    else
        goBack();
    return true;
}

void OfflineDriver::goBack()
{
    GeneralFX::instance->ShowDialog(
        "Are you sure you want to exit?", false, [this] { leave(); }, [] {});
}

void OfflineDriver::leave()
{
    seat_.payBeforeLeaving();
    // Has to precede the socket's teardown, because the 3D table still sends its "leave_room" from
    // here.
    onLeaving();
    startRoutine(CoreWebAPI::instance->UpdateUserSeesion());
    startRoutine(TAV_GameVar::DestroyCoreSocket());
}
