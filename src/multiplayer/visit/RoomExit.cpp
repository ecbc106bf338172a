#include "multiplayer/visit/RoomExit.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/services/TextToSpeech.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "multiplayer/seat/RoomSeats.h"

RoomExit::RoomExit(Component* parent, const RoomSeats& seats, const RoomRules& rules)
    : Component(parent), seats_(seats), rules_(rules)
{
}

ExitDialog& RoomExit::showLoss(const LossNotice& notice)
{
    // Decided winnings are the player's however the room is lost: they are in the balance under the
    // notice, which names only what its OK gives back.
    seats_.local().payAsDecided();
    ExitDialog& dialog = GeneralFX::instance->ShowNonDestroyDialog(
        lossText(notice), [this, notice] { refundAndLeave(notice.request); });
    lossNotices_.append({&dialog, notice});
    return dialog;
}

void RoomExit::onFrame(double /*dt*/)
{
    // The room may play on under a notice, as when only the device's network is away, and settle the
    // stakes that it names: it names what its OK gives back.
    lossNotices_.removeIf([](const OpenNotice& open) { return !open.dialog || !open.dialog->isActive(); });
    for (const OpenNotice& open : std::as_const(lossNotices_))
        open.dialog->message = lossText(open.notice);
}

QString RoomExit::lossText(const LossNotice& notice) const
{
    return QString(notice.text).replace("{0}", QString::number(seats_.local().owedToLocalPlayer()));
}

void RoomExit::refundAndLeave(const char* request)
{
    if (leaving_)
        return;
    // The room runs on for a moment, and must not pay the same chips again.
    LocalPlayer::addToBalance(seats_.local().settleAccount());
    LocalPlayer::SaveLocalPlayer();
    leave(request);
}

void RoomExit::askToLeave()
{
    const auto yes = [this] {
        TextToSpeech::instance->StopAudio();
        leave(kLeaveRoomTerminate);
        // After leave, so that the upload carries the winnings that it pays.
        CoreWebAPI::instance->startRoutine(CoreWebAPI::instance->UpdateUserSeesion());
    };
    GeneralFX::instance->ShowDialog("Are you sure you want to exit?", false, yes, [] {});
}

void RoomExit::leaveForStore()
{
    TAV_GameVar::LoadStore = true;
    TextToSpeech::instance->StopAudio();
    leave(rules_.storeRequest);
}

void RoomExit::leave(const char* request)
{
    if (std::exchange(leaving_, true))
        return;
    // Whichever way the player goes, the winnings that the cards have decided are theirs. A lost room has
    // closed the account, and has paid them with what it owed.
    seats_.local().payBeforeLeaving();
    // A room is its creator's for that visit alone: a later room of the same code is someone else's.
    TAV_GameVar::createdPrivateRoom.clear();
    if (request)
        CoreSocket::Send(ZoRequest::DynamicRequest{request});
    startRoutine(TAV_GameVar::DestroyCoreSocket());
}
