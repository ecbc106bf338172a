/*
 * Keeps TotalBets in step with a server that confirms a bet by echoing it and refuses one by
 * silence. Requests wait in unechoed_ until they are echoed, overtaken by the echo of a later one,
 * too old, or dropped by a new round. Overtaken and late ones leave the total through writeOff.
 */
#include "multiplayer/RoomTable.h"

#include "core/socket/CoreSocket.h"
#include "engine/GameTime.h"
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

void RoomTable::startRound()
{
    unechoed_.clear();
    RestTable();
}

void RoomTable::betEchoed(BetLine line, Chips amount)
{
    const auto echoed = std::ranges::find_if(
        unechoed_, [&](const SentBet& bet) { return bet.line == line && bet.amount == amount; });
    if (echoed == unechoed_.end()) {
        // Written off too early: it counts again now that it is staked.
        TotalBets = saturatingAdd(TotalBets, amount);
        return;
    }
    // The server takes requests in turn, so any sent before this one was refused.
    const qsizetype refused = echoed - unechoed_.begin();
    // The match goes first, so that writeOff takes only the older requests. With 100, 500 and 200
    // waiting, an echo of the 200 gives refused = 2: the 200 stays in TotalBets and 600 comes off.
    unechoed_.removeAt(refused);
    writeOff(refused);
}

void RoomTable::onFrame(double /*dt*/)
{
    const double now = GameTime::realElapsed();
    qsizetype late = 0;
    // Requests are appended as they are sent, so the first one younger than kEchoSeconds ends the
    // search.
    while (late < unechoed_.size() && now - unechoed_[late].sentAt >= kEchoSeconds)
        ++late;
    writeOff(late);
}

void RoomTable::writeOff(qsizetype count)
{
    for (const SentBet& bet : unechoed_.first(count))
        TotalBets = std::max<Chips>(TotalBets - bet.amount, 0);
    unechoed_.remove(0, count);
}

void RoomTable::requestBet(BetLine line, Chips amount)
{
    unechoed_.append({line, amount, GameTime::realElapsed()});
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
