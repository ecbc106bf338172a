/*
 * Offers the configured other games as two parallel lists, in which a key and its title share an
 * index, and opens the store page of the one tapped.
 */
#include "core/feedback/MoreGamesPop.h"

#include "platform/Device.h"
#include "platform/Platform.h"

MoreGamesPop::MoreGamesPop(Component* parent) : Popup(parent)
{
    QStringList gameKeys;
    QStringList gameTitles;
    for (const auto& game : Platform::get().config.otherGames) {
        gameKeys << game.key;
        gameTitles << game.title;
    }
    keys = gameKeys;
    titles = gameTitles;
}

bool MoreGamesPop::onBack()
{
    close();
    return true;
}

void MoreGamesPop::OnAppIconClick(const QString& name)
{
    // Only the tapped name is lowered, so a configured key has to be lower case to match.
    const QString key = name.toLower();
    for (const auto& game : Platform::get().config.otherGames) {
        if (game.key == key) {
            Platform::get().browser->open(game.storePage);
            close();
        }
    }
    if (key == "ok")
        close();
}
