#pragma once

#include <QColor>

/// One of the eight dealers: four women, then four men, each in an outfit of their own.
struct DealerLook {
    static constexpr int kCount = 8;

    enum Hair { Bun, Bob, Short };

    bool isMale;
    Hair hairStyle;
    /// The names of the drawings in art/dealers that are printed on the body, and over it.
    const char* garment;
    const char* neckwear;
    QColor skin;
    QColor hair;
    QColor eyes;
    QColor coat;
    QColor sleeves;
    QColor accent;

    static const DealerLook& of(int index);

    float shoulderWidth() const { return isMale ? 18.5F : 15.2F; }
};

/// The lengths and joints that the dealer's meshes and its poses must agree on. The origin is the
/// middle of the waist, level with the felt.
namespace DealerBuild {

inline constexpr float kShoulderHeight = 43;
inline constexpr float kNeckHeight = 53;
inline constexpr float kUpperArm = 26;
inline constexpr float kForearm = 24;
inline constexpr float kPalm = 8.6F;

} // namespace DealerBuild
