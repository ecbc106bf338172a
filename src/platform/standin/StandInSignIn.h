#pragma once

#include "platform/SignIn.h"
#include "platform/StoredSettings.h"

#include <memory>

/// A test login to the development server's social network, where a name is all that it takes.
class StandInSocialKit : public SocialKit {
public:
    /// `session` remembers who is logged in.
    explicit StandInSocialKit(std::unique_ptr<StoredSettings> session) : session_(std::move(session)) {}

    bool isInitialized() const override { return initialized_; }
    void initialize(std::function<void()> done) override;
    bool isLoggedIn() const override { return !userId().isEmpty(); }
    void refreshAccessToken() override {}
    void logIn(const QStringList& readPermissions, Completion done) override;
    void logOut() override { remember({}); }
    void graphGet(const QString& path, Completion done) override;

private:
    QString userId() const { return session_->text("userId"); }
    void remember(const QString& id);

    std::unique_ptr<StoredSettings> session_;
    bool initialized_ = false;
};

/// A test Google sign-in on the same server.
class StandInGoogleSignIn : public GoogleSignIn {
public:
    /// `session` remembers who is signed in.
    explicit StandInGoogleSignIn(std::unique_ptr<StoredSettings> session) : session_(std::move(session)) {}

    void signIn(const Options& options, Completion done) override;
    void signOut() override { remember({}); }
    QString signedInUserId() const override { return session_->text("userId"); }

private:
    void remember(const QString& id);

    std::unique_ptr<StoredSettings> session_;
};
