#include "multiplayer/seat/RoomSeat.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/socket/CoreSocket.h"
#include "multiplayer/seat/RoomAdmin.h"
#include "multiplayer/seat/SeatingPlan.h"
#include "platform/Log.h"
#include "table/common/BettingTable.h"

namespace {

constexpr auto kBotTag = "<BACCARAT_BOT>";

/// The bot's number, if it is one that has a name and a portrait.
std::optional<int> botIndex(QString name)
{
    bool isNumber = false;
    const int index = name.remove(kBotTag).toInt(&isNumber);
    if (!isNumber || index < 0 || index >= GeneralFX::BotSprites.size())
        return std::nullopt;
    return index;
}

QString capitalised(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1);
}

} // namespace

RoomSeat::RoomSeat(Component* parent, BettingTable& table, SeatNumber index, const SeatRules& rules)
    : TableSeat(parent, table, index, rules)
{
    hide();
}

void RoomSeat::SetBlockInfo(const ZoResponse::ServerPlayer& player)
{
    if (player.token.isEmpty())
        return vacate();
    if (player.token != token_) {
        vacate();
        token_ = player.token;
        holdsLocalPlayer_ = isLocalPlayer() && SeatingPlan::isLocal(player, LocalPlayer::_serverID);
        replaceLedger(ServerBalance(player.balance));
        if (holdsLocalPlayer_)
            takeUnreportedPayments();
    }
    takeName(player.name);
    occupant.playerFBID = player.fb_id;
    occupant.PlayerAvatarId = player.fb_id.contains(kBotTag) ? LocalPlayer::kNoAvatar : player.avatar_id;
    UpdatePlayerInfo(player);
    show();
}

void RoomSeat::takeName(const QString& name)
{
    platformLog("Name replaced before :" + name);
    isBot_ = name.contains(kBotTag);
    if (const auto index = botIndex(name); isBot_ && index) {
        occupant.playerName = capitalised(GeneralFX::BotSprites[*index]);
        occupant.portrait = QString("qrc:/art/bots/bot%1.svg").arg(*index);
    } else {
        occupant.playerName = isBot_ ? "Player" : shortenGuest(name);
        occupant.portrait.clear();
    }
    platformLog("Name replaced :" + occupant.playerName);
}

void RoomSeat::SetBlockBets(const BetMap& stakes)
{
    const BetMap before = ledger_.openStakes();
    ledger_.receiveStakes(stakes);
    if (ledger_.openStakes() == before)
        return;
    redrawStakes();
    // Chips have moved without an echo. A lost room must not credit stakes that the profile still holds.
    publishBalance();
}

void RoomSeat::UpdatePlayerInfo(const ZoResponse::ServerPlayer& player)
{
    occupant.playerLevel = player.level;
    ledger_.receiveBalanceUpdate(ServerBalance(player.balance));
}

void RoomSeat::SetAdmintag(const QString& privateroomname)
{
    const bool namedAfter = !occupant.playerFBID.isEmpty() && occupant.playerFBID == privateroomname;
    labels.Adminbox =
        isOccupied() && (namedAfter || (holdsLocalPlayer_ && RoomAdmin::isLocalPlayer(privateroomname)));
}

void RoomSeat::vacate()
{
    if (!isOccupied())
        return;
    if (keepsProfile())
        payDecided();
    owedAtParting_ = owedToLocalPlayer();
    holdsLocalPlayer_ = isBot_ = false;
    token_.clear();
    occupant = {};
    labels.Adminbox = false;
    replaceLedger(ServerBalance(0));
    hide();
}

void RoomSeat::sendBotData() const
{
    platformLog("set Bot info");
    CoreSocket::Send(ZoRequest::SetBotInfo{.server_id = LocalPlayer::_serverID,
                                           .name = occupant.playerName,
                                           .balance = ledger_.balance(),
                                           .level = occupant.playerLevel,
                                           .avatar_id = occupant.PlayerAvatarId});
}

void RoomSeat::replaceLedger(ServerBalance balance)
{
    ledger_ = RoomLedger(balance);
    ON_ROUND_STARTED();
    // Whoever comes after the cards has no stake in them, but is shown the same result.
    if (cards_) {
        CalculateResultForCards(*cards_);
        ledger_.finishPayout();
    }
}

void RoomSeat::decideRound(const RoundCards& cards)
{
    cards_ = cards;
    step_ = Step::Decided;
    CalculateResultForCards(cards);
    if (paysAsDecided_ && keepsProfile())
        payDecided();
}

bool RoomSeat::advanceTo(Step step)
{
    if (step_ >= step)
        return false;
    step_ = step;
    return true;
}

void RoomSeat::advanceLevel()
{
    if (advanceTo(Step::LevelAdvanced) && keepsProfile())
        UpdateLevelProgress();
}

void RoomSeat::revealResult()
{
    advanceLevel();
    if (advanceTo(Step::Revealed))
        announceResult();
}

void RoomSeat::completePayout()
{
    revealResult();
    if (!advanceTo(Step::Paid))
        return;
    for (const LineAmount& win : settlement().winningBets)
        credit(win.line);
    countWinnings();
    ledger_.finishPayout();
    // A round balance that came during the payout has just taken effect.
    showServerBalance();
}

void RoomSeat::startRound()
{
    TAV_GameVar::GEtMaxBet.at(spotSeat() - 1) = ledger_.totalBets();
    cards_.reset();
    ON_ROUND_STARTED();
    showServerBalance();
}

void RoomSeat::payAsDecided()
{
    paysAsDecided_ = true;
    if (keepsProfile())
        payDecided();
}

Chips RoomSeat::owedToLocalPlayer() const
{
    return keepsProfile() ? ledger_.owed() : owedAtParting_;
}

void RoomSeat::closeAccount()
{
    // The winnings that the cards have decided are the player's, and counted as such, whatever the room
    // does next.
    if (keepsProfile())
        payDecided();
    owedAtParting_ = owedToLocalPlayer();
    accountClosed_ = true;
}

Chips RoomSeat::settleAccount()
{
    closeAccount();
    return std::exchange(owedAtParting_, 0);
}

void RoomSeat::receiveRoundBalance(ServerBalance balance)
{
    ledger_.receiveRoundBalance(balance);
    if (!ledger_.isBeingPaid())
        showServerBalance();
}

void RoomSeat::showServerBalance()
{
    if (!keepsProfile())
        return;
    const Chips shown = LocalPlayer::balance();
    publishBalance();
    // Stored at once, so that a game that is killed now keeps the figure that it shows.
    if (LocalPlayer::balance() != shown)
        LocalPlayer::SaveLocalPlayer();
}

void RoomSeat::takeUnreportedPayments()
{
    // Chips paid while the seat did not yet hold the player went to the profile. The server seats the
    // player with the balance that it last heard of, so they count only if that figure lacks exactly them.
    const Chips unreported = LocalPlayer::paidSinceReport();
    if (unreported > 0 && saturatingAdd(ledger_.balance(), unreported) == LocalPlayer::balance())
        ledger_.addBonus(unreported);
}

bool RoomSeat::receive(Chips amount)
{
    return keepsProfile() && TableSeat::receive(amount);
}

Chips RoomSeat::balanceToStore()
{
    if (keepsProfile())
        return TableSeat::balanceToStore();
    // A lost room's notice may still be open: what its OK would pay is the player's, whatever ends the
    // game before it is answered.
    return hasLeft() ? LocalPlayer::balance() : saturatingAdd(LocalPlayer::balance(), owedToLocalPlayer());
}

void RoomSeat::onPause()
{
    if (!table_.isCovered())
        publishBalance();
}

void RoomSeat::publishBalance()
{
    if (keepsProfile())
        TableSeat::publishBalance();
}
