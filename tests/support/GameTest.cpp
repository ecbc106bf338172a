/*
 * Builds, drives and reads a game that has no window. The constructor brings statics, profile and
 * interface to a known start before the test body runs. After that, run and runUntil move time on
 * in fixed frames, while toasts, banners, dialog and answer work on the popups that GeneralFX
 * holds.
 */
#include "support/GameTest.h"

#include "core/feedback/Banner.h"
#include "core/feedback/ExitDialog.h"
#include "core/feedback/Toast.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/TAV_GameVar.h"
#include "core/startup/CoreServices.h"

namespace {

template <typename... Fields>
void clear(Fields&... fields)
{
    ((fields = Fields{}), ...);
}

} // namespace

void GameTest::resetGameVariables()
{
    using V = TAV_GameVar;
    clear(V::joinedRoomIndex, V::joinedUpperLimit, V::PlayerBalance, V::SingleplayerChips,
          V::isBackfromsingleplayer, V::isBackfromMultiplayer, V::isBackfromTournment,
          V::isBackfromPrivateroom, V::createdPrivateRoom, V::isMaleVoice, V::colorindex, V::RounsinRowcount,
          V::GEtMaxBet, V::Lastwin, V::playerChoosen, V::canShowAd, V::LoadStore, V::GiftRecievedNo,
          V::taskcompleteNo, V::PlayerInfoSet, V::PlayerData, V::Splashfill, V::SplashText, V::LoadingFill,
          V::LoadingText, V::RealtimeLoadingPercentage);
    // Cleared fields would be empty or false, but a fresh start has "none" and true here.
    V::platform = "none";
    V::isDataReceived = false;
    V::IsLogActive = true;
}

namespace {

// The cast is unchecked, so the rows must all hold popups of this Kind.
template <class Kind>
QStringList messagesOf(const Rows<PopupRow>& popups)
{
    QStringList messages;
    for (const PopupRow& row : popups)
        messages << static_cast<Kind*>(row.popup)->message;
    return messages;
}

} // namespace

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

GameTest::GameTest(quint64 seed)
    : engine(clock, seed), services(*engine.root().spawn<CoreServices>()),
      scene_(engine.root().spawn<Component>())
{
    resetGameVariables();
    LocalPlayer::LoadLocalPlayer();
    services.MainController.show();
    engine.runFrame(0);
    // Listening starts last, so nothing recorded during the setup above reaches a test's journal.
    Journal::listen([this](Journal::Kind kind, const QString& text) { journal_[kind] << text; });
}

GameTest::~GameTest()
{
    // The listener captures this, so it goes before any member does.
    Journal::listen({});
    // As in the game, a scene ends before the services that it uses.
    scene_->destroy();
    delete scene_;
}

void GameTest::run(double seconds)
{
    // Rounded to whole frames of 1/40 s: 0.1 s makes 4 frames, 0.01 s none.
    for (qint64 left = qRound64(seconds / kFrameSeconds); left > 0; --left)
        frame();
}

bool GameTest::runUntil(const std::function<bool()>& condition, double seconds)
{
    for (qint64 left = qRound64(seconds / kFrameSeconds); left > 0 && !condition(); --left)
        frame();
    // The last frame may have met the condition, so it is asked once more.
    return condition();
}

QStringList GameTest::toasts()
{
    return messagesOf<Toast>(GeneralFX::instance->toasts);
}

QStringList GameTest::banners()
{
    return messagesOf<Banner>(GeneralFX::instance->banners);
}

QString GameTest::dialog()
{
    const QStringList messages = messagesOf<ExitDialog>(GeneralFX::instance->dialogs);
    // With no dialog the index is -1, for which value gives an empty text.
    return messages.value(messages.size() - 1);
}

void GameTest::answer(const QString& button)
{
    const auto& dialogs = GeneralFX::instance->dialogs;
    ASSERT_FALSE(dialogs.isEmpty()) << "There is no dialog to answer";
    static_cast<ExitDialog*>(dialogs.all().last().popup)->OnButtonClick(button);
}
