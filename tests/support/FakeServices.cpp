/*
 * Changes each fake's state before calling back, so that a callback already sees the login, the
 * emptied requests or the user id.
 */
#include "support/FakeServices.h"

#include <QJsonDocument>

void FakeSocialKit::acceptLogin(const QString& userId)
{
    loggedIn = true;
    std::exchange(login, {})({{}, false, "{}", {{"user_id", userId}}});
}

void FakeSocialKit::answer(const QString& path, const QString& json)
{
    // Copied and removed before the callbacks run, so one that asks for the same path again waits
    // for the next answer.
    const QList<Completion> waiting = requests.values(path);
    requests.remove(path);
    for (const Completion& done : waiting)
        done({{}, false, json, QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap()});
}

void FakeSocialKit::initialize(std::function<void()> done)
{
    initialized = true;
    if (done)
        done();
}

void FakeGoogleSignIn::signIn(const Options&, Completion done)
{
    finish = [this, done = std::move(done)](const std::optional<GoogleUser>& user) {
        if (user)
            userId = user->userId;
        done(user);
    };
}
