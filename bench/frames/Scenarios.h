#pragma once

/// Each scenario runs in a process of its own, which was launched at `launchTime`, and reports its
/// measurements in milliseconds.

/// A bare Qt Quick 3D window with one textured rectangle: "floor.start" and "floor.frame".
void measureFloor(double launchTime);

/// Rounds at an offline table: "table.start", "table.frame" and "table.logic".
void measureTable(double launchTime);

/// A room with five seats and every pile full: "full.frame".
void measureFullRoom(double launchTime);
