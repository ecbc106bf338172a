#include "multiplayer/RoomTable.h"

#include "core/socket/CoreSocket.h"
#include "platform/Log.h"

void RoomTable::cover()
{
    if (std::exchange(loading_, true))
        return;
    // It may still be on its way out.
    loadingScreen.hide();
    loadingScreen.show();
}

void RoomTable::uncover()
{
    ++roundsSeen_;
    if (std::exchange(loading_, false))
        loadingScreen.CloseLoading();
}

void RoomTable::requestBet(BetLine line, Chips amount)
{
    CoreSocket::Send(ZoRequest::BaccaratBet{.bet_name = betLineName(line), .bet_value = amount});
    platformLog("bet  called :" + betLineName(line));
}

void RoomTable::requestClear(BetLine line)
{
    CoreSocket::Send(ZoRequest::BaccaratClearBet{.bet_name = betLineName(line)});
    platformLog("Bet all called");
}

void RoomTable::requestClearAll()
{
    CoreSocket::Send(ZoRequest::BaccaratClearAllBet{});
}
