#pragma once

#include "core/profile/PlayerFriend.h"
#include "core/services/AskedFor.h"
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
    /// Logs in. An account other than the one that the profile holds is entered only once that one has been
    /// left. `ended` learns whether the player is now logged in; a login that is already under way is
    /// then no longer reported.
    void LoginFacebook(std::function<void(bool loggedIn)> ended = {});

    /// Leaves the account as SignedIn::leave does, telling by a toast. `loggedOut` is called once the
    /// account is left.
    void LogoutFacebook(std::function<void()> loggedOut = {});

    /// Asks for the friend list. Nothing is called when the player is not logged in, or once the
    /// receiver is gone.
    void GetPlayerFriendsData(QObject* receiver, const SocialKit::Completion& callback);

    /// Asks the network for the name of the account that the profile holds, while it has not come since
    /// the login. At each start of the home screen and each connection.
    void askNameIfDue();

    /// Refills LocalPlayer::friends. A failure keeps the friends last read, and says that they could not
    /// be read.
    void GetPrivateFriendData();

    /// The friends that a reply lists, in its order; none when it cannot be read.
    static QList<PlayerFriend> friendsIn(const SocialResult& result);
    /// Whether the result is a list of friends, which an empty one is too, and not a failure.
    static bool isFriendList(const SocialResult& result);
    /// Whether the reply is an object whose "data" is a list, whatever it holds, failure or not.
    static bool holdsList(const SocialResult& result);

private:
    static void HandleInitResult();
    void HandleLoginResult(const SocialResult& result);
    void enter(const QString& userId);
    void endLogin(bool loggedIn);
    /// The name of the account that it was asked for, which is taken only while the profile holds it.
    void HandleNameResult(const AskedFor& asked, const SocialResult& result);
    static void HandlePrivateFriendsResult(const SocialResult& result);

    SocialKit::Completion completion(void (CoreFaceBook::*handler)(const SocialResult&));

    std::function<void(bool loggedIn)> loginEnded_;
};
