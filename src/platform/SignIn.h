#pragma once

#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

/// How a login or a graph request of the social network ended.
struct SocialResult {
    QString error;
    bool cancelled = false;
    QString rawResult;

    /// The members of the raw result; a login's hold "user_id".
    QVariantMap values;
};

/// The social network's login kit. Completions run on the main thread.
class SocialKit {
public:
    using Completion = std::function<void(const SocialResult&)>;

    virtual ~SocialKit() = default;

    virtual bool isInitialized() const = 0;
    virtual void initialize(std::function<void()> done) = 0;

    /// A login outlasts the process.
    virtual bool isLoggedIn() const = 0;
    virtual void refreshAccessToken() = 0;
    virtual void logIn(const QStringList& readPermissions, Completion done) = 0;
    virtual void logOut() = 0;

    virtual void graphGet(const QString& path, Completion done) = 0;
};

/// A signed-in Google account.
struct GoogleUser {
    QString userId;
    QString displayName;
    QString imageUrl;
};

/// Google's sign-in service.
class GoogleSignIn {
public:
    struct Options {
        QString webClientId;
        bool useGameSignIn = false;
        bool requestIdToken = false;
    };

    /// Runs on the main thread, without a user when the sign-in was cancelled or failed.
    using Completion = std::function<void(const std::optional<GoogleUser>&)>;

    virtual ~GoogleSignIn() = default;

    virtual void signIn(const Options& options, Completion done) = 0;
    virtual void signOut() = 0;

    /// The account that is signed in, empty when none. A sign-in outlasts the process.
    virtual QString signedInUserId() const = 0;
};
