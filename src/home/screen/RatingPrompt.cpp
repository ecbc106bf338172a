/*
 * Decides from the player's level and a stored mark whether a rating is due. A yes uses the mark
 * up, since the next one is saved before the function returns, so the caller should ask only when
 * it can act on the answer.
 */
#include "home/screen/RatingPrompt.h"

#include "core/profile/LocalPlayer.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/StoredSettings.h"

namespace {

constexpr auto kMarkKey = "Ratinglvl";
constexpr qint64 kFirstMark = 10;
constexpr qint64 kLevelsBetween = 5;

} // namespace

bool AskForRating()
{
    if (LocalPlayer::_willnotRate)
        return false;

    StoredSettings& settings = *Platform::get().settings;
    bool isNumber = false;
    const qint64 stored = settings.text(kMarkKey).toLongLong(&isNumber);
    const qint64 mark = isNumber ? stored : kFirstMark;
    const qint64 level = LocalPlayer::level();
    // With the mark at 15, level 17 asks nothing; level 20 catches up and moves the mark to 25.
    const bool catchesUp = level > kFirstMark && level % kLevelsBetween == 0 && mark < level;
    if (level != mark && !catchesUp)
        return false;

    const QString nextMark = QString::number(saturatingAdd(level, kLevelsBetween));
    settings.setText(kMarkKey, nextMark);
    settings.save();
    platformLog("ratelvle" + nextMark);
    return true;
}
