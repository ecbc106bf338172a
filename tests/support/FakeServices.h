#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/SignIn.h"
#include "platform/StoredSettings.h"

#include <QMultiMap>
#include <QUrl>

/// Settings whose device is a member.
struct FakeSettings : StoredSettings {
    Entries saved;

    /// The text under a key as of the last save.
    QString savedText(const QString& key) const { return std::get<QString>(saved.value(key)); }

    /// Forgets what was never saved, as a device does when the game is killed.
    void restart() { adopt(saved); }

    bool write(const Entries& entries) override
    {
        saved = entries;
        return true;
    }
};

/// Notes what would be heard.
struct FakeAudio : Audio {
    QStringList played;
    QStringList looping;
    QByteArray speech;
    double speechPitch = 0;

    void play(const QString& clip) override { played << clip; }

    void loop(const QString& clip) override
    {
        stop(clip);
        looping << clip;
    }

    void stop(const QString& clip) override { looping.removeAll(clip); }

    /// Only what begins with "ID3" counts as audio.
    bool speak(const QByteArray& mpeg, double pitch) override
    {
        if (!mpeg.startsWith("ID3"))
            return false;
        speech = mpeg;
        speechPitch = pitch;
        return true;
    }

    void stopSpeech() override { speech.clear(); }
};

struct FakeScreenPower : ScreenPower {
    void keepAwake() override {}
};

struct FakeBrowser : Browser {
    QStringList opened;

    void launch(const QUrl& address) override { opened << address.toString(); }
};

struct FakeShareSheet : ShareSheet {
    QStringList texts;

    void share(const QString&, const QString& text) override { texts << text; }
};

struct FakeAnalytics : Analytics {
    QStringList events;

    void logEvent(const QString& name, const QString&, int) override { events << name; }
};

struct FakeNotifications : Notifications {
    /// By channel id.
    QMultiMap<QString, Notification> scheduled;
    int displayed = 0;

    void registerChannel(const NotificationChannel&) override {}
    void deleteChannel(const QString& channelId) override { scheduled.remove(channelId); }
    void schedule(const Notification& notification, const QString& channelId) override
    {
        scheduled.insert(channelId, notification);
    }
    void cancelScheduled() override { scheduled.clear(); }
    void cancelDisplayed() override { displayed = 0; }
};

/// A social network whose logins and graph requests wait until the test answers them.
struct FakeSocialKit : SocialKit {
    static constexpr auto kFriendsPath = "/me/friends?fields=id,name";

    bool initialized = false;
    bool loggedIn = false;
    Completion login;

    /// By path.
    QMultiMap<QString, Completion> requests;

    void acceptLogin(const QString& userId);

    /// Answers every open request for the path.
    void answer(const QString& path, const QString& json);

    bool isInitialized() const override { return initialized; }
    void initialize(std::function<void()> done) override;
    bool isLoggedIn() const override { return loggedIn; }
    void refreshAccessToken() override {}
    void logIn(const QStringList&, Completion done) override { login = std::move(done); }
    void logOut() override { loggedIn = false; }
    void graphGet(const QString& path, Completion done) override { requests.insert(path, done); }
};

/// A Google sign-in that the test finishes by calling `finish`.
struct FakeGoogleSignIn : GoogleSignIn {
    Completion finish;
    QString userId;

    void signIn(const Options&, Completion done) override;
    void signOut() override { userId.clear(); }
    QString signedInUserId() const override { return userId; }
};
