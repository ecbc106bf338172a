/*
 * Holds the fixed table of dealers, built once, so the references that of() hands out stay valid
 * while the program runs.
 */
#include "table/stage/dealer/DealerLook.h"

#include "table/stage/layout/TableLook.h"

#include <array>

const DealerLook& DealerLook::of(int index)
{
    constexpr QRgb kShirt = 0xF4EFE4;
    // The room index chooses the row, so another order would give rooms other dealers. Jackets
    // repeat the coat's colour in the sleeves and waistcoats show kShirt there, because the arms
    // are meshes coloured apart from the torso.
    static const std::array<DealerLook, kCount> looks{{
        // skin, hair, eyes, coat, sleeves, accent
        {false, Bun, "waistcoat", "bow", 0xF0BE9A, 0x4A2616, 0x4F7A4A, 0x9A1C2E, kShirt, 0x1A1A22},
        {false, Bob, "jacket", "scarf", 0xF6CDB0, 0xD2A24E, 0x3F78B8, 0x23407C, 0x23407C, 0xD9B45B},
        {false, Bun, "waistcoat", "scarf", 0xA86C48, 0x1E1412, 0x4A2A16, 0x14705A, kShirt, 0xE2BC5C},
        {false, Bob, "jacket", "bow", 0xEEC5A0, 0x201A22, 0x50301C, 0xE6DCC6, 0xE6DCC6, 0x6A34A0},
        {true, Short, "waistcoat", "tie", 0xE2AC84, 0x3C2416, 0x5A3A1E, 0x2C3650, kShirt, 0xB8352E},
        {true, Short, "jacket", "bow", 0x96603F, 0x181210, 0x3A2212, 0xEBE3D0, 0xEBE3D0, 0x16161C},
        {true, Short, "waistcoat", "bow", 0xF0C2A2, 0x9A6A34, 0x4878A8, 0x7A1E2C, kShirt, 0xD9B45B},
        {true, Short, "jacket", "tie", 0xDDB08A, 0x8C8C92, 0x4A5A48, 0x252834, 0x252834, 0xD9B45B},
    }};
    return looks.at(wrapIndex(index, kCount));
}
