/*
 * Models the dealer in separate parts, each around its own origin, so that poses can turn them at
 * the joints. The torso and the face are white and take their colours from drawings through
 * texture coordinates, while hair, arms and hands carry plain finishes from the look. Men and
 * women share the same joints: girth thickens arms and hands but leaves their lengths alone. Arm
 * parts run past their joints, which covers the seams.
 */
#include "table/stage/dealer/DealerMeshes.h"

#include "table/stage/Prop.h"
#include "table/stage/dealer/DealerLook.h"
#include "table/stage/paint/Paint.h"

#include <QtMath>

using namespace DealerBuild;

namespace {

constexpr Finish kGoldFinish{Paint::kBrightGold, 1};
constexpr Finish kLinen{QColor(0xFF, 0xFC, 0xF4)};

Finish skinOf(const DealerLook& look)
{
    return {look.skin, 0.06F};
}

Finish hairOf(const DealerLook& look)
{
    return {look.hair, 0.3F};
}

/// Lays a body that was built upright along the z axis, as the joints expect.
Mesh limb(const QList<Mesh::Ring>& rings, Finish finish, float girth)
{
    QMatrix4x4 lying;
    lying.rotate(90, 1, 0, 0);
    // Acts before the rotation above it, while the length still runs along y. A girth of 1.18
    // therefore thickens the limb but keeps kUpperArm and kForearm true.
    lying.scale(girth, 1, girth);
    return Mesh::body(rings, finish, 9).transform(lying);
}

float girthOf(const DealerLook& look)
{
    return look.isMale ? 1.18F : 1;
}

Mesh skull(const DealerLook& look)
{
    // Widens only the rings below the eyes; from height 0 up both builds share one skull.
    const float jaw = look.isMale ? 1.16F : 1;
    const QList<Mesh::Ring> rings{{-12.4F, 0, 0, 3.6F},
                                  {-11.6F, 3.2F * jaw, 3, 3.6F},
                                  {-9.2F, 6.3F * jaw, 6.2F, 2.2F},
                                  {-5.2F, 8.6F + jaw / 2, 8.9F, 0.9F},
                                  {0, 10.1F, 10.2F},
                                  {5, 10.1F, 10.3F},
                                  {9.5F, 7.4F, 7.8F},
                                  {12.2F, 0, 0}};
    return Mesh::body(rings, {Qt::white, 0.06F}, 18, 2).edit([](Mesh::Vertex& vertex) {
        // The drawing covers 28 units each way around the eyes, with v running down: x = 10.1
        // gives u = 0.86, and the chin at y = -12.4 gives v = 0.94. Depth plays no part, so the
        // back of the skull is mapped too.
        vertex.uv =
            within(DealerMeshes::kFaceArea, 0.5 + vertex.position.x() / 28, 0.5 - vertex.position.y() / 28);
        // Light that falls more evenly flatters the face.
        vertex.normal = (vertex.normal + QVector3D(0, 0.3F, 0.4F)).normalized();
    });
}

/// How high the hair begins, in degrees above the eyes, at an angle round the head from the nose.
float hairline(DealerLook::Hair style, float around)
{
    const float side = std::abs(around);
    // Short hair stays at 35 degrees across the forehead, drops to -15 at 82 degrees round as a
    // sideburn, rises to 7 to clear the ear, and falls to -43 at the nape.
    if (style == DealerLook::Short)
        return 35 - 50 * eased((side - 48) / 34) + 22 * eased((side - 84) / 8) -
               50 * eased((side - 100) / 40);
    // Long hair sweeps away from a parting on one side.
    const float fromParting = around < -16 ? (-16 - around) / 62 : (around + 16) / 94;
    const float lowest = style == DealerLook::Bob ? -24 : -8;
    // Both sides complete the sweep 78 degrees from the nose, although the parting is at -16, so
    // the line is even from there back. The cube keeps it high near the parting: halfway along,
    // only about a quarter of the drop is done.
    const float sweep = std::min(fromParting, 1.F);
    return std::lerp(41.F, lowest, 0.35F * sweep + 0.65F * sweep * sweep * sweep) -
           40 * eased((side - 95) / 40);
}

Mesh hairCap(const DealerLook& look)
{
    const auto point = [&](float u, float v) {
        const float around = (2 * u - 1) * 180;
        // v runs from the hairline to the crown, with the rows packed towards the edge: v = 0.5 is
        // only 0.35 of the way up.
        const float rise =
            qDegreesToRadians(std::lerp(hairline(look.hairStyle, around), 90.F, v * v * 0.6F + v * 0.4F));
        const float turn = qDegreesToRadians(around);
        const float quiff =
            look.isMale ? 0.13F * std::max(std::cos(turn + 0.3F), 0.F) * std::sin(v * 3.1F) : 0;
        // Thirteen is a whole number, so the ridges meet at the seam behind the head. The cosine
        // fades them out at the crown, where the columns come together.
        const float locks = 0.014F * std::sin(turn * 13 + v * 5) * std::cos(rise);
        // The edge is tucked into the skin, so the hair has a thickness.
        const float volume = 0.89F + 0.11F * std::min(v * 7, 1.F) + quiff + locks;
        const QVector3D radii = look.isMale ? QVector3D(11.2F, 13.6F, 11.8F) : QVector3D(12, 14, 12.2F);
        return radii * volume *
               QVector3D(std::cos(rise) * std::sin(turn), std::sin(rise), std::cos(rise) * std::cos(turn));
    };
    return Mesh::sheet(39, 7, point, hairOf(look));
}

Mesh hair(const DealerLook& look)
{
    Mesh mesh = hairCap(look);
    if (look.hairStyle == DealerLook::Bun) {
        mesh.add(Mesh::ball({0, 13.6F, -6}, {6.2F, 5.2F, 5.8F}, hairOf(look)));
        mesh.add(Mesh::ball({0, 12.2F, -4.8F}, {5.9F, 1.4F, 5.4F}, kGoldFinish, 10).turn(4, {1, 0, 0}));
        const Mesh lock = Mesh::tube({{9.6F, 3, 4.6F, 1.2F},
                                      {10.1F, -2, 4.4F, 1},
                                      {9.2F, -6.5F, 4.4F, 0.7F},
                                      {9.4F, -9.5F, 4.2F, 0.25F}},
                                     hairOf(look));
        mesh.add(lock).add(lock.mirrored());
    }
    if (look.hairStyle == DealerLook::Bob) {
        const Mesh fall = Mesh::tube(
            {{7.6F, 5, 0, 3.8F}, {9.4F, -1, 0.6F, 3.6F}, {9.6F, -7, 0.8F, 3.6F}, {7.8F, -12, 1.4F, 2.6F}},
            hairOf(look), 8);
        mesh.add(fall)
            .add(fall.mirrored())
            .add(Mesh::ball({0, -5, -4}, {11, 10.5F, 7}, {look.hair.darker(150)}));
    }
    return mesh;
}

} // namespace

Mesh DealerMeshes::torso(const DealerLook& look)
{
    static const QList<Mesh::Ring> kWoman{{-24, 16, 10},     {-4, 15.2F, 10},       {10, 11.6F, 8.2F},
                                          {20, 12.4F, 8.8F}, {30, 14.4F, 10.8F, 1}, {38, 15, 9.4F},
                                          {44.5F, 15.4F, 7}, {48, 10, 5.6F},        {50.4F, 4, 4}};
    static const QList<Mesh::Ring> kMan{{-24, 16, 10.5F},   {-4, 16, 10.5F},   {10, 15.2F, 10},
                                        {20, 16.2F, 10.6F}, {30, 17.6F, 11},   {38, 18.4F, 10.2F},
                                        {44.8F, 18.8F, 8},  {48.6F, 12, 6.4F}, {51, 4.8F, 4.8F}};
    // Fits one drawing to both builds: at the shoulder, x divided by drawnWidth is 17 / 60 for
    // either, which gives u = 0.78. v goes from 0 at y = 55 to 1 at y = -5.
    const float drawnWidth = 60 * look.shoulderWidth() / 17;
    Mesh body =
        Mesh::body(look.isMale ? kMan : kWoman, {Qt::white, 0.07F}, 16, 2).edit([&](Mesh::Vertex& vertex) {
            vertex.uv =
                within(kClothesArea, 0.5 + vertex.position.x() / drawnWidth, (55 - vertex.position.y()) / 60);
        });
    const float neck = 3.5F * girthOf(look);
    return body
        .add(Mesh::body({{48, neck, neck}, {53, neck, neck}, {60, neck, neck}}, {look.skin.darker(114)}, 10))
        .add(Mesh::body({{49, neck + 1.3F, neck + 1}, {51.4F, neck + 0.6F, neck + 0.5F}, {51.5F, neck, neck}},
                        kLinen));
}

Mesh DealerMeshes::head(const DealerLook& look)
{
    const float nose = look.isMale ? 1.25F : 1;
    Mesh ear = Mesh::ball({10.1F, -1.6F, 0.8F}, {1.2F, 2.5F, 1.5F}, {look.skin.darker(106)}, 8);
    // Joined to the ear before that is mirrored, so both sides get one.
    if (look.hairStyle == DealerLook::Bun)
        ear.add(Mesh::ball({10.2F, -5, 1.6F}, {0.95F, 1.2F, 0.95F}, kGoldFinish, 6));
    // The parts are modelled around the eyes and moved together at the end, which brings the chin
    // from -12.4 to 0.
    return skull(look)
        .add(Mesh::ball({0, -2.9F, 9.7F}, QVector3D(1.15F, 1.5F, 1.3F) * nose, skinOf(look), 8)
                 .edit([](Mesh::Vertex& vertex) {
                     vertex.normal = (vertex.normal + QVector3D(0, 0.3F, 1)).normalized();
                 }))
        .add(ear)
        .add(ear.mirrored())
        .add(hair(look))
        .move({0, 12.4F, 1});
}

Mesh DealerMeshes::upperArm(const DealerLook& look)
{
    // The closed ends reach 4.4 before the shoulder and 3.7 past the elbow, where the forearm in
    // turn starts 3.6 early.
    return limb({{-4.4F, 0, 0},
                 {-3.2F, 3.1F, 3.1F},
                 {0, 4.6F, 4.6F},
                 {7, 4.7F, 4.7F},
                 {18, 4.1F, 4.1F},
                 {kUpperArm, 3.8F, 3.8F},
                 {kUpperArm + 2.6F, 2.7F, 2.7F},
                 {kUpperArm + 3.7F, 0, 0}},
                {look.sleeves, 0.05F}, girthOf(look));
}

Mesh DealerMeshes::forearm(const DealerLook& look)
{
    const float girth = girthOf(look);
    // The sleeve ends here, at 19.6 of 24. The trim starts at 18.6, the linen at 19.6 and the skin
    // at 22, each inside the layer before it, so no gap opens between them.
    const float cuff = kForearm - 4.4F;
    return limb({{-3.6F, 0, 0},
                 {-2.5F, 2.7F, 2.7F},
                 {0, 3.8F, 3.8F},
                 {7, 3.9F, 3.9F},
                 {cuff - 2, 3.3F, 3.3F},
                 {cuff, 2.7F, 2.7F}},
                {look.sleeves, 0.05F}, girth)
        .add(limb({{cuff - 1, 2.9F, 2.9F}, {cuff + 0.2F, 3.05F, 3.05F}}, {look.coat.darker(115)}, girth))
        .add(limb({{cuff, 2.9F, 2.9F}, {kForearm - 1, 2.9F, 2.8F}, {kForearm - 0.9F, 1.8F, 1.8F}}, kLinen,
                  girth))
        .add(limb({{kForearm - 2, 2.2F, 1.9F}, {kForearm + 0.6F, 2.2F, 1.8F}, {kForearm + 2, 0, 0}},
                  skinOf(look), girth));
}

Mesh DealerMeshes::palm(const DealerLook& look)
{
    const float girth = girthOf(look);
    // Tubes are laid out along z directly and skip the scaling in limb, so the girth is multiplied
    // in here: -2.2 becomes about -2.6 for a man.
    const float thumb = -2.2F * girth;
    return limb({{-1.4F, 0, 0},
                 {0, 2.2F, 1.7F},
                 {3.5F, 3.4F, 1.7F},
                 {kPalm - 1, 3.8F, 1.35F},
                 {kPalm + 0.4F, 3.3F, 0.9F},
                 {kPalm + 0.8F, 0, 0}},
                skinOf(look), girth)
        .add(Mesh::tube({{thumb + 0.6F, -0.3F, 2.4F, 1.5F},
                         {thumb - 2.2F, -0.9F, 5.4F, 1.2F},
                         {thumb - 3.2F, -1.6F, 8.8F, 0.9F}},
                        skinOf(look)));
}

Mesh DealerMeshes::fingers(const DealerLook& look)
{
    const float girth = girthOf(look);
    // Runs from the finger beside the thumb, at negative x, to the little finger.
    constexpr std::array kLengths{7.F, 7.8F, 7.2F, 5.6F};
    Mesh mesh;
    for (size_t finger = 0; finger < kLengths.size(); ++finger) {
        // Centres the four on x = 0: at girth 1 they start at -2.78, -0.93, 0.93 and 2.78. The
        // growing factors below fan them out, so the outer ones end at 3.77 either side.
        const float x = (float(finger) - 1.5F) * 1.85F * girth;
        const float length = kLengths.at(finger);
        mesh.add(Mesh::tube({{x, 0, -0.6F, 1.02F * girth},
                             {x * 1.22F, 0, length * 0.5F, 0.93F * girth},
                             {x * 1.36F, -1.5F, length, 0.74F * girth}},
                            skinOf(look)));
    }
    return mesh;
}
