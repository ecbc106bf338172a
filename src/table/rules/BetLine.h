#pragma once

#include <QString>

#include <array>
#include <optional>

/// The seven spots of the felt.
enum class BetLine { Player, Banker, Tie, PlayerPair, BankerPair, Quick, Bonus };

/// Every spot, in the order in which stakes are settled.
inline constexpr std::array kBetLines{BetLine::Player,     BetLine::Banker,     BetLine::Tie,
                                      BetLine::PlayerPair, BetLine::BankerPair, BetLine::Quick,
                                      BetLine::Bonus};

/// The spot's name on controls and on the wire: "playerp", "bankerp", "tiep", "pairp", ...
QString betLineName(BetLine line);
std::optional<BetLine> betLineNamed(const QString& name);

/// 1 to 5.
using SeatNumber = int;
inline constexpr SeatNumber kLocalSeat = 1;
inline constexpr SeatNumber kOfflineBotSeat = 3;
inline constexpr int kSeatCount = 5;

/// One seat's share of one spot, such as "tiep3".
using LineKey = QString;
LineKey lineKey(BetLine line, SeatNumber seat);
