#pragma once

#include "engine/ViewState.h"

#include <QPointer>

/// The local player's figures as every screen shows them. Views bind to it, and nothing copies them: the
/// profile is shown again whenever it is stored, so no change is saved and left unshown.
class ShownProfile : public QObject {
    Q_OBJECT
    QML_VIEW_STATE

    /// "$" and every digit below a billion, as the head of a panel shows it.
    OBSERVABLE(QString, balance)
    /// The same without "$", in thousands, millions and more.
    OBSERVABLE(QString, shortBalance)
    OBSERVABLE(QString, name)
    OBSERVABLE(QString, level)
    /// From 0 to 1.
    OBSERVABLE(double, levelProgress)

    // The picture: a built-in avatar, or the one of a social id, or the one at an address.
    OBSERVABLE(int, avatar, -1)
    OBSERVABLE(QString, socialId)
    OBSERVABLE(QString, pictureAddress)

    /// Who the player is playing as, in words.
    OBSERVABLE(QString, account)
    /// The gifts that wait to be collected, as the gift badge counts them.
    OBSERVABLE(int, waitingGifts)

public:
    /// The services own it, so it lives through every scene.
    static inline QPointer<ShownProfile> instance;

    explicit ShownProfile(QObject* parent);

    /// Shows the profile as it is now. A picture that is already shown is not asked for again.
    static void show();
    /// The same, and asks for the picture again, so that one whose download failed is tried once more.
    static void askPictureAgain();

signals:
    /// After each showing, for a view that draws a list from the figures.
    void shown();

private:
    void showNow();
};
