/*
 * Answers which tables a level opens, and holds the logging and scene changes that go with state
 * kept between scenes.
 */
#include "core/profile/TAV_GameVar.h"

#include "core/web/WebRecords.h"
#include "engine/Journal.h"
#include "engine/Scenes.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <algorithm>

// Defined here because the header only declares the type, which is incomplete there.
OtherPlayerHeader TAV_GameVar::PlayerData;

int TAV_GameVar::tablesUnlockedAt(qint64 level)
{
    // Counts the entries at or below the level, which needs TableLockArray sorted: level 12 passes
    // 0, 3, 5 and 10 and gives 4.
    return static_cast<int>(std::ranges::upper_bound(TableLockArray, level) - TableLockArray.begin());
}

bool TAV_GameVar::unlocksTable(qint64 level)
{
    return std::binary_search(TableLockArray.begin(), TableLockArray.end(), level);
}

void TAV_GameVar::LogString(const QString& text)
{
    if (IsLogActive)
        platformLog(text);
}

void TAV_GameVar::LogEventToFirebase(const QString& event)
{
    Journal::record(Journal::Analytics, event);
    Platform::get().analytics->logEvent(event, event, 1);
}

Routine TAV_GameVar::DestroyCoreSocket()
{
    co_await seconds(0.1);
    Scenes::load("HomeScene");
}

Routine TAV_GameVar::LoadRealtime(QString scene)
{
    return Scenes::loadInBackground(std::move(scene), [](double progress) {
        // Progress that reaches kReady counts as a full 1.
        RealtimeLoadingPercentage = static_cast<float>(std::clamp(progress / Scenes::kReady, 0.0, 1.0));
    });
}
