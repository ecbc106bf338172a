#pragma once

/// Each scenario runs in a process of its own, and reports times in milliseconds and memory in megabytes.

/// Rounds at an offline table: "table.start", "table.frame" and "table.logic".
void measureTable();

/// A room with five seats and every pile full: "full.frame".
void measureFullRoom();

/// From the launch of the process to the splash on the screen: "first.start".
void measureFirstFrame();

/// The frames that an untouched home screen draws on the wall clock: "idle.drawn" in "idle.seconds".
void measureIdleHome();

/// The most memory held from the splash through the home screen and rounds at a table: "peak.memory".
void measurePeakMemory();

/// Memory after 10 rounds and 10 scene changes, "growth.early", and after 1,000 and 100, "growth.late".
void measureMemoryGrowth();
