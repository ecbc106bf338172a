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
        if (isLocalPlayer() && SeatingPlan::isLocal(player, LocalPlayer::_serverID))
            visit_.sit();
        replaceLedger(ServerBalance(player.balance));
        if (holdsLocalPlayer())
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
        isOccupied() && (namedAfter || (holdsLocalPlayer() && RoomAdmin::isLocalPlayer(privateroomname)));
}

void RoomSeat::vacate()
{
    if (!isOccupied())
        return;
    part(VisitAccount::Parting::Vacate);
    isBot_ = false;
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
    if (paysAsDecided_)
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
    if (advanceTo(Step::LevelAdvanced) && visit_.keepsProfile())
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
    creditWinnings();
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
    payDecided();
}

Chips RoomSeat::settleAccount()
{
    closeAccount();
    return visit_.takeOwed();
}

void RoomSeat::receiveRoundBalance(ServerBalance balance)
{
    ledger_.receiveRoundBalance(balance);
    if (!ledger_.isBeingPaid())
        showServerBalance();
}

void RoomSeat::showServerBalance()
{
    if (!visit_.keepsProfile())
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

void RoomSeat::onPause()
{
    if (!table_.isCovered())
        publishBalance();
}
