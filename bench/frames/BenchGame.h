#pragma once

#include "app/Game.h"
#include "app/GameWindow.h"
#include "frames/Measure.h"
#include "pilot/Screen.h"
#include "pilot/Stepper.h"

/// Whether the control can be tapped. If not, turns down any popup that may be covering it.
bool clearWayTo(Screen& screen, const QString& control);

/// The real game in its real window, on the current Platform, waiting on the home screen.
struct BenchGame {
    BenchGame();

    /// Plays until the condition holds, and gives up on the whole run if it never does.
    void playUntil(const std::function<bool()>& isDone);

    /// Plays until the control can be tapped, turning down whatever pops up over it.
    void playUpTo(const QString& control);

    /// For the offline 3D table.
    void stakeEverySpotAndDeal();
    bool isRoundOver();

    /// Plays and draws until the condition holds; returns the median frame.
    double medianFrameUntil(const std::function<bool()>& isDone);

    ManualClock clock{QDateTime({2026, 3, 2}, {18, 0})};
    Game game{clock, 1};
    GameWindow window{game.engine(), kWindowSize, Game::viewProperties()};
    Stepper stepper{game.engine(), window};
    Screen screen{window};
};
