/*
 * Holds the colour sets in one table that is built on first use and lives until the program ends,
 * so the returned reference stays valid.
 */
#include "table/stage/layout/TableLook.h"

#include <array>

const TableLook& TableLook::of(int tableIndex)
{
    static const std::array<TableLook, kCount> looks{{
        // felt, rail, wood, carpet, wall, card back
        {0x0E6A50, 0x55240F, 0x54280F, 0x4A1420, 0x3A1626, 0},
        {0x14507F, 0x23283A, 0x6A3C1E, 0x16233F, 0x15253F, 0},
        {0x7A1F30, 0x2A1C1A, 0x5A2C16, 0x2A1420, 0x1A2A2C, 1},
        {0x4A2F7C, 0xD9CBB0, 0x3A2018, 0x241638, 0x2A1A3E, 3},
        {0x0F6470, 0x7A4526, 0x3A2214, 0x12302F, 0x33251A, 0},
        {0x2A2E38, 0x701A24, 0x8A6A2C, 0x3A1016, 0x1C1A20, 2},
    }};
    // Wrapping first keeps at() in range: -1 gives look 5 and 7 gives look 1.
    return looks.at(wrapIndex(tableIndex, kCount));
}
