/*
 * Measures the offline table with taps and the full multiplayer room with messages fed to a fake
 * socket. For the table, one round is timed with drawing and another without, which separates the
 * game's logic from the whole frame. For the room, the order matters: the player's id, the scene,
 * the table, the start of the round, the bets and then the result.
 */
#include "app/MultiplayerScene3D.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "engine/GameTime.h"
#include "frames/BenchGame.h"
#include "frames/Scenarios.h"
#include "support/FakePlatform.h"

namespace {

ZoResponse::TableInfo fullTable()
{
    ZoResponse::TableInfo table;
    table.chips = {10, 50, 100, 500};
    table.card = "0";
    for (SeatNumber seat = 1; seat <= kSeatCount; ++seat) {
        // The local seat takes the player's own id, so LocalPlayer::_serverID must be set before
        // this is called.
        const QString id = seat == kLocalSeat ? LocalPlayer::_serverID : QString::number(2000 + seat);
        table.players.append({.server_id = id,
                              .token = id,
                              .balance = 1'000'000,
                              .name = "Guest" + id,
                              .level = 7,
                              .avatar_id = seat - 1});
    }
    return table;
}

void fillEveryPile(BenchGame& bench, FakePlatform& platform, const ZoResponse::TableInfo& table)
{
    for (const ZoResponse::ServerPlayer& player : table.players) {
        // Going round the lines gives each one exactly kMostChipsInPile chips. The values go round
        // on their own: chip 5 is worth chips[5 % 4], which is 50.
        for (int chip = 0; chip < int(kBetLines.size()) * TableFelt::kMostChipsInPile; ++chip) {
            ZoResponse::BaccaratBet bet;
            bet.player = player;
            bet.bet_name = betLineName(kBetLines.at(chip % kBetLines.size()));
            bet.bet_value = table.chips.at(chip % table.chips.size());
            platform.fakeSockets.feed("player_bet", bet);
        }
    }
    bench.stepper.play(1.5);
}

} // namespace

void measureTable()
{
    FakePlatform platform;
    BenchGame bench;
    bench.screen.tap("singleplayer");
    bench.stepper.play(1);
    // Drawn outside the timing, so that table.start does not pay for what the tap on
    // "singleplayer" left to draw.
    Stepper::draw(bench.window);

    const SceneDirector& scenes = bench.game.engine().scenes();
    // The time runs from the tap through every frame until the scene has changed. The median that
    // medianFrameUntil() returns is not used here.
    report("table.start", millisecondsFor([&] {
               bench.screen.tap("table0");
               bench.medianFrameUntil([&] { return scenes.name() == "OfflineScene3D"; });
           }));

    const auto isRoundOver = [&] { return bench.isRoundOver(); };
    bench.stakeEverySpotAndDeal();
    report("table.frame", bench.medianFrameUntil(isRoundOver));

    bench.stakeEverySpotAndDeal();
    QList<double> frames;
    // Steps without drawing, unlike the round before.
    while (!isRoundOver())
        frames.append(millisecondsFor([&] { bench.stepper.step(); }));
    report("table.logic", median(frames));
}

void measureFullRoom()
{
    FakePlatform platform;
    BenchGame bench;
    LocalPlayer::_serverID = "2001";
    TAV_GameVar::joinedRoomIndex = 1;
    TAV_GameVar::joinedUpperLimit = 100'000;
    Scenes::load("MultiplayerScene3D");
    bench.stepper.play(0.5);

    const ZoResponse::TableInfo table = fullTable();
    platform.fakeSockets.feed("table_info", table);
    bench.stepper.play(0.5);
    platform.fakeSockets.feed(R"({"type":"round_started"})");
    fillEveryPile(bench, platform, table);
    const TableFelt& felt = qobject_cast<MultiplayerScene3D*>(Scenes::director().scene())->table.felt;
    // Full means a pile for each seat on each bet line; measuring sooner would time a lighter
    // scene.
    bench.playUntil([&] { return felt.piles().size() == kSeatCount * std::ssize(kBetLines); });
    platform.fakeSockets.feed(R"({"type":"DICE_ROLLED","CARDS":["d2","s0000","c3","h1","c000","h7"]})");

    // The piles stay full until the cards have been shown and the result has been called.
    const double end = GameTime::elapsed() + 15;
    report("full.frame", bench.medianFrameUntil([end] { return GameTime::elapsed() > end; }));
}
