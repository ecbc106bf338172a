#include "core/profile/LocalPlayer.h"
#include "frames/BenchDesktop.h"
#include "frames/BenchGame.h"
#include "frames/Scenarios.h"

namespace {

void tapAndDraw(BenchGame& bench, const QString& control)
{
    bench.playUpTo(control);
    Stepper::draw(bench.window);
    bench.screen.tap(control);
}

/// Draws a frame every `drawInterval` game seconds, because only drawing makes textures and buffers.
void playRound(BenchGame& bench, double drawInterval)
{
    bench.stakeEverySpotAndDeal();
    while (!bench.stepper.play(drawInterval, [&] { return bench.isRoundOver(); }))
        Stepper::draw(bench.window);
}

/// From the home screen to a table and back, which is two scene changes.
void visitTable(BenchGame& bench, int rounds, double drawInterval)
{
    LocalPlayer::setBalance(10'000);
    tapAndDraw(bench, "singleplayer");
    tapAndDraw(bench, "table0");
    bench.playUpTo("exit");
    for (int round = 0; round < rounds; ++round)
        playRound(bench, drawInterval);
    tapAndDraw(bench, "exit");
    bench.stepper.play(0.5);
    bench.screen.tap("yes");
    bench.playUpTo("singleplayer");
    Stepper::draw(bench.window);
}

} // namespace

void measurePeakMemory()
{
    const BenchDesktop desktop;
    BenchGame bench;
    for (int visit = 0; visit < 2; ++visit)
        visitTable(bench, 3, 0.5);
    report("peak.memory", peakMegabytes());
}

void measureMemoryGrowth()
{
    // About once a round, with the cards on the table.
    constexpr double kDrawInterval = 17;

    const BenchDesktop desktop;
    BenchGame bench;
    for (int visit = 0; visit < 5; ++visit)
        visitTable(bench, 2, kDrawInterval);
    report("growth.early", residentMegabytes());
    for (int visit = 0; visit < 45; ++visit)
        visitTable(bench, 22, kDrawInterval);
    report("growth.late", residentMegabytes());
}
