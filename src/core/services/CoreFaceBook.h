#pragma once

#include "core/profile/PlayerFriend.h"
#include "engine/Component.h"
#include "platform/SignIn.h"

#include <QPointer>

#include <functional>

/// Links the profile to a social-network account, and reads the player's name and friends there.
class CoreFaceBook : public Component {
public:
    static inline QPointer<CoreFaceBook> instance;

    explicit CoreFaceBook(Component* parent);

    void InitFacebookSDK();
    void LoginFacebook();

    /// Uploads the account, leaves it and carries on as a new guest with the same chips. While the server
    /// has not accepted the upload, the player stays logged in. `loggedOut` is called once the account is
    /// left.
    void LogoutFacebook(std::function<void()> loggedOut = {});

    /// Asks for the friend list. Nothing is called when the player is not logged in, or once the
    /// receiver is gone.
    void GetPlayerFriendsData(QObject* receiver, const SocialKit::Completion& callback);

    /// Refills LocalPlayer::friends.
    void GetPrivateFriendData();

    /// The friends that a reply lists, in its order; none when it cannot be read.
    static QList<PlayerFriend> friendsIn(const SocialResult& result);

private:
    static void HandleInitResult();
    void HandleLoginResult(const SocialResult& result);
    void HandleNameResult(const SocialResult& result);
    static void HandlePrivateFriendsResult(const SocialResult& result);
    Routine logoutFaceBook(std::function<void()> loggedOut);

    SocialKit::Completion completion(void (CoreFaceBook::*handler)(const SocialResult&));

    RoutineHandle logout_;
};
