#pragma once

// Everything in which the four tables differ, side by side.

/// When a stake on player is refused beside one on banker, and the other way round.
enum class OneSide { Never, OnRebet, Always };

/// What a rebet does about stakes that the balance does not cover.
enum class ShortRebet { Skip, SkipAndSay, RefuseAll };

struct RackRules {
    /// How long the hint of the undo button shows; 0 for none.
    double undoHintSeconds;
    OneSide oneSideOnly;
    ShortRebet shortRebet;
    /// A rebet that would pass the limit forgets the last round's stakes.
    bool limitForgetsRebet;
    /// Stakes count for the statistics and the reward ladder, not only for the daily task.
    bool keepsStatistics;
};

/// Which spots glow when the result is announced. Winning stakes can glow later, as they are paid.
enum class ResultGlow { None, WithCarriedBonus, WithWonBonus };

enum class LevelPace {
    /// 5,000 chips and 3,000 for each level.
    Offline,
    /// The same bonus, but levels come slowly and only the tenth announces a new table.
    SlowOffline,
    /// A smaller bonus that is drawn at random.
    Room,
};

/// How a seat's plate words the round.
enum class RoundLabel {
    /// "Net Gain", which shows the loss until the winnings cover the stakes.
    NetGainUntilCovered,
    /// "Net Gain", which shows the loss until any seat is paid.
    NetGain,
    /// "+$" and the winnings, once there are any.
    Winnings,
    /// Stakes and winnings, both always in view.
    Totals,
};

struct SeatRules {
    /// The speeds of a chip on its way to a spot and on its way back. See TableFelt.
    double betSpeed;
    double takeBackSpeed;
    ResultGlow resultGlow;
    LevelPace levelPace;
    RoundLabel roundLabel;
    /// The history panel sums up the visit's stakes and winnings.
    bool countsVisit;
    /// Announcing a result offers an advert and saves the profile.
    bool savesResult;
    /// The seat is silent while the loading screen covers the table.
    bool quietUnderCover;
};

/// How the dealer of a 3D table pays.
struct DealerPayoutRules {
    double speed;
    /// How long the winnings lie in front of the seat.
    double lingerSeconds;
    /// One low chip is stacked for each win and its spot glows; else a chip of the win's size.
    bool marksWins;
    /// The chime sounds for every win; else once, when the seat's loss is also forgotten.
    bool chimesEachWin;
};

/// How a 2D table pays.
struct FlatPayoutRules {
    double loseAnimationSpeed;
    double winAnimationSpeed;
    /// How long the winnings lie on their spots.
    double lingerSeconds;
    /// Each win is credited when its chip reaches the seat; else all leave and are credited at once.
    bool oneByOne;
    const char* chime;
};

// clang-format off
//                                      hint  one side          short rebet             forget statistics
inline constexpr RackRules kOfflineRack   {2, OneSide::Never,   ShortRebet::SkipAndSay, false, true};
inline constexpr RackRules kRoomRack      {3, OneSide::Never,   ShortRebet::RefuseAll,  true,  true};
inline constexpr RackRules kOffline2DRack {0, OneSide::OnRebet, ShortRebet::Skip,       false, false};
inline constexpr RackRules kRoom2DRack    {0, OneSide::Always,  ShortRebet::Skip,       false, true};

inline constexpr SeatRules
//               bet  back glow                          levels                  label                            visit  saves  quiet
    kOfflineSeat   {3,   3, ResultGlow::WithCarriedBonus, LevelPace::Offline,     RoundLabel::NetGainUntilCovered, true,  true,  false},
    kRoomSeat      {3,   3, ResultGlow::WithWonBonus,     LevelPace::Room,        RoundLabel::NetGain,             true,  true,  false},
    kOffline2DSeat {1.1, 1, ResultGlow::None,             LevelPace::SlowOffline, RoundLabel::Totals,              false, false, false},
    kRoom2DSeat    {1.1, 1, ResultGlow::None,             LevelPace::Room,        RoundLabel::Winnings,            false, false, true};

//                                             speed linger marks  chimes
inline constexpr DealerPayoutRules kOfflinePayout {3, 3,    true,  true};
inline constexpr DealerPayoutRules kRoomPayout    {4, 1,    false, false};

//                                                 lose win  linger one by one
inline constexpr FlatPayoutRules kOffline2DPayout {0.6, 0.7, 1.3,   true,  "chipsound"};
inline constexpr FlatPayoutRules kRoom2DPayout    {0.6, 0.7, 0.7,   false, "win_bet_sound"};
// clang-format on
