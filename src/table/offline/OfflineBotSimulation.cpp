/*
 * Plays a bot that bets low chips, is settled on the same cards as the seats and keeps its own
 * money. Bets are paid for when placed and gathered in botchipinfo; settling empties that and
 * leaves the result in settlement_, from which collectWinnings() draws.
 */
#include "table/offline/OfflineBotSimulation.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "engine/Random.h"
#include "table/common/BettingTable.h"

namespace {

constexpr int kBetsInRound = 3;
constexpr Chips kGivesUpAt = 10;
constexpr double kChipSpeed = 1;
constexpr std::array kFavouriteSpots{BetLine::Player, BetLine::PlayerPair, BetLine::Tie};

} // namespace

OfflineBotSimulation::OfflineBotSimulation(Component* parent, BettingTable& table)
    : Component(parent), table_(table)
{
    setMoney(LocalPlayer::Money());
}

void OfflineBotSimulation::toggleNumberOfBets()
{
    for (int numberOfBets = kBetsInRound; numberOfBets > 0; --numberOfBets)
        PlacebotBets();
}

void OfflineBotSimulation::PlacebotBets()
{
    // Checked for each bet, so a round may end with fewer than three. With exactly 10 left the bot
    // stays out.
    if (table_.canPlaceBets && money > kGivesUpAt)
        Bets(kFavouriteSpots[Random::range(0, std::ssize(kFavouriteSpots))]);
}

void OfflineBotSimulation::Bets(BetLine line)
{
    const Chips chip = table_.chips().low();
    table_.felt.PlaceChipAtLine(seatPlace(homeSeat()), lineKey(line, spotSeat()), {}, kChipSpeed, chip);
    if (!botchipinfo.has(line))
        botchipinfo.add(line, chip);
    setMoney(saturatingSub(money, chip));
    storeMoney();
}

void OfflineBotSimulation::CalculateResultForCards(const RoundCards& cards, const std::vector<BetLine>& lit)
{
    // The exchange leaves the stakes empty for the next round.
    settlement_ = settle(cards, std::exchange(botchipinfo, {}));
    // Replaces the calculated winnings by one low chip for each winning spot, whatever its odds:
    // with a low chip of 100, two wins pay 200.
    for (const LineAmount& win : std::exchange(settlement_.winningBets, {}))
        settlement_.winningBets.add(win.line, table_.chips().low());

    for (const BetLine line : lit) {
        // The favourite spots include neither banker spot, so those are not lit for the bot.
        if (line != BetLine::Banker && line != BetLine::BankerPair)
            table_.felt.SetWinPanel(lineKey(line, spotSeat()));
    }
}

void OfflineBotSimulation::collectWinnings()
{
    // Adds all winnings at once, and changes only the money held here; storeMoney() is what writes
    // it to the profile.
    setMoney(saturatingAdd(money, settlement_.winningBets.total()));
}

void OfflineBotSimulation::storeMoney() const
{
    LocalPlayer::setMoney(money);
}

void OfflineBotSimulation::setMoney(Chips amount)
{
    money = amount;
    botmoney = "$" + SharedExtensions::ToBT(money);
}
