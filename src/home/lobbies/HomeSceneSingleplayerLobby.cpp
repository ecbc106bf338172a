/*
 * Shows the offline tables from a fixed catalogue and starts the one that the player picks.
 * Display rebuilds the cards from the player's current level, and JoinRoom checks the level again,
 * stores the table's limit and chips in TAV_GameVar and loads the offline scene.
 */
#include "home/lobbies/HomeSceneSingleplayerLobby.h"

#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/SharedExtensions.h"
#include "core/profile/TAV_GameVar.h"
#include "home/lobbies/TableScenes.h"
#include "table/stage/layout/TableLook.h"

namespace {

// The chips run from lowest to highest, since the card shows the first and the last as the range.
// The level is the lowest one that opens the table.
struct TableCatalogEntry {
    const char* title;
    int level;
    std::array<Chips, 4> chips;
    Chips upperLimit;
};

constexpr std::array<Chips, 4> kHighChips{10'000, 20'000, 50'000, 100'000};

// A table's position here is its card's row, its TableLook index and the joinedRoomIndex that
// JoinRoom stores, so reordering changes all three.
constexpr std::array kTables{
    TableCatalogEntry{"The Lounge", 0, {10, 20, 50, 100}, 10'000},
    TableCatalogEntry{"The Terrace", 10, kHighChips, 10'000'000},
    TableCatalogEntry{"The Gallery", 20, kHighChips, 10'000'000},
    TableCatalogEntry{"The Salon", 30, kHighChips, 10'000'000},
    TableCatalogEntry{"The Pavilion", 40, kHighChips, 10'000'000},
    TableCatalogEntry{"The Penthouse", 50, kHighChips, 10'000'000},
};

bool isLocked(const TableCatalogEntry& table)
{
    return LocalPlayer::level() < table.level;
}

} // namespace

void HomeSceneSingleplayerLobby::Display()
{
    show();
    checkAndSetTAblelock();
}

void HomeSceneSingleplayerLobby::checkAndSetTAblelock()
{
    using SharedExtensions::ToKMB;
    QList<TableCard> cards;
    for (const TableCatalogEntry& table : kTables) {
        // The number of cards so far is the index of the table being added: 0 for The Lounge, 5
        // for The Penthouse.
        const TableLook& look = TableLook::of(static_cast<int>(cards.size()));
        cards.append({.title = table.title,
                      .stakes = QString("Chips $%1 – $%2  ·  Limit $%3")
                                    .arg(ToKMB(table.chips.front()), ToKMB(table.chips.back()),
                                         ToKMB(table.upperLimit)),
                      .status = isLocked(table) ? QString("Level %1").arg(table.level) : QString(),
                      .locked = isLocked(table),
                      .felt = look.felt,
                      .rail = look.rail});
    }
    tables.assign(cards);
}

void HomeSceneSingleplayerLobby::JoinRoom(int roomIndex)
{
    // The rows are filled by Display, so before that, as for an index out of range, nothing is
    // joined.
    if (!tables.has(roomIndex))
        return;
    const TableCatalogEntry& table = kTables.at(roomIndex);
    if (isLocked(table)) {
        GeneralFX::instance->ShowToast(QString("This table unlocks at level %1").arg(table.level), 2);
        return;
    }

    // The choice is stored before the load starts, so it is in place when the scene opens.
    TAV_GameVar::joinedRoomIndex = roomIndex;
    TAV_GameVar::joinedUpperLimit = table.upperLimit;
    TAV_GameVar::SingleplayerChips = table.chips;
    TAV_GameVar::isBackfromsingleplayer = true;
    GeneralFX::instance->StopClip("bgmusic");
    startRoutine(TAV_GameVar::LoadRealtime(TableScenes::offline()));
}
