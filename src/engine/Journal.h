#pragma once

#include <QString>

#include <functional>

/// What the game did that leaves no trace on the screen. It is logged under "zendral.journal", and a test
/// can listen to it.
namespace Journal {

enum Kind { Clip, Speech, Gesture, Analytics, Notification, Share, Url };

using Listener = std::function<void(Kind, const QString&)>;

void record(Kind kind, const QString& text);
/// Replaces the one listener; an empty one removes it.
void listen(Listener listener);
const char* nameOf(Kind kind);

} // namespace Journal
