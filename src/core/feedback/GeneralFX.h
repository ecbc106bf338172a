#pragma once

#include "core/feedback/ExitDialog.h"

#include <QPointer>
#include <QStringList>

#include <functional>

/// A row of one of the lists of open popups.
struct PopupRow {
    Q_GADGET
    FIELD(Popup*, popup)
};

/// Short feedback for the player in every scene: sounds, toasts, dialogs and popups. Whatever is open
/// closes with its scene, without calling back, so a callback may hold on to that scene's components.
class GeneralFX : public Component {
    Q_OBJECT
    QML_VIEW_STATE

    // What is open, the oldest first.
    ROWS(PopupRow, toasts)
    ROWS(PopupRow, dialogs)
    ROWS(PopupRow, banners)
    ROWS(PopupRow, ratings)
    ROWS(PopupRow, moreGames)

public:
    using Callback = std::function<void()>;

    static inline QPointer<GeneralFX> instance;

    /// The names of the computer-run players, by their number; number N's picture is the art "bots/botN".
    static inline const QStringList BotSprites{"mara", "theo", "ines",  "kenji", "amara", "viktor",
                                               "lena", "omar", "priya", "felix", "sofia", "dante"};

    explicit GeneralFX(Component* parent);

    /// Plays a clip once while sounds are on. Clip names are compared without regard to case.
    void PlayClip(const QString& clipName);

    /// Loops a clip from its beginning while music is on.
    void Playmusic(const QString& clipName);
    void StopClip(const QString& clipName);

    void ShowToast(const QString& message, double duration);

    // A dialog without a no callback has a single OK button, which runs the yes callback.

    // Each returns its dialog, which a raiser may hold (PopupHandle) to know when it has closed. The
    // popups that the back key closes, the newest first, are the dialogs, the rating and "More games".

    /// Goes away after 7 s if nobody answers.
    ExitDialog& ShowDialog(const QString& message, bool useEmptyDialog, Callback onYesClicked,
                           Callback onNoClicked = {});
    ExitDialog& ShowFacebookDialog(const QString& message, Callback onYesClicked, Callback onNoClicked = {});

    /// Stays until it is answered.
    ExitDialog& ShowNonDestroyDialog(const QString& message, Callback onYesClicked,
                                     Callback onNoClicked = {});

    void ShowNoInternetPopUp();
    void ShowLvlUnlockpop();
    void ShowRewarCompletePop(const QString& RewarMsg);
    void ShowLvlUpPop(const QString& bonusValue);
    void ShowRatingPopUp();
    void showMoreGamespop();

private:
    void onStart() override;
    void closeAll();

    template <class T>
    T& open(Rows<PopupRow>& list, const QString& clip = "popup");
    ExitDialog& openDialog(const QString& message, Callback onYesClicked, Callback onNoClicked);
};
