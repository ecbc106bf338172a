/*
 * Makes up bots and their bets from random draws and keeps no state: the caller passes in a bot's
 * stakes so far, which decide how it goes on.
 */
#include "devserver/play/Bots.h"

#include "engine/Random.h"

namespace {

/// The game has a picture and a name for each.
constexpr int kBots = 12;
constexpr int kAvatars = 5;
/// Far above the ids of accounts.
constexpr qint64 kFirstBotId = 9'000'000'000;

bool oneIn(int chances)
{
    return Random::range(0, chances) == 0;
}

} // namespace

ZoResponse::ServerPlayer Bots::draw(Chips limit)
{
    // The same bot can come up twice, so a caller that needs distinct ones has to compare tokens.
    const int number = Random::range(0, kBots);
    const QString id = QString::number(kFirstBotId + number);
    // From 3 to just under 12 times the limit: at a limit of 5,000, from 15,000 to almost 60,000.
    return {.server_id = id,
            .token = id,
            .balance = limit / 100 * Random::range(300, 1200),
            .name = "<BACCARAT_BOT>" + QString::number(number),
            .level = Random::range(2, 40),
            .id = id,
            .avatar_id = number % kAvatars};
}

std::optional<LineAmount> Bots::nextBet(const BetMap& stakes, const QList<Chips>& chips)
{
    if (!oneIn(stakes.isEmpty() ? 3 : 10))
        return std::nullopt;
    // One of the first three chips, so the list must have at least three.
    const Chips chip = chips[Random::range(0, 3)];
    if (stakes.isEmpty())
        return LineAmount{oneIn(2) ? BetLine::Player : BetLine::Banker, chip};
    if (oneIn(2))
        return LineAmount{stakes.begin()->line, chip};
    constexpr std::array sideBets{BetLine::Tie, BetLine::PlayerPair, BetLine::BankerPair, BetLine::Quick};
    return LineAmount{sideBets[Random::range(0, std::ssize(sideBets))], chips.first()};
}

Bots::Statistics Bots::statistics()
{
    return {{}, "14", "86", "1240", "2480000", "2306400", "93", "17", "3", "128"};
}
