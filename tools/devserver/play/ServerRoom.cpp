/*
 * Runs one table: who sits at it, what they stake, and the endless routine that opens betting,
 * deals, waits and pays. Requests from visitors change the seats between the routine's steps, and
 * `canBet_` tells them whether stakes may still change. What happens is broadcast to the people
 * seated, while bots fill places and bet through the same checks. The routine starts when a table
 * is first shown and stops when the last person is unseated.
 */
#include "devserver/play/ServerRoom.h"

#include "devserver/play/Bots.h"
#include "devserver/play/Pace.h"
#include "devserver/play/Visitor.h"

namespace {

/// The lobby calls a room of four full, so bots keep it at three.
constexpr qsizetype kCompany = 3;
constexpr int kDeckDesigns = 4;

} // namespace

ServerRoom::ServerRoom(Component* parent, Setup setup) : Component(parent), setup(std::move(setup))
{
    fillWithBots(kCompany - 1);
}

void ServerRoom::broadcast(std::initializer_list<const char*> types, const auto& record) const
{
    for (const ServerSeat& seat : seats_) {
        for (const char* type : types) {
            if (!seat.isBot())
                seat.visitor->send(type, record);
        }
    }
}

ZoResponse::Room ServerRoom::summary() const
{
    return {setup.name, setup.chips.first(), setup.limit, kSeatCount, std::ssize(seats_)};
}

// Bots are left out here but counted in `summary`, so a table can have all its seats taken and
// still not be full for a person.
qsizetype ServerRoom::people() const
{
    return std::ranges::count(seats_, false, &ServerSeat::isBot);
}

bool ServerRoom::isAdmin(const Visitor& visitor)
{
    return seatOf(visitor).token() == setup.admin;
}

// The visitor must be seated here: the result of the search is dereferenced without a check.
ServerSeat& ServerRoom::seatOf(const Visitor& visitor)
{
    return *std::ranges::find(seats_, &visitor, &ServerSeat::visitor);
}

void ServerRoom::join(Visitor& visitor)
{
    // Seats are matched by token, so an account that connects twice gives up its older seat.
    expel(visitor.player.token);
    // With every seat taken, one bot makes way; people are never unseated by this.
    if (std::ssize(seats_) == kSeatCount)
        fillWithBots(kSeatCount - 1);
    seat(visitor.player, &visitor);
    // Set last, because expelling an older seat of this same visitor has just cleared it.
    visitor.room = this;
}

void ServerRoom::seat(const ZoResponse::ServerPlayer& player, Visitor* visitor)
{
    // Sent before the seat is added, so the newcomer gets no notice of their own arrival.
    broadcast({"player_joined"}, ZoResponse::PlayerJoined{{}, player});
    seats_.emplace_back(player, visitor);
}

void ServerRoom::leave(Visitor& visitor)
{
    unseat(seatOf(visitor).token());
}

void ServerRoom::expel(const QString& token)
{
    const auto seat = std::ranges::find(seats_, token, &ServerSeat::token);
    if (seat == seats_.end())
        return;
    // Told here, because `unseat` broadcasts only after the seat is gone and so no longer reaches
    // them.
    if (!seat->isBot()) {
        for (const char* type : {"player_left", "PLAYER_LEFT"})
            seat->visitor->send(type, ZoResponse::PlayerLeft{{}, token});
    }
    unseat(token);
}

void ServerRoom::unseat(const QString& token)
{
    // Copied first: `token` may refer to the string inside the seat that is about to be erased, as
    // it does when `leave` calls this.
    const ZoResponse::PlayerLeft departure{{}, token};
    const auto seat = std::ranges::find(seats_, token, &ServerSeat::token);
    const bool wasPerson = !seat->isBot();
    if (wasPerson)
        seat->visitor->room = nullptr;
    seats_.erase(seat);
    broadcast({"player_left", "PLAYER_LEFT"}, departure);

    // Without people the round is abandoned, stakes and all, and fresh bots wait for the next
    // visitor. Bots that leave don't get here, so the routine never stops itself when `openRound`
    // trims them.
    if (wasPerson && people() == 0) {
        rounds_.stop();
        canBet_ = false;
        seats_.clear();
        fillWithBots(kCompany - 1);
    }
}

void ServerRoom::closeDown()
{
    broadcast({"game_over"}, ZoResponse::ZoServerBaseResponse());
    for (const ServerSeat& seat : std::exchange(seats_, {}))
        seat.visitor->room = nullptr;
}

// Brings the table to this many occupants by adding or removing bots only. With two people and two
// bots, asking for three removes one bot; with four people, it removes nobody. A private room gets
// no bots.
void ServerRoom::fillWithBots(qsizetype occupants)
{
    while (std::ssize(seats_) > std::max(occupants, people()))
        unseat(std::ranges::find_if(seats_, &ServerSeat::isBot)->token());
    while (std::ssize(seats_) < occupants && setup.kind != Kind::Private) {
        const ZoResponse::ServerPlayer bot = Bots::draw(setup.limit);
        // A bot that already sits here is dropped and another drawn, since seats are told apart by
        // token.
        if (std::ranges::count(seats_, bot.token, &ServerSeat::token) == 0)
            seat(bot, nullptr);
    }
}

ZoResponse::TableInfo ServerRoom::tableInfo() const
{
    ZoResponse::TableInfo info;
    info.name = setup.name;
    info.min_bet = setup.chips.first();
    info.max_bet = setup.limit;
    info.chips = setup.chips;
    info.max_players = kSeatCount;
    info.active_players = std::ssize(seats_);
    // The remainder keeps the sign of the index, hence `qAbs`: 6 gives design 2, and -5 gives 1.
    info.card = QString::number(qAbs(setup.index % kDeckDesigns));
    info.can_bet = canBet_;
    info.is_private = setup.kind == Kind::Private;
    info.round_time = Pace::kBettingSeconds;
    return info;
}

void ServerRoom::showTable(Visitor& visitor)
{
    ZoResponse::TableInfo info = tableInfo();
    for (const ServerSeat& seat : seats_) {
        info.players.append(seat.player());
        // The three lists run in parallel: entry n of each describes the same stake.
        for (const auto& [line, amount] : seat.openStakes()) {
            info.bets_t.append(seat.token());
            info.bets_l.append(betLineName(line));
            info.bets_v.append(amount);
        }
    }
    visitor.send("table_info", info);
    // Only the first person to see the table starts the rounds; later ones join the round in
    // progress.
    if (!rounds_.isRunning())
        rounds_ = startRoutine(dealRounds());
}

void ServerRoom::adoptReport(const Visitor& visitor)
{
    ServerSeat& seat = seatOf(visitor);
    // Nothing is sent when the report changes nothing or chips are in play, though the seat takes
    // over the level even then.
    if (!seat.adopt(visitor.player.balance, visitor.player.level))
        return;
    // It lists nobody else, whose balance might be in the middle of a payout.
    ZoResponse::TableInfo update = tableInfo();
    update.token = seat.token().toLongLong();
    update.players = {seat.player()};
    broadcast({"table_update"}, update);
}

void ServerRoom::bet(const Visitor& visitor, const QString& spot, Chips amount)
{
    if (const auto line = betLineNamed(spot))
        stake(seatOf(visitor), *line, amount);
}

void ServerRoom::stake(ServerSeat& seat, BetLine line, Chips amount)
{
    // The limit holds for all of a seat's stakes together: at 5,000, with 4,500 staked, another
    // 1,000 is refused. The sum saturates, so a huge amount can't wrap round to pass. `stake`
    // comes last because it changes the seat.
    if (canBet_ && saturatingAdd(seat.totalBets(), amount) <= setup.limit && seat.stake(line, amount)) {
        broadcast({"player_bet", "BACCARAT_BET"},
                  ZoResponse::BaccaratBet{{.TOKEN = seat.token()}, seat.player(), betLineName(line), amount});
    }
}

void ServerRoom::clear(const Visitor& visitor, const QString& spot)
{
    ServerSeat& seat = seatOf(visitor);
    const auto line = betLineNamed(spot);
    // Clearing a spot without a stake takes nothing back, so it gets no echo, whereas `clearAll`
    // always echoes while betting is open.
    if (canBet_ && line && seat.takeBack(*line) > 0) {
        broadcast({"player_clear", "BACCARAT_CLEAR"},
                  ZoResponse::BaccaratClearBet{{.TOKEN = seat.token()}, seat.player(), spot});
    }
}

void ServerRoom::clearAll(const Visitor& visitor)
{
    if (!canBet_)
        return;
    ServerSeat& seat = seatOf(visitor);
    for (const BetLine line : kBetLines)
        seat.takeBack(line);
    broadcast({"player_clear_all", "BACCARAT_CLEAR_ALL"},
              ZoResponse::BaccaratClearAllBet{{.TOKEN = seat.token()}});
}

// Has no end of its own: it runs until `rounds_` is stopped.
Routine ServerRoom::dealRounds()
{
    co_await realSeconds(Pace::kBeforeFirstRound);
    for (;;) {
        openRound();
        // Counts 25 down to 0, so 26 clock messages go out. Betting closes before the 0 is sent,
        // and bets that bots try in that last second are refused by `stake`.
        for (int left = Pace::kBettingSeconds; left >= 0; --left) {
            canBet_ = left > 0;
            broadcast({"CLOCK"}, ZoResponse::ClockUpdate{{}, left, Pace::kBettingSeconds});
            co_await realSeconds(1);
            placeBotBets();
        }
        // The cards go out before this wait and the balances after it, so that no balance gives
        // the result away while the games still show it.
        co_await realSeconds(revealCards());
        payOut();
        broadcast({"COLLECT_CARD"}, ZoResponse::ZoServerResponse());
        co_await realSeconds(Pace::kToCollectCards);
    }
}

void ServerRoom::openRound()
{
    // Comes before the loop, so that bots who have just sat down start the round too.
    fillWithBots(kCompany);
    for (ServerSeat& seat : seats_)
        seat.startRound();
    broadcast({"round_started", "ROUND_STARTED"}, ZoResponse::ZoServerBaseResponse());
}

void ServerRoom::placeBotBets()
{
    for (ServerSeat& seat : seats_) {
        if (const auto bet = seat.isBot() ? Bots::nextBet(seat.openStakes(), setup.chips) : std::nullopt)
            stake(seat, bet->line, bet->amount);
    }
}

/// Returns how long the games need to show the result.
double ServerRoom::revealCards()
{
    // These windows do not overlap, so the six cards are a fair draw from the shuffled shoe.
    const RoundCards cards = shoe_.deal(kDrawWindows2D);
    // Every seat is settled before the cards are sent, because the length of the show depends on
    // all the settlements.
    std::vector<Settlement> settlements;
    settlements.reserve(seats_.size());
    for (ServerSeat& seat : seats_)
        settlements.push_back(seat.decide(cards));
    broadcast({"DICE_ROLLED"}, ZoResponse::RoundFinishedMark{{}, {cards.begin(), cards.end()}});
    return Pace::toShowResult(cards, settlements);
}

void ServerRoom::payOut()
{
    for (ServerSeat& seat : seats_) {
        // Paying also ends the time in which the seat ignores reported balances.
        seat.payAll();
        broadcast({"ROUND_BALANCE"}, ZoResponse::RoundBalance{{}, seat.token(), seat.balance()});
    }
}
