/*
 * Estimates how long the games take to show a result: a fixed time, plus some for each third card
 * and each seat's settlement. It does the sum for both rooms and takes the longer, up to a cap.
 */
#include "devserver/play/Pace.h"

#include <algorithm>

namespace {

/// Whoever joins gives up after 60 s without a round.
constexpr double kLongestShow = 52;

/// What a room's result sequence spends on each thing that it shows.
struct ShowTimes {
    double always;
    double thirdCard;
    double seat;
    double losingSeat;
    double winningSeat;
    double winningLine;
};

// Times left out are 0, so a seat without bets adds nothing in 3D but 1.1 s in 2D.
constexpr ShowTimes kRoom3D{
    .always = 14.3, .thirdCard = 2.7, .losingSeat = 1.6, .winningSeat = 2.7, .winningLine = 1};
constexpr ShowTimes kRoom2D{.always = 19, .thirdCard = 2.3, .seat = 1.1, .winningSeat = 1.6};

double timeOf(const ShowTimes& times, const RoundCards& cards, std::span<const Settlement> seats)
{
    double total = times.always;
    for (const CardSlot slot : {PlayerThird, BankerThird})
        total += cards[slot] == kNoCard ? 0 : times.thirdCard;
    for (const Settlement& seat : seats) {
        const auto lines = static_cast<double>(std::ranges::distance(seat.winningBets));
        total += times.seat + (seat.losingBets.isEmpty() ? 0 : times.losingSeat);
        total += lines > 0 ? times.winningSeat + lines * times.winningLine : 0;
    }
    return total;
}

} // namespace

// With one third card and one seat that wins on a single line and loses nothing, 3D needs 14.3 +
// 2.7 + 2.7 + 1 = 20.7 s and 2D needs 19 + 2.3 + 1.1 + 1.6 = 24 s, so the result is 24.
double Pace::toShowResult(const RoundCards& cards, std::span<const Settlement> seats)
{
    return std::min(std::max(timeOf(kRoom3D, cards, seats), timeOf(kRoom2D, cards, seats)), kLongestShow);
}
