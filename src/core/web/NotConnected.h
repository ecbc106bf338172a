#pragma once

#include <QString>

/// What a screen says when the game's server could not be had: that the device's network is off, or, with
/// the network on, that the server is not to be reached.
namespace NotConnected {

inline constexpr char kInternet[] = "You are not connected to Internet";
inline constexpr char kServer[] = "You are not connected to server,Please try again after few seconds";

/// Asks the device whether its network is on at this moment.
QString text();

} // namespace NotConnected
